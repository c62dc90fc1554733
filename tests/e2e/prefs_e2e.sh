#!/usr/bin/env bash
# The main window reopens where it was closed: it opens where the preferences file says, is moved,
# closed, and the file then holds the one line with the moved content area's position, where the
# next run opens it. A preferences folder that cannot be written still lets the program end with
# status 0 and opens the window at 150, 150.
# Usage: prefs_e2e.sh ORVAK_BINARY plain|managed
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x11_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/prefs_checks.sh"
binary="$1"
mode="$2"

e2e_start_x
[ "$mode" = managed ] && e2e_start_wm

if [ "$mode" = managed ]; then
    start_top=200 start_left=150 move_x=420 move_y=330
else
    start_top=30 start_left=0 move_x=310 move_y=260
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
e2e_close_window "$mode" "$id"
e2e_expect_exit_0
e2e_expect_prefs "#Window1Position $((y + menu_height)),$x"

# Second run: reopens there, and closing unmoved writes the same line again.
saved_x=$x saved_y=$y
e2e_start_program "$binary"
id="$(e2e_window_id "Ask the Orvak")"
read -r x y _ < <(e2e_geometry "$id")
[ "$x $y" = "$saved_x $saved_y" ] || e2e_fail "reopened at $x $y, not $saved_x $saved_y"
e2e_close_window "$mode" "$id"
e2e_expect_exit_0
e2e_expect_prefs "#Window1Position $((y + menu_height)),$x"

# A file where the preferences folder should be: no file to read, none written, a normal end.
export XDG_CONFIG_HOME="$E2E_TMP/blocker/config"
printf 'not a folder\n' >"$E2E_TMP/blocker"
e2e_start_program "$binary"
id="$(e2e_window_id "Ask the Orvak")"
read -r x y _ < <(e2e_geometry "$id")
[ "$x $((y + menu_height))" = "150 150" ] || e2e_fail "without a file it opened at $x $y"
e2e_close_window "$mode" "$id"
e2e_expect_exit_0
[ "$(cat "$E2E_TMP/blocker")" = "not a folder" ] || e2e_fail "the blocking file was changed"
echo "preferences ($mode): ok"
