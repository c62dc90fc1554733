#!/usr/bin/env bash
# Where the program runs. "none": with no X display to reach (DISPLAY unset, or naming a server
# that is not there) it ends with status 1 and one line that names the display it tried, whatever
# platform was asked for, unless that platform needs no display. "wayland": asked for Wayland, as
# Wayland desktops ask every Qt program, it opens its window on the X display all the same.
# Usage: display_e2e.sh ORVAK_BINARY none|wayland
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x11_session.sh"
binary="$1"
mode="$2"
export XDG_CONFIG_HOME="$E2E_TMP/config"
mkdir -p "$XDG_CONFIG_HOME"

# expect_no_display WHY [VAR=VALUE...]: the program, run with that environment, ends with status 1
# and stderr is the one line giving that reason.
expect_no_display() {
    local why="$1" status=0
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" \
        timeout 20 "$binary" >"$E2E_TMP/out.log" 2>"$E2E_TMP/err.log" || status=$?
    local expected="orvak: needs an X11 display (XWayland on a Wayland desktop); $why"
    local run="${*:-nothing set}"
    [ "$status" -eq 1 ] || e2e_fail "$run: status $status: $(cat "$E2E_TMP/err.log")"
    printf '%s\n' "$expected" | cmp -s - "$E2E_TMP/err.log" ||
        e2e_fail "$run: wrote '$(cat "$E2E_TMP/err.log")', expected '$expected'"
    [ ! -s "$E2E_TMP/out.log" ] || e2e_fail "$run: wrote to stdout: $(cat "$E2E_TMP/out.log")"
}

# A display number that no server on this machine holds.
unused_display() {
    local number=150
    while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do
        number=$((number + 1))
    done
    echo ":$number"
}

if [ "$mode" = none ]; then
    expect_no_display "DISPLAY is not set"
    expect_no_display "DISPLAY is not set" QT_QPA_PLATFORM=xcb
    expect_no_display "DISPLAY is not set" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-0
    display="$(unused_display)"
    expect_no_display "could not open display \"$display\"" DISPLAY="$display"
    expect_no_display "could not open display \"$display\"" DISPLAY="$display" QT_QPA_PLATFORM="wayland;xcb"
    echo "no display: ok"
    exit 0
fi

e2e_start_x
# No Wayland compositor is there: a program that tried Wayland would not open its window.
export WAYLAND_DISPLAY="orvak-e2e-no-such-compositor"
for platform in wayland wayland-egl "wayland;xcb"; do
    QT_QPA_PLATFORM="$platform" e2e_start_program "$binary"
    e2e_window_id "Ask the Orvak" >/dev/null
    kill "$E2E_PROGRAM_PID"
    wait "$E2E_PROGRAM_PID" 2>/dev/null || true
    e2e_wait_for "the window to go" "! xdotool search --onlyvisible --name '^Ask the Orvak\$' >/dev/null 2>&1"
done
echo "wayland environment: ok"
