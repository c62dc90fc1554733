#!/usr/bin/env bash
# The end of a session loses nothing: SIGTERM, SIGINT and SIGHUP quit the program as its own quit
# does, so the moved window's place is saved and the status is 0; also with a modal box open, which
# the quit cancels first, and a second signal during the quit changes nothing. A signal ignored
# when the program started, as under nohup, stays ignored.
# Usage: session_end_e2e.sh ORVAK_BINARY plain|managed
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x11_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/prefs_checks.sh"
binary="$1"
mode="$2"

e2e_start_x
[ "$mode" = managed ] && e2e_start_wm
export XDG_CONFIG_HOME="$E2E_TMP/config"
mkdir -p "$XDG_CONFIG_HOME"

# start_program default|ignore-hup: a shell's background job starts with SIGINT ignored, so it is
# put back to its default; SIGHUP as asked.
start_program() {
    python3 -c '
import os, signal, sys
signal.signal(signal.SIGINT, signal.SIG_DFL)
signal.signal(signal.SIGHUP, signal.SIG_IGN if sys.argv[1] == "ignore-hup" else signal.SIG_DFL)
os.execv(sys.argv[2], sys.argv[2:])' "$1" "$binary" >"$E2E_TMP/program.log" 2>&1 &
    E2E_PROGRAM_PID=$!
    E2E_PIDS+=("$E2E_PROGRAM_PID")
}

# open_and_move HOW: starts the program and moves its window; sets id, left, top, menu_height.
open_and_move() {
    printf '#Window1Position 200,150\n' >"$XDG_CONFIG_HOME/orvak.txt"
    start_program "$1"
    id="$(e2e_window_id "Ask the Orvak")"
    local x y
    read -r x y _ < <(e2e_geometry "$id")
    menu_height=$((200 - y))
    xdotool windowmove "$id" 310 260
    e2e_wait_for "the move" '[ "$(e2e_geometry "$id" | cut -d" " -f1,2)" != "$x $y" ]'
    sleep 0.3  # a window manager may place it in more than one step
    read -r left y _ < <(e2e_geometry "$id")
    top=$((y + menu_height))
}

# The error box of an update check: "Check Now", then "Check for Updates". Offline the host is not
# found; online its page is no update document: both end in that box.
modal_box() {
    local window
    for window in $(xwininfo -root -tree | awk '/"Orvak": \("orvak" "Orvak"\)/ {print $1}'); do
        xwininfo -id "$window" | grep -q 'Map State: IsViewable' &&
            xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_DIALOG' &&
            echo "$window" && return 0
    done
    return 1
}
open_modal_box() {
    local x y test_x test_y
    read -r x y _ < <(e2e_geometry "$id")
    xdotool mousemove $((x + 20)) $((y + 9)) click 1
    sleep 0.5
    xdotool mousemove $((x + 50)) $((y + 29)) click 1
    read -r test_x test_y _ < <(e2e_geometry "$(e2e_window_id "Self Test")")
    xdotool mousemove $((test_x + 106)) $((test_y + 71)) click 1
    e2e_wait_for "the error box" 'modal_box >/dev/null'
    e2e_screenshot "$E2E_TMP/box.png"
    [ -z "${E2E_KEEP_SHOT:-}" ] || cp "$E2E_TMP/box.png" "$E2E_KEEP_SHOT"
}

for signal in TERM INT HUP; do
    open_and_move default
    kill -s "$signal" "$E2E_PROGRAM_PID"
    e2e_expect_exit_0
    e2e_expect_prefs "#Window1Position $top,$left"
    echo "SIG$signal: saved $top,$left, status 0"
done

open_and_move default
open_modal_box
kill -s TERM "$E2E_PROGRAM_PID"
kill -s INT "$E2E_PROGRAM_PID"
e2e_expect_exit_0
e2e_expect_prefs "#Window1Position $top,$left"
echo "SIGTERM and SIGINT with a modal box open: saved $top,$left, status 0"

open_and_move ignore-hup
kill -s HUP "$E2E_PROGRAM_PID"
sleep 1
kill -0 "$E2E_PROGRAM_PID" 2>/dev/null || e2e_fail "an ignored SIGHUP ended the program"
e2e_window_id "Ask the Orvak" >/dev/null
kill -s TERM "$E2E_PROGRAM_PID"
e2e_expect_exit_0
e2e_expect_prefs "#Window1Position $top,$left"
echo "an ignored SIGHUP stays ignored"
echo "session end ($mode): ok"
