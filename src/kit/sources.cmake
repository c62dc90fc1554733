target_sources(orvak_kit PRIVATE
    kit.cpp
    cg_context.cpp
    text_engine.cpp
    qt_text_engine.cpp
    atsui.cpp
    overlay_window.cpp
    overlay_widget.cpp
    shape_mask.cpp
    compositing.cpp
    x11_shape.cpp
)
# The compositing manager is asked for through Xlib, the shape set through xcb's Shape extension.
find_package(X11 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB_SHAPE REQUIRED IMPORTED_TARGET xcb xcb-shape)
target_link_libraries(orvak_kit PRIVATE X11::X11 PkgConfig::XCB_SHAPE)
