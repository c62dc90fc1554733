orvak_test(update_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/update/update_document_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/update/self_test_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/update/update_check_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/update/upgrade_offer_tests.cpp
)
