#!/usr/bin/env bash
# Builds Keltra and starts it in build/work, a working folder holding CANADA.CLI and
# Mtrlkeltra.txt, so F9 runs the default case at once.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target keltra
mkdir -p build/work
cp -n data/CANADA.CLI data/Mtrlkeltra.txt build/work/ 2>/dev/null || true
cd build/work
exec ../bin/keltra
