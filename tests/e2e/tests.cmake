# End-to-end tests on a real X server; each script starts and stops its own.
# orvak_main_road(NAME MODE [SCALE]): with a scale, as HiDPI desktops scale Qt programs.
function(orvak_main_road name mode)
    add_test(NAME e2e_main_road_${name}
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/main_road.sh $<TARGET_FILE:orvak> ${mode} ${ARGN})
    set_tests_properties(e2e_main_road_${name} PROPERTIES SKIP_RETURN_CODE 77 LABELS e2e TIMEOUT 120)
endfunction()
foreach(mode plain composited managed)
    orvak_main_road(${mode} ${mode})
endforeach()
foreach(scale 1.5 2)
    foreach(mode plain composited)
        orvak_main_road(${mode}_scale_${scale} ${mode} ${scale})
    endforeach()
endforeach()
include(${CMAKE_CURRENT_SOURCE_DIR}/e2e/prefs.cmake OPTIONAL)
include(${CMAKE_CURRENT_SOURCE_DIR}/e2e/display.cmake OPTIONAL)
