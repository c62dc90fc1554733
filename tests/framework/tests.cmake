include(${CMAKE_CURRENT_SOURCE_DIR}/framework/core_tests.cmake OPTIONAL)
include(${CMAKE_CURRENT_SOURCE_DIR}/framework/text_files_tests.cmake OPTIONAL)
include(${CMAKE_CURRENT_SOURCE_DIR}/framework/http_tests.cmake OPTIONAL)
