#!/usr/bin/env bash
# Installs the Debian 12 packages of the Windows build and its checks: the MinGW-w64
# cross-compiler (POSIX thread model, for std::thread), GoogleTest's sources and Wine.
set -euo pipefail
exec bash "$(dirname "$0")/install-deps.sh" g++-mingw-w64-x86-64-posix googletest wine64 cmake
