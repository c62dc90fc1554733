target_sources(orvak_test_support PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/test_main.cpp)
# Each part of the test support lists its own sources.
include(${CMAKE_CURRENT_SOURCE_DIR}/support/core.cmake OPTIONAL)
include(${CMAKE_CURRENT_SOURCE_DIR}/support/kit.cmake OPTIONAL)
include(${CMAKE_CURRENT_SOURCE_DIR}/support/http.cmake OPTIONAL)
