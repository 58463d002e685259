#!/usr/bin/env bash
# Builds the fuzzers of the data-file, climate-file, material-list and EPW readers and of the
# profile CSV, result-file and sweep-table readers with clang in build-fuzz, and runs each for
# SECONDS seconds from the seed corpus in tests/data/fuzz/. A crashing input is left as
# build-fuzz/fuzz-<reader>/crash-*; copy it into tests/data/fuzz/<reader>/ as a regression case.
# Usage: scripts/fuzz.sh SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
root="$PWD"
cmake -S . -B build-fuzz -DKELTRA_FUZZ=ON -DKELTRA_GUI=OFF -DKELTRA_BENCH=OFF \
      -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz -j"$(nproc)" --target fuzz_datafile fuzz_climatefile fuzz_materiallist fuzz_epw \
    fuzz_profilecsv fuzz_resultfile fuzz_sweeptable
for reader in datafile climatefile materiallist epw profilecsv resultfile sweeptable; do
    work="build-fuzz/fuzz-$reader"
    mkdir -p "$work/corpus"
    echo "== fuzzing the $reader reader for $seconds s"
    # Run in an empty folder: the data-file reader looks for the climate file it names. The
    # fuzzer's running commentary goes to fuzz.log; its end (stats, or the crash) is shown.
    status=0
    (cd "$work" && UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$root/build-fuzz/bin/fuzz_$reader" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -print_final_stats=1 corpus "$root/tests/data/fuzz/$reader" > fuzz.log 2>&1) || status=$?
    tail -n 40 "$work/fuzz.log"
    [ "$status" -eq 0 ] || { echo "fuzz_$reader failed (status $status): see $work/fuzz.log" >&2; exit "$status"; }
done
