#!/usr/bin/env bash
# Building and checking a study without the windows: materials by name from the list, warnings
# of values in another unit, a data file changed with `set` and read with `show`.
#   StudyTools.sh KELTRA-BATCH CASE-DIR WORK-DIR   (CASE-DIR: CASE.DAT and its climate file)
set -euo pipefail
batch=$1 days=$2 work=$3
rm -rf "$work" && mkdir -p "$work" && cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
cp "$days/CASE.DAT" "$days/DAYS.CLI" .
printf 'Clay brick 1800 2.7 95 4 180 0.6 1.8\r\nTest wool 20 16 75 2 8 0.03125 0.0625\r\n' > materials.txt
listed='Test wool 20 16 75 2 8 0.03125 0.0625'

# A material by name equals the same properties set by hand: byte for byte the same results.
printf 'name,layer1.Material,layer1.MaterialName,layer1.Dv,layer1.Phi,layer1.W1,layer1.W2,layer1.Lambda,layer1.Capacity\r\n' > params.csv
printf 'listed,Test wool 20,,,,,,,\r\n' >> params.csv
printf 'byhand,,%s,1.6e-5,75,2,8,0.03125,62500\r\n' "$listed" >> params.csv
printf 'renamed,,Test wool 20,,,,,,\r\n' >> params.csv
status=0
"$batch" sweep CASE.DAT params.csv --out study --climate-dir . --materials materials.txt --jobs 2 --quiet || status=$?
[ "$status" -eq 6 ] || fail "sweep ended with $status, expected 6 (the renamed case is warned of)"
for e in MOI TEM TE2 RH GIA BND; do
    cmp "study/listed/listed.$e" "study/byhand/byhand.$e" || fail "layer1.Material and by hand differ in .$e"
done
cmp <(tail -n +2 study/listed/listed.DAT) <(tail -n +2 study/byhand/byhand.DAT) || fail "the data files differ"
if cmp -s study/listed/listed.MOI study/renamed/renamed.MOI; then fail "renaming alone changed nothing"; fi

python3 - study/summary.csv <<'PY'
import csv, sys
rows = {r['name']: r for r in csv.DictReader(open(sys.argv[1], newline=''))}
for name in ('listed', 'byhand'):
    assert rows[name]['outcome'] == 'completed' and rows[name]['reason'] == '', rows[name]
renamed = rows['renamed']
assert renamed['outcome'] == 'completed', renamed
assert renamed['reason'].startswith('layer1.MaterialName names the list\'s material Test wool 20'), renamed
assert 'layer1.Material sets them from the list' in renamed['reason'], renamed
PY

# Values in another unit: warned of by check, run and a sweep case, with the unit; all still run.
"$batch" set CASE.DAT layer1.Length=150 -o THICK.DAT 2> set.txt
grep -q 'warning: Layer 1: Length 150 m is thicker than 1 m; Length is in m, not mm.' set.txt || fail "set: $(cat set.txt)"
"$batch" check THICK.DAT --climate-dir . 2> check.txt
grep -q '^THICK.DAT: Layer 1: Length 150 m is thicker than 1 m' check.txt || fail "check: $(cat check.txt)"
grep -q '^THICK.DAT: ok' check.txt || fail "check refused a doubtful case"
printf 'name,layer1.Dv\r\nmm2,0.00027\r\n' > units.csv
"$batch" sweep CASE.DAT units.csv --out units --climate-dir . --quiet || true
python3 - units/summary.csv <<'PY'
import csv, sys
row = next(csv.DictReader(open(sys.argv[1], newline='')))
assert row['outcome'] == 'completed', row
assert row['reason'] == 'Layer 1: Dv 0.00027 m²/s is above 3e-5 m²/s (still air: about 2.7e-5); Dv is in m²/s, not mm²/s.', row
PY

"$batch" run THICK.DAT --climate-dir . --out thick --quiet --record thick.csv 2> run.txt || true
grep -q '^THICK.DAT: Layer 1: Length 150 m is thicker than 1 m' run.txt || fail "run: $(cat run.txt)"
python3 - thick.csv <<'PY'
import csv, sys
row = next(csv.DictReader(open(sys.argv[1], newline='')))
assert row['reason'].endswith('step. Layer 1: Length 150 m is thicker than 1 m; Length is in m, not mm.'), row
PY

# set and show: what show prints, set takes back to the same file; the material by name.
mapfile -t fields < <("$batch" show THICK.DAT | sed 's/  \[[^]]*\]$//')
"$batch" set CASE.DAT "${fields[@]}" -o AGAIN.DAT 2> /dev/null
cmp THICK.DAT AGAIN.DAT || fail "show and set do not round-trip"
"$batch" show CASE.DAT | grep -qx 'layer1.Dv=1.83e-05  \[m2/s\]' || fail "show lacks the unit of Dv"
"$batch" set CASE.DAT 'layer1.Material=Test wool 20' --materials materials.txt -o WOOL.DAT
cmp <(tail -n +2 WOOL.DAT) <(tail -n +2 study/listed/listed.DAT) || fail "set layer1.Material differs from the sweep's"
cp CASE.DAT SAME.DAT
"$batch" set SAME.DAT Stoptime=172800
"$batch" show SAME.DAT | grep -qx 'Stoptime=172800  \[s\]' || fail "set did not change the file in place"
status=0
"$batch" set CASE.DAT layer1.Lenght=0.2 -o TYPO.DAT 2> typo.txt || status=$?
[ "$status" -eq 2 ] && [ ! -e TYPO.DAT ] || fail "an unknown key was not refused"
grep -q 'did you mean layer1.Length?' typo.txt || fail "no suggestion: $(cat typo.txt)"
status=0
"$batch" set CASE.DAT Stoptime=1 -o DAYS.CLI 2> over.txt || status=$?
[ "$status" -eq 2 ] && grep -q 'is the climate file' over.txt || fail "set wrote over the climate file"
# Progress for a log (standard error is a file here): a line per finished case.
"$batch" sweep CASE.DAT units.csv --out logged --climate-dir . 2> log.txt || true
grep -qx '\[1/1 [0-9]*:[0-9][0-9]\] mm2 completed: Layer 1: Dv 0.00027 .*' log.txt || fail "no line per case: $(cat log.txt)"
"$batch" sweep CASE.DAT units.csv --out logged --climate-dir . --quiet --progress=lines 2> log.txt || true
grep -q '^\[1/1 ' log.txt || fail "--progress=lines printed no line"

echo "study tools: materials by name, unit warnings, set and show agree"
