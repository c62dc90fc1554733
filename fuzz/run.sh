#!/usr/bin/env bash
# Builds the preferences reader's fuzz target with clang in its own build folder and runs it for a
# bounded time (seconds, default 60). Exits non-zero when the fuzzer finds a crash, a hang or a leak.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="${ORVAK_FUZZ_BUILD:-$root/build-fuzz}"
seconds="${1:-60}"
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

cmake -S "$root" -B "$build" -G "Unix Makefiles" \
    -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$sanitizers" \
    -DORVAK_FUZZ=ON -DORVAK_TESTS=OFF -DORVAK_BENCH=OFF
cmake --build "$build" -j"$(nproc)" --target prefs_reader_fuzz

# New inputs go to a working corpus in the build folder; the seeds in the tree stay as they are.
corpus="$build/prefs_reader_corpus"
mkdir -p "$corpus"
# Every run saves the file with an fsync, which costs nothing in memory: use /dev/shm when we may.
scratch="${TMPDIR:-/tmp}"
if [[ -z "${TMPDIR:-}" && -d /dev/shm && -w /dev/shm ]]; then scratch=/dev/shm; fi
TMPDIR="$scratch" "$build/prefs_reader_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/" "$corpus" "$here/corpus"
