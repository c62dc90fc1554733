#!/usr/bin/env bash
# Start-up time to the main window's map and peak memory, side by side with xmessage, then the CPU
# time of an idle minute and of one whole fade cycle. Prints figures; asserts nothing.
# Usage: bench/startup.sh BUILD_DIR   (a build configured with -DORVAK_BENCH=ON)
set -euo pipefail
build="$(cd "$1" && pwd)"
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/x11_session.sh"
e2e_start_x
export XDG_CONFIG_HOME="$E2E_TMP/config"
mkdir -p "$XDG_CONFIG_HOME"
runs=${ORVAK_BENCH_RUNS:-9}

median_of() {
    sort -n | awk '{v[NR]=$1} END{print v[int((NR+1)/2)]}'
}

measure() {
    local title="$1"
    shift
    local times=() memory=()
    for _ in $(seq $runs); do
        read -r ms _ _ _ mb _ < <("$build/bench/map_timer" "$title" "$@")
        times+=("$ms")
        memory+=("$mb")
    done
    printf '%-10s start-up median %6s ms, peak resident median %6s MB\n' "$(basename "$1")" \
        "$(printf '%s\n' "${times[@]}" | median_of)" "$(printf '%s\n' "${memory[@]}" | median_of)"
}

measure "Ask the Orvak" "$build/orvak"
command -v xmessage >/dev/null && measure "bench" xmessage -title bench "Ask the Orvak"
command -v xcowsay >/dev/null && measure "xcowsay" xcowsay --time=5 "Ask the Orvak"

cpu_seconds() {
    awk '{printf "%.2f\n", ($14 + $15) / '"$(getconf CLK_TCK)"'}' "/proc/$1/stat"
}

e2e_start_program "$build/orvak"
e2e_window_id "Ask the Orvak" >/dev/null
sleep 2
before="$(cpu_seconds "$E2E_PROGRAM_PID")"
sleep 30
idle="$(awk -v a="$before" -v b="$(cpu_seconds "$E2E_PROGRAM_PID")" 'BEGIN{printf "%.2f", b - a}')"
echo "idle: $idle s of CPU in 30 s"

read -r left top _ height < <(e2e_geometry "$(e2e_window_id "Ask the Orvak")")
# The Advice button, in the content area below the menu bar. Lines differ in length, so several
# cycles are measured.
cycles=()
for _ in 1 2 3 4 5; do
    before="$(cpu_seconds "$E2E_PROGRAM_PID")"
    xdotool mousemove $((left + 80)) $((top + height - 30)) click 1
    sleep 16.5
    cycles+=("$(awk -v a="$before" -v b="$(cpu_seconds "$E2E_PROGRAM_PID")" 'BEGIN{printf "%.2f", b - a}')")
done
echo "one fade cycle: $(printf '%s\n' "${cycles[@]}" | median_of) s of CPU (median of ${cycles[*]})"
