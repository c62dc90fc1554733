target_sources(orvak_test_support PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/scripted_http_server.cpp)
