# End-to-end tests on a real X server; each script starts and stops its own.
foreach(mode plain composited managed)
    add_test(NAME e2e_main_road_${mode}
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/main_road.sh $<TARGET_FILE:orvak> ${mode})
    set_tests_properties(e2e_main_road_${mode} PROPERTIES SKIP_RETURN_CODE 77 LABELS e2e TIMEOUT 120)
endforeach()
include(${CMAKE_CURRENT_SOURCE_DIR}/e2e/prefs.cmake OPTIONAL)
include(${CMAKE_CURRENT_SOURCE_DIR}/e2e/display.cmake OPTIONAL)
