#!/usr/bin/env bash
# Any Int32 place in the preferences file opens the main window wholly on the screen: one that the
# screen shows already stays exactly where it is, any other comes back the least distance, with
# the overlay over its square, and the place it came back to is what closing saves.
# Usage: window_place_e2e.sh ORVAK_BINARY
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x11_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/prefs_checks.sh"
binary="$1"

e2e_start_x  # one screen of 1024 by 768
export XDG_CONFIG_HOME="$E2E_TMP/config"
mkdir -p "$XDG_CONFIG_HOME"

# opens_at "TOP,LEFT" TOP LEFT: with that text in the file, the content area opens at TOP, LEFT.
opens_at() {
    printf '#Window1Position %s\n' "$1" >"$XDG_CONFIG_HOME/orvak.txt"
    e2e_start_program "$binary"
    local id x y
    id="$(e2e_window_id "Ask the Orvak")" || e2e_fail "'$1': no window; $(cat "$E2E_TMP/program.log")"
    read -r x y _ < <(e2e_geometry "$id")
    [ "$x $((y + menu_height))" = "$3 $2" ] ||
        e2e_fail "'$1' opened at top $((y + menu_height)), left $x; expected $2, $3"
    # The overlay is the program's 300 by 300 window; its last field is its place on screen.
    e2e_wait_for "the overlay over the square of '$1'" \
        "xwininfo -root -tree | grep -F '(\"orvak\" \"Orvak\")' | grep -q '  300x300+.*  +$(($3 + 20))+$(($2 + 20))\$'"
    e2e_close_window plain "$id"
    e2e_expect_exit_0
    e2e_expect_prefs "#Window1Position $2,$3"
    echo "'$1' opens at $2, $3"
}

# The menu bar's height, from a place where all of the window shows.
printf '#Window1Position 200,150\n' >"$XDG_CONFIG_HOME/orvak.txt"
e2e_start_program "$binary"
id="$(e2e_window_id "Ask the Orvak")"
read -r _ y width height < <(e2e_geometry "$id")
menu_height=$((200 - y))
[ "$menu_height" -gt 0 ] && [ "$menu_height" -lt 60 ] || e2e_fail "menu bar height $menu_height"
e2e_close_window plain "$id"
e2e_expect_exit_0

# The lowest and rightmost place where the whole window shows.
bottom=$((768 - height + menu_height))
right=$((1024 - width))
opens_at "200,150" 200 150
opens_at "$bottom,$right" "$bottom" "$right"
opens_at "$menu_height,0" "$menu_height" 0
opens_at "0,0" "$menu_height" 0
opens_at "2147483647,2147483647" "$bottom" "$right"
opens_at "-2147483648,-2147483648" "$menu_height" 0
opens_at "99999999999,-99999999999" "$bottom" 0
opens_at "-5000,-5000" "$menu_height" 0
opens_at "40000,40000" "$bottom" "$right"
opens_at "-5000,500" "$menu_height" 500
echo "window place: ok"
