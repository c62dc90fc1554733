orvak_test(framework_http_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/framework/http_answer_parser_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/framework/http_socket_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/framework/name_lookup_test.cpp
)
