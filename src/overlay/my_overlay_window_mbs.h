#pragma once
#include <cstdint>

#include "kit/cg_context.h"
#include "kit/overlay_window.h"

// The overlay over the main window's white square that shows the current line.
class MyOverlayWindowMBS : public kit::OverlayWindowMBS {
public:
    void Event_WindowBoundsChanged() override;
    // Repaints the whole overlay from the current line and fade value.
    virtual void drawwindow();
    // The rectangle is given from the overlay's top-left corner.
    void DrawRoundRect(kit::CGContextMBS& context, int32_t left, int32_t top, int32_t width,
                       int32_t height, int32_t cw, int32_t ch, bool fill);
};
