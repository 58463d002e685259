#!/usr/bin/env bash
# Refreshes the pictures of docs/dialogs.md: the real windows on a virtual X display, captured
# with ImageMagick. Needs a build (build/) with keltra_screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target keltra_screenshots -j2
xvfb-run -a -s "-screen 0 1600x1000x24" env QT_QPA_PLATFORM=xcb build/bin/keltra_screenshots docs/images
