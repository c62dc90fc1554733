#include "kit/compositing.h"

#include <QGuiApplication>
#include <chrono>
#include <string>

// clang-format off
// Xlib comes last: its macros (Bool, Status, None) would break Qt's headers.
#include <X11/Xlib.h>
// clang-format on

namespace kit {

namespace {

bool askServer() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return false;
    // A compositing manager owns this selection for the screen it manages.
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
    const Atom selection = XInternAtom(display, name.c_str(), False);
    return XGetSelectionOwner(display, selection) == None;
}

}  // namespace

bool needsShapeMask() {
    using Clock = std::chrono::steady_clock;
    static Clock::time_point asked;
    static bool answer = false;
    const Clock::time_point now = Clock::now();
    if (asked == Clock::time_point() || now - asked >= std::chrono::seconds(1)) {
        answer = askServer();
        asked = now;
    }
    return answer;
}

}  // namespace kit
