#pragma once
#include <string>

namespace framework {

// Hands a web or mail address to the desktop, which opens it in the browser or the mail client.
void ShowURL(const std::string& address);

}  // namespace framework
