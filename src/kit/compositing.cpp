#include "kit/compositing.h"

#include <QGuiApplication>
#include <string>

// clang-format off
// Xlib comes last: its macros (Bool, Status, None) would break Qt's headers.
#include <X11/Xlib.h>
// clang-format on

namespace kit {

bool needsShapeMask() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return false;
    // A compositing manager owns this selection for the screen it manages.
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
    const Atom selection = XInternAtom(display, name.c_str(), False);
    return XGetSelectionOwner(display, selection) == None;
}

}  // namespace kit
