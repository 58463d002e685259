#!/usr/bin/env bash
# Runs the Windows build (scripts/windows.sh) under Wine: the core tests, every end-to-end case
# of tests/data/cases with its six result files compared byte for byte with the reviewed
# references, keltra-climate.exe's conversion of the shipped weather file, and the tools on what
# differs on Windows: drive letters and backslashes, names in the ANSI code page, the read-only
# attribute and Ctrl-C. Headless; Wine's prefix is a fresh temporary folder, removed afterwards.
#   bash scripts/check-windows.sh [BUILD-FOLDER]
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build="${1:-build-windows}"
[[ "$build" = /* ]] || build="$root/$build"
bin="$build/bin"
# Debian's wine64 package keeps its programs in /usr/lib/wine.
wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=" LC_ALL=C.UTF-8
WINEPREFIX=$(mktemp -d /tmp/keltra-wine.XXXXXX)
work=$(mktemp -d /tmp/keltra-windows.XXXXXX)
unset DISPLAY WAYLAND_DISPLAY
failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}
finish() {
    "$wineserver" -k 2> /dev/null
    rm -rf "$WINEPREFIX" "$work"
}
trap finish EXIT
# Z: is the root of the Linux file system under Wine; paths given to the tools are spelled the
# Windows way, with a drive letter and backslashes.
winpath() { local p="Z:$1"; echo "${p//\//\\}"; }
start=$SECONDS

echo "== Wine's first start"
"$wineserver" -p 2> /dev/null # one server for every run below, ended in finish
"$wine" cmd /c exit 0 > /dev/null 2>&1 || true
echo "$((SECONDS - start)) s"

echo "== core tests under Wine"
(cd "$bin" && "$wine" ./core_tests.exe --gtest_brief=1) || fail "core tests"

echo "== keltra-batch.exe on every end-to-end case: the six files as the references"
for case in "$root"/tests/data/cases/*/; do
    name=$(basename "$case")
    [ -f "$case/CASE.DAT" ] && [ -d "$case/expected" ] || continue
    out="$work/cases/$name"
    mkdir -p "$out"
    args=()
    [ -f "$case/args.txt" ] && read -ra args < "$case/args.txt"
    if ! "$wine" "$bin/keltra-batch.exe" run "$(winpath "${case%/}")\\CASE.DAT" --climate-dir "$(winpath "${case%/}")" \
        --out "$(winpath "$out")" --quiet "${args[@]}" 2> "$work/err.txt"; then
        fail "$name: keltra-batch.exe failed: $(cat "$work/err.txt")"
        continue
    fi
    [ "$(ls "$out" | wc -l)" -eq 6 ] || fail "$name: not six result files: $(ls "$out" | tr '\n' ' ')"
    for ref in "$case"/expected/*; do
        cmp -s "$ref" "$out/$(basename "$ref")" || fail "$name: $(basename "$ref") differs from the reference"
    done
    echo "ok   $name"
done

echo "== keltra-climate.exe: CANADA.CLI from its weather file, byte for byte the shipped one"
epw="$root/data/weather/CAN_ON_Ottawa-Macdonald-Cartier.Intl.AP.716280_CWEC2016.epw"
if "$wine" "$bin/keltra-climate.exe" from-epw "$(winpath "$epw")" -o "$(winpath "$work/CANADA.CLI")" \
    --azimuth 180 --tilt 90 --indoor en15026-normal --pressure 0 2> "$work/err.txt" &&
    cmp -s "$work/CANADA.CLI" "$root/data/CANADA.CLI"; then
    echo "ok   CANADA.CLI"
else
    fail "CANADA.CLI differs from a fresh conversion: $(cat "$work/err.txt")"
fi

echo "== names in the ANSI code page (1252): a folder and a data file with a-umlaut and the euro sign"
days="$root/tests/data/cases/default-days"
intl="$work/Wänd €"
mkdir -p "$intl" && cp "$days/CASE.DAT" "$intl/Wänd.DAT" && cp "$days/DAYS.CLI" "$intl/"
if "$wine" "$bin/keltra-batch.exe" run "$(winpath "$intl")\\Wänd.DAT" --climate-dir "$(winpath "$intl")" \
    --out "$(winpath "$intl/Ergebnisse €")" --quiet 2> "$work/err.txt"; then
    for ref in "$days"/expected/*; do
        cmp -s "$ref" "$intl/Ergebnisse €/$(basename "$ref")" || fail "non-ASCII names: $(basename "$ref") differs"
    done
    echo "ok   non-ASCII names"
else
    fail "non-ASCII names: $(cat "$work/err.txt")"
fi

echo "== the read-only attribute refuses a save"
cd "$work" || exit 1
cp "$days/CASE.DAT" LOCKED.DAT && chmod 0444 LOCKED.DAT # Wine shows a file without write bits as read-only
got=0 && "$wine" "$bin/keltra-batch.exe" convert "$(winpath "$days")\\CASE.DAT" LOCKED.DAT --edition keltra \
    2> err.txt || got=$?
if [ "$got" -eq 1 ] && grep -q "LOCKED.DAT could not be written (it is write-protected)" err.txt &&
    cmp -s LOCKED.DAT "$days/CASE.DAT"; then
    echo "ok   read-only"
else
    fail "read-only: exit status $got: $(cat err.txt)"
fi

echo "== Ctrl-C (a console control event) stops a run after its step, with the final print-out"
cp "$days/CASE.DAT" "$days/DAYS.CLI" . && cp "$root/data/CANADA.CLI" .
sed '3s/.*/CANADA.CLI\r/; 5s/.*/ 3.15360000000000E+0007\r/; 10s/.*/100\r/' CASE.DAT > YEAR.DAT
"$wine" "$bin/keltra-batch.exe" run YEAR.DAT --climate-dir . --out stopped --quiet 2> err.txt &
pid=$!
for _ in $(seq 1 100); do [ -s stopped/DAYS.BND ] && break; sleep 0.1; done
kill -INT "$pid" # Wine turns SIGINT into CTRL_C_EVENT for the console's processes
got=0 && wait "$pid" || got=$?
if [ "$got" -eq 130 ]; then
    n_rh=$(wc -l < stopped/DAYS.RH) n_bnd=$(wc -l < stopped/DAYS.BND)
    [ "$n_rh" -eq "$n_bnd" ] && [ "$n_bnd" -gt 0 ] || fail "Ctrl-C: the files end at different print-outs"
    tail -c 2 stopped/DAYS.BND | od -An -c | grep -q '\\r *\\n' || fail "Ctrl-C: DAYS.BND does not end on a whole line"
    echo "ok   Ctrl-C"
else
    fail "Ctrl-C: exit status $got, expected 130: $(cat err.txt)"
fi
ls -a "$work" "$work/stopped" | grep -q '\.ksave' && fail "temporary files were left behind"

echo "== the Windows checks took $((SECONDS - start)) s"
[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
