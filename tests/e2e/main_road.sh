#!/usr/bin/env bash
# The program on a real X server: the window opens where the preferences say, a press shows a line
# over the white square (grey text on white, never black), the overlay follows the window, and
# closing the window mid-cycle ends the program with status 0.
# Usage: main_road.sh ORVAK_BINARY plain|composited|managed
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x11_session.sh"
binary="$1"
mode="$2"

e2e_start_x
case "$mode" in
    composited) e2e_start_compositor ;;
    managed) e2e_start_wm ;;
esac

export XDG_CONFIG_HOME="$E2E_TMP/config"
mkdir -p "$XDG_CONFIG_HOME"
printf '#Window1Position 200,150\n' >"$XDG_CONFIG_HOME/orvak.txt"
e2e_start_program "$binary"
id="$(e2e_window_id "Ask the Orvak")"

# The content area sits below the menu bar, inside the window.
read -r client_x client_y width height < <(e2e_geometry "$id")
[ "$client_x" -eq 150 ] || e2e_fail "content left is $client_x, not 150"
menu_height=$((200 - client_y))
[ "$menu_height" -gt 0 ] && [ "$menu_height" -lt 60 ] || e2e_fail "menu bar height $menu_height"
[ "$width" -eq 340 ] && [ "$height" -eq $((382 + menu_height)) ] ||
    e2e_fail "window is ${width}x${height} with a menu bar of $menu_height"

# overlay_at LEFT TOP: the overlay window lies exactly over the white square there.
overlay_at() {
    # The overlay is the program's 300 by 300 window; its last field is its place on screen.
    xwininfo -root -tree | grep -F '("orvak" "Orvak")' | grep -q "  300x300+.*  +$1+$2\$"
}

shot="$E2E_TMP/shot.png"
# square_counts LEFT TOP: white, grey and black pixels inside the square of a content area there.
square_counts() {
    e2e_pixels "$shot" $(($1 + 22)) $(($2 + 22)) 296 296
}
e2e_wait_for "the white square" 'e2e_screenshot "$shot"; [ "$(e2e_pixel "$shot" 170 220)" = "0 0 0" ]'
read -r white grey black < <(square_counts 150 200)
[ "$grey" -eq 0 ] && [ "$black" -eq 0 ] || e2e_fail "square not blank before a press: $white $grey $black"

xdotool mousemove 230 552 click 1
# The line is at its darkest from about 4 s to 12 s after the press.
sleep 5
e2e_screenshot "$shot"
read -r white grey black < <(square_counts 150 200)
echo "after the press: white $white grey $grey black $black"
[ "$grey" -gt 300 ] || e2e_fail "no text shown: $white $grey $black"
[ "$black" -eq 0 ] || e2e_fail "black pixels in the square: $black"
overlay_at 170 220 || e2e_fail "the overlay is not over the square"

if [ "$mode" = managed ]; then
    actions="$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS)"
    echo "$actions" | grep -q _NET_WM_ACTION_CLOSE || e2e_fail "no close button: $actions"
    echo "$actions" | grep -q _NET_WM_ACTION_MINIMIZE || e2e_fail "no minimise button: $actions"
    if echo "$actions" | grep -qE '_NET_WM_ACTION_MAXIMIZE|_NET_WM_ACTION_RESIZE'; then
        e2e_fail "the window can be maximised or resized: $actions"
    fi
    wmctrl -c "Ask the Orvak"
else
    xdotool windowmove "$id" 500 300
    e2e_wait_for "the moved square" 'e2e_screenshot "$shot"; [ "$(e2e_pixel "$shot" 520 $((320 + menu_height)))" = "0 0 0" ]'
    e2e_wait_for "the overlay to follow" "overlay_at 520 $((320 + menu_height))"
    sleep 0.3
    e2e_screenshot "$shot"
    read -r white grey black < <(square_counts 500 $((300 + menu_height)))
    echo "after the move: white $white grey $grey black $black"
    [ "$grey" -gt 300 ] && [ "$black" -eq 0 ] || e2e_fail "overlay did not follow: $white $grey $black"
fi

if [ "$mode" = managed ]; then
    status=0
    timeout 10 tail --pid="$E2E_PROGRAM_PID" -f /dev/null || e2e_fail "the program did not end"
    wait "$E2E_PROGRAM_PID" || status=$?
    [ "$status" -eq 0 ] || e2e_fail "exit status $status"
    grep -qx '#Window1Position 200,150' "$XDG_CONFIG_HOME/orvak.txt" ||
        e2e_fail "position not saved: $(cat "$XDG_CONFIG_HOME/orvak.txt")"
fi
echo "main road ($mode): ok"
