#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace framework {

// What a box shows of a text that may come from outside: the text itself when it has at most
// maxBytes bytes, else its beginning and its end joined by "…", in at most maxBytes bytes. The end
// is kept because a message tends to close with its question. Cuts fall between characters, so no
// UTF-8 sequence is split.
std::string ShownText(std::string_view text, size_t maxBytes);

}  // namespace framework
