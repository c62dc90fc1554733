#!/usr/bin/env bash
# The program beside plain-Qt floors on Xvfb, without and with a compositing manager: start-up to
# the main window's map and peak resident memory against a bare window (floor_startup), and the CPU
# time of one whole fade cycle against a window doing the same visible work (floor_fade). The runs
# alternate between the two; prints medians and ratios, asserts nothing.
# Usage: bench/startup.sh BUILD_DIR [plain|composited]   (a build configured with -DORVAK_BENCH=ON)
# ORVAK_BENCH_RUNS sets the number of runs of each (default 9).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "$1" && pwd)"
if [ $# -lt 2 ]; then
    for mode in plain composited; do bash "${BASH_SOURCE[0]}" "$build" "$mode"; done
    exit 0
fi
mode="$2"
runs=${ORVAK_BENCH_RUNS:-9}
source "$here/../tests/e2e/x11_session.sh"
e2e_start_x
[ "$mode" = composited ] && e2e_start_compositor
export XDG_CONFIG_HOME="$E2E_TMP/config" XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -p "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
echo "== $mode, $runs runs each"

median() {
    sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'
}

# report WHAT UNIT OURS FLOOR: the medians of two lists of figures and their ratio.
report() {
    local ours floor
    ours="$(tr ' ' '\n' <<<"$3" | median)"
    floor="$(tr ' ' '\n' <<<"$4" | median)"
    awk -v w="$1" -v u="$2" -v a="$ours" -v b="$floor" \
        'BEGIN {printf "%-22s orvak %8.3f %s, floor %8.3f %s, ratio %.2f, difference %+.3f %s\n", w, a, u, b, u, a / b, a - b, u}'
}

map_ms=() map_mb=() floor_ms=() floor_mb=()
for _ in $(seq "$runs"); do
    read -r ms _ _ _ mb _ < <("$build/bench/map_timer" "Ask the Orvak" "$build/orvak")
    map_ms+=("$ms") map_mb+=("$mb")
    read -r ms _ _ _ mb _ < <("$build/bench/map_timer" "Floor window" "$build/bench/floor_startup")
    floor_ms+=("$ms") floor_mb+=("$mb")
done
report "start-up to map" ms "${map_ms[*]}" "${floor_ms[*]}"
report "peak resident" MB "${map_mb[*]}" "${floor_mb[*]}"

# The CPU time of all the process's threads, to the microsecond (the clock ticks of
# /proc/PID/stat are too coarse for a tenth of a second).
cpu_seconds() {
    awk '/se.sum_exec_runtime/ {ms += $3} END {printf "%.4f\n", ms / 1000}' /proc/"$1"/task/*/sched
}

# cycle_cpu PID X Y SECONDS: the CPU time the process spends from a click at X, Y until SECONDS
# later.
cycle_cpu() {
    local before
    before="$(cpu_seconds "$1")"
    xdotool mousemove "$2" "$3" click 1
    sleep "$4"
    awk -v a="$before" -v b="$(cpu_seconds "$1")" 'BEGIN {printf "%.4f", b - a}'
}

# The floor shows the program's advice lines in turn, as the program's Advice button draws them.
mapfile -t lines < <(python3 - "$here/../src/app/window1_lines.cpp" <<'PY'
import re, sys
text = open(sys.argv[1]).read()
rows = text[text.index("kAdviceRows"):]
rows = "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', rows[:rows.index(";")]))
print("\n".join(rows.split("\\r")))
PY
)
e2e_start_program "$build/orvak"
read -r left top _ height < <(e2e_geometry "$(e2e_window_id "Ask the Orvak")")
orvak_pid="$E2E_PROGRAM_PID"
"$build/bench/floor_fade" "${lines[@]}" >/dev/null 2>&1 &
floor_pid=$!
E2E_PIDS+=("$floor_pid")
read -r floor_left floor_top _ _ < <(e2e_geometry "$(e2e_window_id "Floor fade")")
sleep 2

ours=() floor=()
for _ in $(seq "$runs"); do
    # The Advice button, in the content area below the menu bar; 159 ticks and the 8 s hold.
    ours+=("$(cycle_cpu "$orvak_pid" $((left + 80)) $((top + height - 30)) 16.5)")
    floor+=("$(cycle_cpu "$floor_pid" $((floor_left + 150)) $((floor_top + 150)) 8.5)")
done
echo "fade cycles: orvak ${ours[*]}; floor ${floor[*]}"
report "one fade cycle" "s CPU" "${ours[*]}" "${floor[*]}"
