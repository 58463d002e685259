#!/usr/bin/env bash
# Builds the Debian package build-package/keltra_<version>_<arch>.deb with CPack from a Release
# build: the programs, their data, manual pages and desktop metadata (cmake/Packaging.cmake).
# The package's dependencies come from the binaries (dpkg-shlibdeps). Prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The manual pages' date and the archive's time stamps follow the last commit.
SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}"
export SOURCE_DATE_EPOCH
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Debian's hardening flags (fortified functions, stack protector, full RELRO), without its -g
# and -O2: the Release build's -O3 stays.
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1" | tr ' ' '\n' | grep -vx -e -g -e -O2 | xargs; }
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DKELTRA_GUI=ON -DKELTRA_TESTS=OFF -DKELTRA_BENCH=OFF "${launcher[@]}" \
    -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" >/dev/null
cmake --build build-package -j"${KELTRA_JOBS:-$(nproc)}"
rm -f build-package/keltra_*.deb
(cd build-package && umask 022 && cpack -G DEB >/dev/null)
ls build-package/keltra_*.deb
