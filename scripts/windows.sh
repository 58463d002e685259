#!/usr/bin/env bash
# Builds the core, keltra-batch.exe, keltra-climate.exe and the core tests for 64-bit Windows
# with Debian's MinGW-w64 cross-compiler, into build-windows/bin (no Qt: the desktop programs
# are built on Windows itself, see README). The programs are linked statically and need no DLL.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-windows-deps.sh
launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DKELTRA_GUI=OFF -DKELTRA_BENCH=OFF -DKELTRA_GTEST_SOURCE_DIR=/usr/src/googletest "${launcher[@]}"
cmake --build build-windows -j"${KELTRA_JOBS:-$(nproc)}" --target keltra_core keltra-batch keltra-climate core_tests
ls -l build-windows/bin/*.exe
