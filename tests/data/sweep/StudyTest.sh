#!/usr/bin/env bash
# A small study end to end: a damp and a dry two-layer wall, printed out hourly, swept with
# per-layer statistics, the mould index at an interface and a position, and the cell profiles.
# The summary is read with Python's csv module; each mould index equals `keltra-batch mould` on
# the profiles of the same run.
#   StudyTest.sh KELTRA-BATCH DATA-DIR CLIMATE-DIR WORK-DIR
set -euo pipefail
batch=$1 data=$2 climate=$3 work=$4
rm -rf "$work" && mkdir -p "$work" && cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

"$batch" sweep "$data/TEMPLATE.DAT" "$data/study.csv" --out study --climate-dir "$climate" --quiet \
    --profiles profiles.csv --series series.csv \
    --mould interface=1,class=very-sensitive --mould x=0.11,class=sensitive,decline=0.5

# Emitted, run one by one and summarised: the same summary, the options passed on.
"$batch" sweep "$data/TEMPLATE.DAT" "$data/study.csv" --out emitted --climate-dir "$climate" --quiet --emit \
    --profiles profiles.csv --series series.csv \
    --mould interface=1,class=very-sensitive --mould x=0.11,class=sensitive,decline=0.5
bash emitted/cases.txt
"$batch" summarize emitted --quiet
cmp study/damp/series.csv emitted/damp/series.csv || fail "the emitted case's series differs"
python3 - study/summary.csv emitted/summary.csv <<'PY'
import csv, sys
tables = []
for path in sys.argv[1:]:
    with open(path, newline='') as f:
        rows = list(csv.DictReader(f))
    for r in rows:
        r.pop('wall_time_s')
    tables.append(rows)
assert tables[0] == tables[1], tables
assert 'mould_x0.11_sensitive_max_index' in tables[0][0]
PY

# The mould index of each place from the profile file, by `mould`: its largest M (4 decimals).
for c in damp dry; do
    "$batch" mould "study/$c/profiles.csv" --cell 5 --class very-sensitive --out "$c-out.csv" > /dev/null
    "$batch" mould "study/$c/profiles.csv" --cell 6 --class very-sensitive --out "$c-in.csv" > /dev/null
    "$batch" mould "study/$c/profiles.csv" --x 0.11 --class sensitive --decline 0.5 --out "$c-x.csv" > "$c-x.txt"
done

python3 - study/summary.csv <<'PY'
import csv, sys
with open(sys.argv[1], newline='') as f:
    rows = {r['name']: r for r in csv.DictReader(f)}
damp, dry = rows['damp'], rows['dry']
for r in (damp, dry):
    assert r['outcome'] == 'completed' and r['reason'] == '', r
    for j in (1, 2):
        assert 0 <= float(r[f'max_rh_layer{j}_pct']) <= 100, r
        assert float(r[f'max_w_layer{j}_kg_m3']) >= float(r[f'w_layer{j}_kg_m3']), r
        assert 0 <= float(r[f'wet_hours_layer{j}_h']) <= 240, r
    assert float(r['water_max_kg_m2']) >= max(float(r['water_start_kg_m2']), float(r['water_end_kg_m2'])), r
# The damp board starts at 95 % RH and stays wet at about 15 C the whole ten days; the dry wall
# never reaches 80 %.
assert abs(float(damp['max_rh_layer2_pct']) - 95) < 0.01 and float(damp['wet_hours_layer2_h']) == 240, damp
assert float(dry['wet_hours_layer1_h']) == 0 and float(dry['wet_hours_layer2_h']) == 0, dry
# Water at the start: 0.9 kg/m3 over 0.1 m and 140 kg/m3 over 0.05 m.
assert abs(float(damp['water_start_kg_m2']) - 7.09) < 1e-12 and float(dry['water_start_kg_m2']) == 0
assert damp['mould_interface1_out_very_sensitive_cell'] == '5'
assert damp['mould_interface1_in_very_sensitive_cell'] == '6'
assert damp['mould_x0.11_sensitive_cell'] == '6'
assert float(damp['mould_interface1_in_very_sensitive_max_index']) > 0.3, damp

