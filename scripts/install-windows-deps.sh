#!/usr/bin/env bash
# Installs the Debian 12 packages of the Windows build and its checks: the MinGW-w64
# cross-compiler (POSIX thread model, for std::thread), GoogleTest's sources and Wine.
set -euo pipefail
pkgs=(g++-mingw-w64-x86-64-posix googletest wine64 cmake)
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
