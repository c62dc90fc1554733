include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/e2e_test.cmake)
# The remembered window position on a real X server, saved on closing and when the session ends,
# without and with a window manager.
orvak_e2e_test(e2e_prefs prefs_e2e.sh plain managed)
orvak_e2e_test(e2e_session_end session_end_e2e.sh plain managed)
# Places from the file that no screen shows, on one screen without a window manager.
orvak_e2e_test(e2e_window_place window_place_e2e.sh plain)
