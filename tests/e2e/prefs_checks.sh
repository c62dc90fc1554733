#!/usr/bin/env bash
# Shared by the end-to-end scripts about the preferences file: closing the main window, the end of
# the program and what it saved. Needs x11_session.sh, and XDG_CONFIG_HOME set.

# e2e_close_window plain|managed ID: closes the window as its close button would. Without a window
# manager nobody turns a close request into WM_DELETE_WINDOW, so send it as one would; with one,
# ask the manager.
e2e_close_window() {
    if [ "$1" = managed ]; then
        wmctrl -i -c "$2"
        return
    fi
    python3 - "$2" <<'PY'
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

# e2e_expect_exit_0: the program ends by itself, with status 0.
e2e_expect_exit_0() {
    local status=0
    timeout 10 tail --pid="$E2E_PROGRAM_PID" -f /dev/null || e2e_fail "the program did not end"
    wait "$E2E_PROGRAM_PID" || status=$?
    [ "$status" -eq 0 ] || e2e_fail "exit status $status: $(cat "$E2E_TMP/program.log")"
}

# e2e_expect_prefs LINE: the preferences file holds exactly that line.
e2e_expect_prefs() {
    printf '%s\n' "$1" >"$E2E_TMP/expected.txt"
    cmp -s "$E2E_TMP/expected.txt" "$XDG_CONFIG_HOME/orvak.txt" ||
        e2e_fail "file holds '$(cat -A "$XDG_CONFIG_HOME/orvak.txt")', expected '$1'"
}
