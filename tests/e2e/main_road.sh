#!/usr/bin/env bash
# The program on a real X server: the window opens where the preferences say, a press shows a line
# over the white square (grey text on white, no pixel darker than the text), the overlay follows
# the window, and closing the window mid-cycle ends the program with status 0. With a SCALE, Qt
# scales the program by that factor; the checks below read the screen in its device pixels.
# Usage: main_road.sh ORVAK_BINARY plain|composited|managed [SCALE]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x11_session.sh"
binary="$1"
mode="$2"
scale="${3:-1}"

# px UNITS: the program's window units in screen pixels.
px() {
    awk -v v="$1" -v s="$scale" 'BEGIN{printf "%d", v * s + 0.5}'
}

E2E_SCREEN="$(px 1024)x$(px 768)x24"
e2e_start_x
case "$mode" in
    composited) e2e_start_compositor ;;
    managed) e2e_start_wm ;;
esac
[ "$scale" = 1 ] || export QT_SCALE_FACTOR="$scale"

export XDG_CONFIG_HOME="$E2E_TMP/config"
mkdir -p "$XDG_CONFIG_HOME"
printf '#Window1Position 200,150\n' >"$XDG_CONFIG_HOME/orvak.txt"
e2e_start_program "$binary"
id="$(e2e_window_id "Ask the Orvak")"

# The content area sits below the menu bar, inside the window.
read -r client_x client_y width height < <(e2e_geometry "$id")
[ "$client_x" -eq "$(px 150)" ] || e2e_fail "content left is $client_x, not $(px 150)"
menu_height=$(($(px 200) - client_y))
[ "$menu_height" -gt 0 ] && [ "$menu_height" -lt "$(px 60)" ] || e2e_fail "menu bar height $menu_height"
# At a fractional scale the window's height and its menu bar's round separately.
height_off=$((height - $(px 382) - menu_height))
[ "$width" -eq "$(px 340)" ] && [ "${height_off#-}" -le 1 ] ||
    e2e_fail "window is ${width}x${height} with a menu bar of $menu_height"

# overlay_at LEFT TOP: the overlay window lies over the white square there, to a pixel.
overlay_at() {
    # The overlay is the program's 300 by 300 window; its last field is its place on screen.
    xwininfo -root -tree | grep -F '("orvak" "Orvak")' | grep "  $(px 300)x$(px 300)+" |
        awk -v x="$1" -v y="$2" '{split($NF, p, "+"); dx = p[2] - x; dy = p[3] - y}
            END{exit !(NR == 1 && dx * dx <= 1 && dy * dy <= 1)}'
}

shot="$E2E_TMP/shot.png"
# The darkest grey the text takes, at the fade value's peak of about 0.52; a pixel of the square
# below it can only be one that the overlay blends with black.
text_grey=120
# square_counts LEFT TOP: white, grey, black and darker-than-text pixels inside the square of a
# content area there.
square_counts() {
    e2e_pixels "$shot" $(($1 + $(px 22))) $(($2 + $(px 22))) "$(px 296)" "$(px 296)" "$text_grey"
}
# The square's black frame, at the content area's left and top + 20; at a fractional scale its
# controls may round to the next screen pixel.
frame_at() {
    [ "$(e2e_pixel "$shot" "$1" "$2")" = "0 0 0" ] || [ "$(e2e_pixel "$shot" $(($1 + 1)) $(($2 + 1)))" = "0 0 0" ]
}
square_left=$(($(px 150) + $(px 20)))
square_top=$(($(px 200) + $(px 20)))
e2e_wait_for "the white square" 'e2e_screenshot "$shot"; frame_at $square_left $square_top'
read -r white grey black dark < <(square_counts "$(px 150)" "$(px 200)")
[ "$grey" -eq 0 ] && [ "$black" -eq 0 ] || e2e_fail "square not blank before a press: $white $grey $black"

xdotool mousemove "$(px 230)" "$(px 552)" click 1
# The line is at its darkest from about 4 s to 12 s after the press.
sleep 5
e2e_screenshot "$shot"
read -r white grey black dark < <(square_counts "$(px 150)" "$(px 200)")
echo "after the press: white $white grey $grey black $black darker than the text $dark"
[ "$grey" -gt 300 ] || e2e_fail "no text shown: $white $grey $black"
[ "$dark" -eq 0 ] || e2e_fail "pixels darker than the text in the square: $dark"
overlay_at "$square_left" "$square_top" || e2e_fail "the overlay is not over the square"

if [ "$mode" = managed ]; then
    actions="$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS)"
    echo "$actions" | grep -q _NET_WM_ACTION_CLOSE || e2e_fail "no close button: $actions"
    echo "$actions" | grep -q _NET_WM_ACTION_MINIMIZE || e2e_fail "no minimise button: $actions"
    if echo "$actions" | grep -qE '_NET_WM_ACTION_MAXIMIZE|_NET_WM_ACTION_RESIZE'; then
        e2e_fail "the window can be maximised or resized: $actions"
    fi
    wmctrl -c "Ask the Orvak"
else
    xdotool windowmove "$id" "$(px 500)" "$(px 300)"
    moved_left=$(($(px 500) + $(px 20)))
    moved_top=$(($(px 300) + menu_height + $(px 20)))
    e2e_wait_for "the moved square" 'e2e_screenshot "$shot"; frame_at $moved_left $moved_top'
    e2e_wait_for "the overlay to follow" "overlay_at $moved_left $moved_top"
    sleep 0.3
    e2e_screenshot "$shot"
    read -r white grey black dark < <(square_counts "$(px 500)" $(($(px 300) + menu_height)))
    echo "after the move: white $white grey $grey black $black darker than the text $dark"
    [ "$grey" -gt 300 ] && [ "$dark" -eq 0 ] || e2e_fail "overlay did not follow: $white $grey $black $dark"
fi

if [ "$mode" = managed ]; then
    status=0
    timeout 10 tail --pid="$E2E_PROGRAM_PID" -f /dev/null || e2e_fail "the program did not end"
    wait "$E2E_PROGRAM_PID" || status=$?
    [ "$status" -eq 0 ] || e2e_fail "exit status $status"
    grep -qx '#Window1Position 200,150' "$XDG_CONFIG_HOME/orvak.txt" ||
        e2e_fail "position not saved: $(cat "$XDG_CONFIG_HOME/orvak.txt")"
fi
echo "main road ($mode at scale $scale): ok"
