#!/usr/bin/env bash
# Plants each kind of upward include in a copy of the tree and expects the layer check to refuse
# it, naming the file; the unchanged copy must pass.
set -uo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$repo/src" "$repo/tools" "$work/"
check() { bash "$repo/scripts/check-layers.sh" "$work" 2>&1; }
out=$(check) || { echo "the unchanged tree fails: $out"; exit 1; }
failures=0
plant() { # FILE LINE
    local file="$work/$1" saved
    saved=$(cat "$file")
    printf '%s\n%s\n' "$2" "$saved" >"$file"
    if out=$(check); then
        echo "not refused: '$2' in $1"
        failures=$((failures + 1))
    elif ! grep -q "$1:1:" <<<"$out"; then
        echo "refused without naming $1: $out"
        failures=$((failures + 1))
    fi
    printf '%s\n' "$saved" >"$file"
}
plant src/core/engine/RunLoop.cpp '#include "../app/RunCommand.h"'
plant src/core/engine/Mesh.h '#include <core/app/CaseRun.h>'
plant src/core/model/DataFile.cpp '#include "core/dialogs/LayerTable.h"'
plant src/core/text/LineReader.cpp '#include <qstring.h>'
plant src/core/app/CaseRun.cpp '#include <QWidget>'
plant src/classic/core/LayerGrid.cpp '#include <QtCore/QString>'
plant src/classic/core/LayerGrid.h '#include "gui/app/MainWindow.h"'
plant tools/batch/Console.cpp '#include "gui/app/MainWindow.h"'
plant tools/batch/Sweep.cpp '#include <QString>'
plant src/gui/app/MainWindow.cpp '#include "classic/gui/OstrumMainWindow.h"'
plant src/core/app/CaseRun.cpp '#include "tools/batch/Console.h"'
plant src/core/session/SafeSave.cpp '#include <unistd.h>'
out=$(check) || { echo "the restored tree fails: $out"; exit 1; }
[ "$failures" -eq 0 ] && echo "every planted include was refused"
exit "$failures"
