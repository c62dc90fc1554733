#pragma once
#include "framework/window.h"

// Which windows exist, which are open, which is each class's instance, and which wait to be
// destroyed after closing.
namespace framework::detail {

// Every window counts as open from its making until it has closed or is destroyed; then it is no
// longer open nor its class's instance.
void WindowMade(Window& window);
void WindowGone(Window& window);
// A closed window that the framework owns is destroyed on a later pass of the event loop, once no
// handler of the system's code is running: handlers often close their own window.
void DestroyLater(Window& window);
void DestroyClosedWindows();

Window* FirstOpenWindow();

}  // namespace framework::detail
