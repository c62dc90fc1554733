orvak_test(app_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/app/main_window_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/menu_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/about_box_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/control_text_fit_tests.cpp
)
target_include_directories(app_tests PRIVATE ${CMAKE_BINARY_DIR}/generated)
