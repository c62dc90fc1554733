/*
 * Sets or removes the bounding shape of a widget's X11 window by direct xcb requests, and does
 * nothing where Qt does not run on X11.
 */
#include "kit/x11_shape.h"

#include <QGuiApplication>
#include <QRegion>
#include <QWidget>
#include <vector>

// Qt's own X11 plug-in speaks the Shape extension through this library, so it is loaded anyway.
#include <xcb/shape.h>
#include <xcb/xcb.h>

namespace kit {

namespace {

// Null without an application object or on another platform; both callers then return early.
xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

void setNativeShape(QWidget& widget, const QRegion& screenPixels) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return;
    std::vector<xcb_rectangle_t> rects;
    rects.reserve(static_cast<size_t>(screenPixels.rectCount()));
    for (const QRect& rect : screenPixels) {
        // X rectangles have 16-bit fields, so positions must fit -32768 to 32767 and sizes 65535.
        rects.push_back({static_cast<int16_t>(rect.x()), static_cast<int16_t>(rect.y()),
                         static_cast<uint16_t>(rect.width()), static_cast<uint16_t>(rect.height())});
    }
    // The set operation replaces the earlier shape rather than adding to it.
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED,
                         static_cast<xcb_window_t>(widget.winId()), 0, 0,
                         static_cast<uint32_t>(rects.size()), rects.data());
    // xcb only queues requests; without the flush the change could wait for later traffic.
    xcb_flush(connection);
}

void clearNativeShape(QWidget& widget) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return;
    // No mask at all removes the shape, unlike an empty list of rectangles.
    xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                   static_cast<xcb_window_t>(widget.winId()), 0, 0, XCB_NONE);
    xcb_flush(connection);
}

}  // namespace kit
