#!/usr/bin/env bash
# Fails when a C++ file differs from what the root .clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is not installed" >&2; exit 1; }
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
echo "every C++ file is formatted"
