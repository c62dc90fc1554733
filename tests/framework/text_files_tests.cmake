include_guard(GLOBAL)
orvak_test(framework_text_files_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/framework/text_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/framework/text_files_tests.cpp
)
