orvak_test(kit_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/kit/cg_context_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/kit/atsui_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/kit/qt_text_engine_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/kit/overlay_window_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/kit/shape_mask_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/kit/fixed_text_engine_tests.cpp
)

# Screenshots under Xvfb, with and without a compositing manager, of a scene run as its own
# program on the xcb platform.
add_executable(kit_x11_scene ${CMAKE_CURRENT_SOURCE_DIR}/kit/x11_overlay_scene.cpp)
target_link_libraries(kit_x11_scene PRIVATE orvak_kit orvak_framework Qt6::Widgets)
find_package(X11 REQUIRED)
orvak_test(kit_x11_tests ${CMAKE_CURRENT_SOURCE_DIR}/kit/x11_overlay_tests.cpp)
target_link_libraries(kit_x11_tests PRIVATE X11::X11)
target_compile_definitions(kit_x11_tests PRIVATE ORVAK_X11_SCENE="$<TARGET_FILE:kit_x11_scene>")
add_dependencies(kit_x11_tests kit_x11_scene)
