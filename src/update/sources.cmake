target_sources(orvak_system PRIVATE
    update/self_test.cpp
    update/update_document.cpp
    update/update_window.cpp
    update/upgrade_offer.cpp
)
