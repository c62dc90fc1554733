#!/usr/bin/env bash
# Sets up, builds and runs every test: the plain build, then the sanitizer build, then the fuzzer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
orvak_install_packages
jobs="$(nproc)"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT

orvak_build "$ORVAK_ROOT/build" -DORVAK_BENCH=ON
(cd "$ORVAK_ROOT/build" && ctest --output-on-failure -j "$jobs" --timeout 600) | tee -a "$log"
# One short pass, so the benchmarks keep building and running; their figures are no gate.
"$ORVAK_ROOT/build/bench/draw_bench" --benchmark_min_time=0.01

orvak_build "$ORVAK_ROOT/build-sanitize" -DORVAK_SANITIZE=ON
(cd "$ORVAK_ROOT/build-sanitize" &&
    LSAN_OPTIONS="suppressions=$ORVAK_ROOT/tests/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --output-on-failure -j "$jobs" --timeout 900) | tee -a "$log"

bash "$ORVAK_ROOT/fuzz/run.sh"

# One line for both test runs together.
awk '/tests passed, .* tests failed out of/ {failed += $4; total += $NF}
     END {printf "%d passed, %d failed\n", total - failed, failed}' "$log"
