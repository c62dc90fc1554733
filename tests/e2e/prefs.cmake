include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/e2e_test.cmake)
# The remembered window position on a real X server, without and with a window manager.
orvak_e2e_test(e2e_prefs prefs_e2e.sh plain managed)
