#include "framework/shown_text.h"

namespace framework {

namespace {

constexpr std::string_view kEllipsis = "…";
// A UTF-8 sequence has at most three bytes after its first.
constexpr int kMaxContinuationBytes = 3;

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Moves pos by step (-1 or +1) off the inside of a UTF-8 sequence.
size_t toCharacterBoundary(std::string_view text, size_t pos, int step) {
    for (int i = 0;
         i < kMaxContinuationBytes && pos > 0 && pos < text.size() && isContinuation(text[pos]);
         ++i) {
        pos = step < 0 ? pos - 1 : pos + 1;
    }
    return pos;
}

}  // namespace

std::string ShownText(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    const size_t kept = maxBytes > kEllipsis.size() ? maxBytes - kEllipsis.size() : 0;
    const size_t headEnd = toCharacterBoundary(text, kept / 2, -1);
    const size_t tailStart = toCharacterBoundary(text, text.size() - (kept - headEnd), +1);
    std::string shown;
    shown.reserve(maxBytes);
    shown.append(text.substr(0, headEnd)).append(kEllipsis).append(text.substr(tailStart));
    return shown;
}

}  // namespace framework
