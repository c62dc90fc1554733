#pragma once
// For the kit only: reaching the Qt side of framework objects. The system's code never includes it.
#include <QWidget>

#include "framework/window.h"

namespace framework::native {

// The top-level widget of the window.
QWidget* widgetOf(const Window& window);
// The earliest-made window that is still open, or nullptr.
Window* firstOpenWindow();

}  // namespace framework::native
