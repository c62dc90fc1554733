orvak_test(prefs_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/prefs/pref_module_tests.cpp
)
