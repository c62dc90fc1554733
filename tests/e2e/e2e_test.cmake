include_guard(GLOBAL)
# orvak_e2e_test(PREFIX SCRIPT MODE...): one test PREFIX_MODE for each mode, running the script
# with the program and the mode on its own X server; status 77 means a tool is missing.
function(orvak_e2e_test prefix script)
    foreach(mode ${ARGN})
        add_test(NAME ${prefix}_${mode}
            COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/${script} $<TARGET_FILE:orvak> ${mode})
        set_tests_properties(${prefix}_${mode} PROPERTIES SKIP_RETURN_CODE 77 LABELS e2e TIMEOUT 180)
    endforeach()
endfunction()
