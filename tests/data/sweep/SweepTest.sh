#!/usr/bin/env bash
# The sweep end to end: three cases and a bad row in one process; the same cases emitted and
# run with GNU parallel, then summarised; each case against a single `keltra-batch run`.
#   SweepTest.sh KELTRA-BATCH DATA-DIR CLIMATE-DIR WORK-DIR
set -euo pipefail
batch=$1 data=$2 climate=$3 work=$4
rm -rf "$work" && mkdir -p "$work" && cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
cases=(thin thick open)
outputs=(DAT MOI TEM TE2 RH GIA BND)

# In one process: the bad row fails alone, the exit status says some cases failed.
status=0
"$batch" sweep "$data/TEMPLATE.DAT" "$data/params.csv" --out inproc --climate-dir "$climate" --jobs 2 --quiet \
    --profiles profiles.csv || status=$?
[ "$status" -eq 6 ] || fail "sweep ended with $status, expected 6"
[ ! -e inproc/bad ] || fail "the bad row left a folder"

# Each case equals a single run of its data file, byte for byte, its cell profiles included.
for c in "${cases[@]}"; do
    "$batch" run "inproc/$c/$c.DAT" --climate-dir "$climate" --out "single/$c" --profiles "single/$c/profiles.csv" \
        2> "single-$c.txt"
    for e in "${outputs[@]:1}"; do
        cmp "inproc/$c/$c.$e" "single/$c/$c.$e" || fail "$c.$e differs from the single run"
    done
    cmp "inproc/$c/profiles.csv" "single/$c/profiles.csv" || fail "$c's profiles differ from the single run"
done
status=0
"$batch" sweep "$data/TEMPLATE.DAT" "$data/params.csv" --out elsewhere --climate-dir "$climate" --profiles ../p.csv \
    2> elsewhere.txt || status=$?
[ "$status" -eq 2 ] && grep -q "names a file in each case folder" elsewhere.txt || fail "--profiles with a folder"

# Emitted, run by GNU parallel, summarised: the same files and the same summary.
"$batch" sweep "$data/TEMPLATE.DAT" "$data/params.csv" --out emitted --climate-dir "$climate" --emit --quiet \
    --profiles profiles.csv
[ "$(wc -l < emitted/cases.txt)" -eq 3 ] || fail "cases.txt should hold three command lines"
[ ! -e emitted/thin/thin.MOI ] || fail "--emit ran a case"
parallel --will-cite -j2 < emitted/cases.txt
status=0
"$batch" summarize emitted --quiet || status=$?
[ "$status" -eq 6 ] || fail "summarize ended with $status, expected 6"
for c in "${cases[@]}"; do
    for e in "${outputs[@]}"; do
        cmp "inproc/$c/$c.$e" "emitted/$c/$c.$e" || fail "$c.$e differs between the sweep and its emitted run"
    done
    cmp "inproc/$c/profiles.csv" "emitted/$c/profiles.csv" || fail "$c's profiles differ in the emitted run"
done

# The summary read with Python's csv module: its columns, the known case, both paths alike.
python3 - inproc/summary.csv emitted/summary.csv single-thin.txt <<'PY'
import csv, re, sys
def rows(path):
    with open(path, newline='') as f:
        return list(csv.DictReader(f))
inproc, emitted = rows(sys.argv[1]), rows(sys.argv[2])
expected = ['row', 'name', 'layer1.Length', 'layer1.Cells', 'layer1.Dv', 'outcome', 'reason', 'solver', 'steps',
            'simulated_time_s', 'max_rh_pct', 'max_rh_time_s', 'max_rh_position_m', 'max_rh_layer',
            'w_layer1_kg_m3', 'max_w_layer1_kg_m3', 'max_rh_layer1_pct', 'wet_hours_layer1_h',
            'water_start_kg_m2', 'water_max_kg_m2', 'water_end_kg_m2', 'wall_time_s']
with open(sys.argv[1], newline='') as f:
    assert next(csv.reader(f)) == expected, 'summary columns'
assert [r['name'] for r in inproc] == ['thin', 'bad', 'thick', 'open'], [r['name'] for r in inproc]
bad = inproc[1]
assert bad['row'] == '3' and bad['layer1.Dv'] == '1e-5,2', bad
assert bad['outcome'] == 'refused' and bad['reason'] == 'column layer1.Dv: not a finite number: 1e-5,2', bad
thin = inproc[0]
steps = re.search(r'done, (\d+) steps', open(sys.argv[3]).read()).group(1)
assert thin['outcome'] == 'completed' and thin['reason'] == '', thin
assert thin['steps'] == steps, (thin['steps'], steps)
assert float(thin['simulated_time_s']) == 864000.0
assert 1 < float(thin['max_rh_pct']) <= 100 and thin['max_rh_layer'] == '1'
assert 0 <= float(thin['max_rh_position_m']) <= 0.05 and 0 <= float(thin['max_rh_time_s']) <= 864000
assert 0 < float(thin['w_layer1_kg_m3']) < 1000 and float(thin['wall_time_s']) >= 0
for a, b in zip(inproc, emitted):
    a.pop('wall_time_s'); b.pop('wall_time_s')
    assert a == b, (a, b)
PY
echo "sweep: in-process, single runs and emitted cases agree"
