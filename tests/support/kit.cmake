target_sources(orvak_test_support PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/fixed_text_engine.cpp)
