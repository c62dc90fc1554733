orvak_test(overlay_tests ${CMAKE_CURRENT_SOURCE_DIR}/overlay/draw_code_tests.cpp)
