#!/usr/bin/env bash
# Shared by the end-to-end scripts: a private X server, optional window manager or compositor,
# screenshots and pixel counts. Everything started here is stopped when the script exits.
set -euo pipefail

E2E_TMP="$(mktemp -d)"
E2E_PIDS=()

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb on a free display and exports DISPLAY. E2E_SCREEN, when set, is the screen's
# WIDTHxHEIGHTxDEPTH.
e2e_start_x() {
    command -v Xvfb >/dev/null || { echo "Xvfb missing: skipped"; exit 77; }
    local fifo="$E2E_TMP/displayfd"
    mkfifo "$fifo"
    # -noreset: a program that ends must not reset the server under the next one to start.
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768x24}" -nolisten tcp -noreset 3>"$fifo" \
        2>"$E2E_TMP/xvfb.log" &
    E2E_PIDS+=($!)
    local number
    read -r -t 20 number <"$fifo" || e2e_fail "Xvfb did not start"
    export DISPLAY=":$number"
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
}

e2e_start_compositor() {
    xcompmgr >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    e2e_wait_for "compositor" e2e_has_cm
}

e2e_has_cm() {
    # The compositor owns the selection _NET_WM_CM_S0 once it runs.
    python3 - <<'PY'
import ctypes, ctypes.util, sys
x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XInternAtom.restype = ctypes.c_ulong
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XGetSelectionOwner.restype = ctypes.c_ulong
d = x.XOpenDisplay(None)
sys.exit(0 if d and x.XGetSelectionOwner(d, x.XInternAtom(d, b"_NET_WM_CM_S0", 0)) else 1)
PY
}

e2e_start_wm() {
    openbox --sm-disable >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    e2e_wait_for "window manager" "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"
}

# e2e_wait_for WHAT COMMAND: polls the command for up to 20 s.
e2e_wait_for() {
    local what="$1" command="$2" deadline=$((SECONDS + 20))
    until eval "$command"; do
        [ $SECONDS -lt $deadline ] || e2e_fail "timed out waiting for $what"
        sleep 0.1
    done
}

# e2e_start_program BINARY: starts it in the background; sets E2E_PROGRAM_PID.
e2e_start_program() {
    "$1" >"$E2E_TMP/program.log" 2>&1 &
    E2E_PROGRAM_PID=$!
    E2E_PIDS+=($E2E_PROGRAM_PID)
}

# e2e_window_id TITLE: the id of the mapped window with that exact title.
e2e_window_id() {
    local id
    e2e_wait_for "window '$1'" "xdotool search --onlyvisible --name '^$1\$' >/dev/null 2>&1"
    id="$(xdotool search --onlyvisible --name "^$1\$" | head -n 1)"
    echo "$id"
}

# e2e_geometry ID: prints "left top width height" of the window's client area on screen.
e2e_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}

e2e_screenshot() {
    import -window root "$1"
}

# e2e_pixels PNG X Y W H [DARK]: prints "white grey black" counts of that area, and with DARK a
# fourth: the pixels with a channel below DARK. White is every channel >= 250, black every
# channel <= 40, grey the rest.
e2e_pixels() {
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -depth 8 rgb:- | python3 -c '
import sys
data = sys.stdin.buffer.read()
dark_below = int(sys.argv[1]) if len(sys.argv) > 1 else None
white = grey = black = dark = 0
for i in range(0, len(data), 3):
    r, g, b = data[i], data[i + 1], data[i + 2]
    if min(r, g, b) >= 250: white += 1
    elif max(r, g, b) <= 40: black += 1
    else: grey += 1
    if dark_below is not None and min(r, g, b) < dark_below: dark += 1
print(white, grey, black, *([dark] if dark_below is not None else []))' ${6:+"$6"}
}

# e2e_pixel PNG X Y: prints "r g b" of one pixel.
e2e_pixel() {
    convert "$1" -crop "1x1+${2}+${3}" +repage -depth 8 rgb:- | python3 -c '
import sys
d = sys.stdin.buffer.read()
print(d[0], d[1], d[2])'
}
