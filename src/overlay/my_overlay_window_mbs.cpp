/*
 * Repaints the overlay when its bounds change and traces rounded rectangles as paths. drawwindow
 * clears, draws and flushes in that order: without the clear the old text would stay beneath the
 * new, and without the flush the new picture would not be handed on.
 */
#include "overlay/my_overlay_window_mbs.h"

#include "kit/cg_rect.h"
#include "overlay/draw_code.h"

void MyOverlayWindowMBS::Event_WindowBoundsChanged() { drawwindow(); }

void MyOverlayWindowMBS::drawwindow() {
    // Throws when no Create has succeeded yet.
    kit::CGContextMBS& context = Context();
    const kit::CGRectMBS whole = kit::CGMakeRectMBS(0, 0, Width(), Height());
    context.ClearRect(whole);
    DrawCode::Draw(context, Width(), Height());
    context.Flush();
}

void MyOverlayWindowMBS::DrawRoundRect(kit::CGContextMBS& context, int32_t left, int32_t top,
                                       int32_t width, int32_t height, int32_t cw, int32_t ch,
                                       bool fill) {
    // Int32 sums wrap around as the machine's do; in unsigned arithmetic that is defined.
    const auto bits = [](int32_t value) { return static_cast<uint32_t>(value); };
    const auto at = [](uint32_t sum) { return static_cast<double>(static_cast<int32_t>(sum)); };
    const uint32_t l = bits(left), w = bits(width), h = bits(height), x = bits(cw), y = bits(ch);
    // Turns the distance from the top into the lower edge in upward coordinates: height 200, top
    // 10 and h 50 give 140, and the upper edge b + h is 190.
    const uint32_t b = bits(Height()) - bits(top) - h;
    context.BeginPath();
    context.MoveToPoint(at(l + x), at(b));
    context.AddLineToPoint(at(l + w - x), at(b));
    // Each corner curve has the corner itself as its control point and spans cw across and ch up.
    context.AddQuadCurveToPoint(at(l + w), at(b), at(l + w), at(b + y));
    context.AddLineToPoint(at(l + w), at(b + h - y));
    context.AddQuadCurveToPoint(at(l + w), at(b + h), at(l + w - x), at(b + h));
    context.AddLineToPoint(at(l + x), at(b + h));
    context.AddQuadCurveToPoint(at(l), at(b + h), at(l), at(b + h - y));
    context.AddLineToPoint(at(l), at(b + y));
    context.AddQuadCurveToPoint(at(l), at(b), at(l + x), at(b));
    if (fill) {
        context.FillPath();
    } else {
        context.StrokePath();
    }
}
