#pragma once
#include <optional>
#include <string>

namespace framework::detail {

struct QtPlatform {
    std::string name;
    // Qt aborts on an X11 platform without a display, so one is checked for first.
    bool needsX11Display = false;
};

// The platform to run on for what QT_QPA_PLATFORM asks (nullopt when it is unset). The overlay is
// placed by screen position, which Wayland does not give, so a request for Wayland (first in its
// list) runs on X11 instead, through XWayland; any other request is kept.
QtPlatform ChooseQtPlatform(const std::optional<std::string>& requested);

// Sets QT_QPA_PLATFORM to the choice. When that needs an X11 display and none answers, writes one
// line to stderr that says so and returns false; Qt must then not be started.
bool SetUpQtPlatform();

}  // namespace framework::detail
