include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/e2e_test.cmake)
# Which display the program runs on, and its word when it has none.
orvak_e2e_test(e2e_display display_e2e.sh none wayland)
