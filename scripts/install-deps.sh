#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the fuzzers need (skips what is there).
# inkscape and poppler-utils read the charts' EMF and PDF files back in the tests; parallel runs
# the emitted sweep cases and python3 reads the sweep summary back in the tests. The package
# (scripts/package.sh, scripts/check-package.sh) needs dpkg-dev and file for dpkg-shlibdeps,
# lintian, appstream (appstreamcli), desktop-file-utils and man-db. Given package names as
# arguments, installs those instead (scripts/install-windows-deps.sh).
set -euo pipefail
pkgs=("$@")
[ $# -gt 0 ] || pkgs=(cmake g++ make python3 clang clang-format libclang-rt-14-dev googletest libgtest-dev libbenchmark-dev
      qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev fonts-dejavu-core
      xvfb xauth imagemagick inkscape poppler-utils parallel python3
      dpkg-dev file lintian appstream desktop-file-utils man-db)
missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
