#!/usr/bin/env bash
# Sets up, builds and runs every test: the plain build, then the sanitizer build, then the fuzzer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
orvak_install_packages
jobs="$(nproc)"

orvak_build "$ORVAK_ROOT/build"
(cd "$ORVAK_ROOT/build" && ctest --output-on-failure -j "$jobs" --timeout 600)

orvak_build "$ORVAK_ROOT/build-sanitize" -DORVAK_SANITIZE=ON
(cd "$ORVAK_ROOT/build-sanitize" &&
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --output-on-failure -j "$jobs" --timeout 900 -LE nosanitize)

if [ -x "$ORVAK_ROOT/fuzz/run.sh" ]; then "$ORVAK_ROOT/fuzz/run.sh"; fi
