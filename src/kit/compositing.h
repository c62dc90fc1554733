#pragma once

namespace kit {

// True on an X11 display without a compositing manager: there a window's alpha is not blended,
// so see-through parts need a shape mask. Asked anew each time, since a compositor may come or go.
bool needsShapeMask();

}  // namespace kit
