#!/usr/bin/env bash
# Builds Keltra (or, with the argument "ostrum", its classic edition) and starts it in
# build/work, a working folder holding CANADA.CLI and Mtrlkeltra.txt, so F9 runs the default
# case at once.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-keltra}"
case "$program" in
    keltra | ostrum) ;;
    *) echo "usage: scripts/run.sh [keltra|ostrum]" >&2; exit 2 ;;
esac
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target "$program"
mkdir -p build/work
cp -n data/CANADA.CLI data/Mtrlkeltra.txt build/work/ 2>/dev/null || true
cd build/work
exec "../bin/$program"
