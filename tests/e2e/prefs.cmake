include_guard(GLOBAL)
# The remembered window position on a real X server, without and with a window manager.
foreach(mode plain managed)
    add_test(NAME e2e_prefs_${mode}
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/prefs_e2e.sh $<TARGET_FILE:orvak> ${mode})
    set_tests_properties(e2e_prefs_${mode} PROPERTIES SKIP_RETURN_CODE 77 LABELS e2e TIMEOUT 120)
    add_test(NAME e2e_session_end_${mode}
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/session_end_e2e.sh $<TARGET_FILE:orvak> ${mode})
    set_tests_properties(e2e_session_end_${mode} PROPERTIES SKIP_RETURN_CODE 77 LABELS e2e TIMEOUT 180)
endforeach()
# Places from the file that no screen shows, on one screen without a window manager.
add_test(NAME e2e_window_place
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/window_place_e2e.sh $<TARGET_FILE:orvak>)
set_tests_properties(e2e_window_place PROPERTIES SKIP_RETURN_CODE 77 LABELS e2e TIMEOUT 180)
