#!/usr/bin/env bash
# The main window reopens where it was closed: it opens where the preferences file says, is moved,
# closed, and the file then holds the one line with the moved content area's position, where the
# next run opens it. A preferences folder that cannot be written still lets the program end with
# status 0 and opens the window at 150, 150.
# Usage: prefs_e2e.sh ORVAK_BINARY plain|managed
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x11_session.sh"
binary="$1"
mode="$2"

e2e_start_x
[ "$mode" = managed ] && e2e_start_wm

# Without a window manager nobody turns a close request into WM_DELETE_WINDOW, so send it as one
# would; with one, ask the manager.
close_window() {
    if [ "$mode" = managed ]; then
        wmctrl -i -c "$1"
        return
    fi
    python3 - "$1" <<'PY'
import ctypes, ctypes.util, sys
x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XInternAtom.restype = ctypes.c_ulong
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                         ctypes.POINTER(Event)]
x.XFlush.argtypes = x.XCloseDisplay.argtypes = [ctypes.c_void_p]
d = x.XOpenDisplay(None)
window = int(sys.argv[1])
event = Event()
event.xclient.type = 33  # ClientMessage
event.xclient.window = window
event.xclient.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(d, window, 0, 0, ctypes.byref(event))
x.XFlush(d)
x.XCloseDisplay(d)
PY
}

# expect_exit_0: the program ends by itself, with status 0.
expect_exit_0() {
    local status=0
    timeout 10 tail --pid="$E2E_PROGRAM_PID" -f /dev/null || e2e_fail "the program did not end"
    wait "$E2E_PROGRAM_PID" || status=$?
    [ "$status" -eq 0 ] || e2e_fail "exit status $status: $(cat "$E2E_TMP/program.log")"
}

# expect_file LINE: the preferences file holds exactly that line.
expect_file() {
    printf '%s\n' "$1" >"$E2E_TMP/expected.txt"
    cmp -s "$E2E_TMP/expected.txt" "$XDG_CONFIG_HOME/orvak.txt" ||
        e2e_fail "file holds '$(cat -A "$XDG_CONFIG_HOME/orvak.txt")', expected '$1'"
}

# A window manager may keep a window on the screen, so the negative start is for the plain server.
if [ "$mode" = managed ]; then
    start_top=200 start_left=150 move_x=420 move_y=330
else
    start_top=-30 start_left=-40 move_x=310 move_y=260
fi

export XDG_CONFIG_HOME="$E2E_TMP/config"
mkdir -p "$XDG_CONFIG_HOME"
printf "'written by hand\r\n#Window1Position %s,%s\r\n#other directive\r\n" "$start_top" "$start_left" \
    >"$XDG_CONFIG_HOME/orvak.txt"

# First run: opens at the file's position, moves, saves the moved position on closing.
e2e_start_program "$binary"
id="$(e2e_window_id "Ask the Orvak")"
read -r x y _ < <(e2e_geometry "$id")
[ "$x" -eq "$start_left" ] || e2e_fail "opened at left $x, not $start_left"
menu_height=$((start_top - y))
[ "$menu_height" -gt 0 ] && [ "$menu_height" -lt 60 ] || e2e_fail "menu bar height $menu_height"

xdotool windowmove "$id" "$move_x" "$move_y"
e2e_wait_for "the move" '[ "$(e2e_geometry "$id" | cut -d" " -f1,2)" != "$x $y" ]'
sleep 0.3  # a window manager may place it in more than one step
read -r x y _ < <(e2e_geometry "$id")
echo "moved to content left $x, top $((y + menu_height))"
close_window "$id"
expect_exit_0
expect_file "#Window1Position $((y + menu_height)),$x"

# Second run: reopens there, and closing unmoved writes the same line again.
saved_x=$x saved_y=$y
e2e_start_program "$binary"
id="$(e2e_window_id "Ask the Orvak")"
read -r x y _ < <(e2e_geometry "$id")
[ "$x $y" = "$saved_x $saved_y" ] || e2e_fail "reopened at $x $y, not $saved_x $saved_y"
close_window "$id"
expect_exit_0
expect_file "#Window1Position $((y + menu_height)),$x"

# A file where the preferences folder should be: no file to read, none written, a normal end.
export XDG_CONFIG_HOME="$E2E_TMP/blocker/config"
printf 'not a folder\n' >"$E2E_TMP/blocker"
e2e_start_program "$binary"
id="$(e2e_window_id "Ask the Orvak")"
read -r x y _ < <(e2e_geometry "$id")
[ "$x $((y + menu_height))" = "150 150" ] || e2e_fail "without a file it opened at $x $y"
close_window "$id"
expect_exit_0
[ "$(cat "$E2E_TMP/blocker")" = "not a folder" ] || e2e_fail "the blocking file was changed"
echo "preferences ($mode): ok"
