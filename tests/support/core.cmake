target_sources(orvak_test_support PRIVATE
    ${CMAKE_CURRENT_SOURCE_DIR}/support/event_loop.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/support/open_windows.cpp)
