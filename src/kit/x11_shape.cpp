#include "kit/x11_shape.h"

#include <QGuiApplication>
#include <QRegion>
#include <QWidget>
#include <vector>

// clang-format off
// Xlib comes last: its macros (Bool, Status, None) would break Qt's headers.
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>
// clang-format on

namespace kit {

namespace {

Display* x11Display() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

}  // namespace

void setNativeShape(QWidget& widget, const QRegion& screenPixels) {
    Display* display = x11Display();
    if (!display) return;
    std::vector<XRectangle> rects;
    rects.reserve(static_cast<size_t>(screenPixels.rectCount()));
    for (const QRect& rect : screenPixels) {
        rects.push_back({static_cast<short>(rect.x()), static_cast<short>(rect.y()),
                         static_cast<unsigned short>(rect.width()),
                         static_cast<unsigned short>(rect.height())});
    }
    XShapeCombineRectangles(display, static_cast<::Window>(widget.winId()), ShapeBounding, 0, 0,
                            rects.data(), static_cast<int>(rects.size()), ShapeSet, Unsorted);
    XFlush(display);
}

void clearNativeShape(QWidget& widget) {
    Display* display = x11Display();
    if (!display) return;
    XShapeCombineMask(display, static_cast<::Window>(widget.winId()), ShapeBounding, 0, 0, 0u,
                      ShapeSet);
    XFlush(display);
}

}  // namespace kit
