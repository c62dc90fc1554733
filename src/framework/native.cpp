/*
 * Reaches a window's Qt widget through its impl, and takes the first open window from the window
 * registry.
 */
#include "framework/native.h"

#include "framework/window_impl.h"
#include "framework/window_registry.h"
#include "framework/window_widget.h"

namespace framework::native {

QWidget* widgetOf(const Window& window) { return window.impl().top.get(); }

Window* firstOpenWindow() { return detail::FirstOpenWindow(); }

}  // namespace framework::native
