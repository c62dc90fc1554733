/*
 * Settles which Qt platform to run on, writes it back to the environment and, for X11, checks that
 * a display answers. This has to happen before the Qt application is made, because Qt reads the
 * variable then.
 */
#include "framework/qt_platform.h"

#include <cerrno>
#include <cstdlib>
#include <iostream>

#include "framework/text.h"
#include "framework/x11_display.h"

namespace framework::detail {

namespace {
constexpr const char* kX11 = "xcb";

// A platform list is tried in order: "wayland;xcb". Each entry may carry options: "xcb:opt".
std::string firstPlatformName(const std::string& platforms) {
    // Without a separator find_first_of gives npos, and substr then keeps the whole text.
    return platforms.substr(0, platforms.find_first_of(";:"));
}
}  // namespace

QtPlatform ChooseQtPlatform(const std::optional<std::string>& requested) {
    if (!requested || requested->empty()) return {kX11, true};
    const std::string first = Lowercase(firstPlatformName(*requested));
    // A prefix match, so that variants such as "wayland-egl" are caught too.
    if (first.rfind("wayland", 0) == 0) return {kX11, true};
    // The request is kept whole, options and fallbacks included; only its first entry decides on
    // the display check.
    return {*requested, first == kX11};
}

bool SetUpQtPlatform() {
    const char* requested = std::getenv("QT_QPA_PLATFORM");
    const QtPlatform platform =
        ChooseQtPlatform(requested ? std::optional<std::string>(requested) : std::nullopt);
    setenv("QT_QPA_PLATFORM", platform.name.c_str(), 1);
    if (!platform.needsX11Display) return true;
    const std::optional<std::string> problem = X11DisplayProblem();
    if (!problem) return true;
    std::cerr << program_invocation_short_name
              << ": needs an X11 display (XWayland on a Wayland desktop); " << *problem << '\n';
    return false;
}

}  // namespace framework::detail
