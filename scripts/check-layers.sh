#!/usr/bin/env bash
# Fails when a file includes a header from a layer above its own (scripts/layers.py says which
# layers there are). An optional argument names another tree to check.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
exec python3 "$root/scripts/layers.py" "${1:-$root}"
