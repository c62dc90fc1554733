#pragma once
#include <functional>

namespace framework {

// Runs one handler of the system's code. What escapes it ends that handler only: it is reported on
// stderr and never crosses the event loop. This is the framework's default exception handling.
void Guarded(const char* what, const std::function<void()>& handler) noexcept;

}  // namespace framework
