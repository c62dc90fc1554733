#include "overlay/my_overlay_window_mbs.h"

#include "kit/cg_rect.h"
#include "overlay/draw_code.h"

void MyOverlayWindowMBS::Event_WindowBoundsChanged() { drawwindow(); }

void MyOverlayWindowMBS::drawwindow() {
    kit::CGContextMBS& context = Context();
    const kit::CGRectMBS whole = kit::CGMakeRectMBS(0, 0, Width(), Height());
    context.ClearRect(whole);
    DrawCode::Draw(context, Width(), Height());
    context.Flush();
}

void MyOverlayWindowMBS::DrawRoundRect(kit::CGContextMBS& context, int32_t left, int32_t top,
                                       int32_t width, int32_t height, int32_t cw, int32_t ch,
                                       bool fill) {
    const int32_t bottom = Height() - top - height;
    auto at = [](int32_t value) { return static_cast<double>(value); };
    context.BeginPath();
    context.MoveToPoint(at(left + cw), at(bottom));
    context.AddLineToPoint(at(left + width - cw), at(bottom));
    context.AddQuadCurveToPoint(at(left + width), at(bottom), at(left + width), at(bottom + ch));
    context.AddLineToPoint(at(left + width), at(bottom + height - ch));
    context.AddQuadCurveToPoint(at(left + width), at(bottom + height), at(left + width - cw),
                                at(bottom + height));
    context.AddLineToPoint(at(left + cw), at(bottom + height));
    context.AddQuadCurveToPoint(at(left), at(bottom + height), at(left), at(bottom + height - ch));
    context.AddLineToPoint(at(left), at(bottom + ch));
    context.AddQuadCurveToPoint(at(left), at(bottom), at(left + cw), at(bottom));
    if (fill) {
        context.FillPath();
    } else {
        context.StrokePath();
    }
}