def largest(path):
    with open(path, newline='') as f:
        return max((float(r['M [-]']), -float(r['time [s]'])) for r in csv.DictReader(f))
for name, r in rows.items():
    for place, file in (('interface1_out_very_sensitive', 'out'), ('interface1_in_very_sensitive', 'in'),
                        ('x0.11_sensitive', 'x')):
        m, when = largest(f'{name}-{file}.csv')
        index = float(r[f'mould_{place}_max_index'])
        assert f'{index:.4f}' == f'{m:.4f}', (name, place, index, m)
        if m > 0:
            assert float(r[f'mould_{place}_max_time_s']) == -when, (name, place, r[f'mould_{place}_max_time_s'], when)
PY
# The boundary series at full precision against BND's four decimals, in a sweep and in a run
# with air flow: one row per print-out, the same means; the pressure difference is q times R.
airflow=$(dirname "$climate")/airflow-layers
"$batch" run "$airflow/CASE.DAT" --climate-dir "$airflow" --out wind --series wind/series.csv --quiet
cmp wind/WALL.BND "$airflow/expected/WALL.BND" || fail "--series changed BND"
python3 - study/damp/series.csv study/damp/damp.BND wind/series.csv wind/WALL.BND <<'PY'
import csv, sys
header = ['time [s]', 'print', 'T outdoor [C]', 'T indoor [C]', 'v outdoor [kg/m3]', 'v indoor [kg/m3]',
          'dP [Pa]', 'q [m3/(m2 s)]', 'Qc [W/m2]', 'Qa [W/m2]', 'Q [W/m2]', 'I outdoor [W/m2]']
for series, bnd in ((sys.argv[1], sys.argv[2]), (sys.argv[3], sys.argv[4])):
    with open(series, newline='') as f:
        rows = list(csv.reader(f))
    assert rows[0] == header, rows[0]
    with open(bnd) as f:
        lines = [[float(v) for v in line.split(',')] for line in f if line.strip()]
    assert len(rows) - 1 == len(lines), (series, len(rows), len(lines))
    flows = []
    for row, line in zip(rows[1:], lines):
        v = [float(x) for x in row]
        assert v[1] == line[0], (row, line)
        for col, at in ((2, 1), (3, 3), (4, 5), (5, 7), (11, 9), (7, 11)):
            assert abs(round(v[col], 4) - line[at]) <= 1e-4 + 1e-12, (series, header[col], v[col], line[at])
        assert abs(v[8] + v[9] - v[10]) < 1e-9, row
        if v[7] != 0:
            flows.append(v[6] / v[7])
    if flows:  # one resistance for the whole run
        assert max(flows) - min(flows) <= 1e-9 * abs(flows[0]), (min(flows), max(flows))
PY
grep -q "cell 6 " damp-x.txt || fail "mould --x 0.11 chose another cell: $(cat damp-x.txt)"

# Print-outs a day apart: the index is computed, with the warning `mould` gives.
"$batch" run "$data/TEMPLATE.DAT" --climate-dir "$climate" --out daily --mould cell=1,class=sensitive \
    --record daily.csv 2> daily.txt
grep -q "The print interval is longer than one hour" daily.txt || fail "no warning for daily print-outs"
# A place the wall does not have refuses the case before anything is written.
status=0
"$batch" run "$data/TEMPLATE.DAT" --climate-dir "$climate" --out nowhere --mould interface=1,class=sensitive \
    2> nowhere.txt || status=$?
[ "$status" -eq 2 ] && [ ! -e nowhere ] || fail "a missing interface ran the case ($status)"
grep -q "no interface 1 with a cell on each side" nowhere.txt || fail "$(cat nowhere.txt)"
echo "study: per-layer statistics and mould indices as mould computes them"
