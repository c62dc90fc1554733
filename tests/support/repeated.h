#pragma once
#include <string>

namespace support {

// The piece written again and again, in at most that many bytes.
inline std::string Repeated(const std::string& piece, size_t bytes) {
    std::string text;
    while (text.size() + piece.size() <= bytes) text += piece;
    return text;
}

}  // namespace support
