#pragma once

namespace kit {

// True on an X11 display without a compositing manager: there a window's alpha is not blended,
// so see-through parts need a shape mask. A compositor may come or go: the answer is at most a
// second old, which spares a fade's every redraw a round trip to the X server.
bool needsShapeMask();

}  // namespace kit
