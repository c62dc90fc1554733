#pragma once
#include <optional>
#include <string>

namespace framework::detail {

// Tries the X11 display that DISPLAY names, the way Qt will. Nullopt when it answers; else why
// not, naming the display: "DISPLAY is not set", "could not open display \":99\"".
std::optional<std::string> X11DisplayProblem();

}  // namespace framework::detail
