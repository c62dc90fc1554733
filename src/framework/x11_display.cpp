/*
 * Probes the display with a short-lived xcb connection of its own and turns failure into text.
 */
#include "framework/x11_display.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace framework::detail {

std::optional<std::string> X11DisplayProblem() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return "DISPLAY is not set";
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    // xcb_connect never returns null, so failure shows only in this code, read before the
    // connection is freed.
    const bool opened = xcb_connection_has_error(connection) == 0;
    // Even a failed connection is an object to free.
    xcb_disconnect(connection);
    if (opened) return std::nullopt;
    return std::string("could not open display \"") + display + "\"";
}

}  // namespace framework::detail
