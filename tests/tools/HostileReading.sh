#!/usr/bin/env bash
# keltra-batch's readers of the profile CSV (mould), the sweep table and the sweep's folder
# (summarize) on hostile input: a FIFO or device is refused at once, large files are streamed
# in bounded memory, and a hand-edited sweep.csv cannot lead outside its folder.
#   HostileReading.sh KELTRA-BATCH CASE-FOLDER WORK-FOLDER
set -u
batch="$1" days="$2" work="$3"
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

# expect NAME STATUS STDERR-REGEX MAX-MB COMMAND...: runs COMMAND (20 s at most) and checks its
# exit status, that standard error matches (an empty regex: anything), and that its peak
# memory stays below MAX-MB.
# A small quarantine keeps a sanitizer build's memory close to the program's own.
expect() {
    local name="$1" status="$2" pattern="$3" limit="$4"
    shift 4
    local result got peak
    result=$(ASAN_OPTIONS="quarantine_size_mb=8:${ASAN_OPTIONS:-}" python3 -c '
import resource, subprocess, sys
try:
    r = subprocess.run(sys.argv[1:], stdout=open("out.txt", "w"), stderr=open("err.txt", "w"), timeout=20)
    status = r.returncode
except subprocess.TimeoutExpired:
    status = "timeout"
print(status, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss // 1024)' "$@")
    read -r got peak <<< "$result"
    if [ "$got" != "$status" ]; then
        fail "$name: exit status $got, expected $status"; cat err.txt; return
    fi
    if [ -n "$pattern" ] && ! grep -Eq -- "$pattern" err.txt; then
        fail "$name: standard error does not match '$pattern':"; cat err.txt; return
    fi
    if [ "$peak" -ge "$limit" ]; then
        fail "$name: peak memory $peak MB, more than $limit MB"; return
    fi
    echo "ok   $name ($peak MB)"
}

mkfifo PIPE.csv
head -c 10000000 /dev/zero | tr '\0' '\n' > NEWLINES.csv
head -c 50000000 /dev/zero > ZEROS.csv

# mould: its profile CSV.
expect "mould of a FIFO" 2 "PIPE.csv cannot be opened \(it is not a regular file\)" 100 \
    "$batch" mould PIPE.csv --cell 1 --class sensitive --out M.csv
expect "mould of a device" 2 "/dev/zero cannot be opened \(it is not a regular file\)" 100 \
    "$batch" mould /dev/zero --cell 1 --class sensitive --out M.csv
expect "mould of 10 MB of newlines" 2 "NEWLINES.csv holds no rows of cell 1" 100 \
    "$batch" mould NEWLINES.csv --cell 1 --class sensitive --out M.csv
expect "mould of 50 MB without a line end" 2 \
    "ZEROS.csv line 1: a line longer than 1048576 characters: the rest of the file is not read" 100 \
    "$batch" mould ZEROS.csv --cell 1 --class sensitive --out M.csv
# A cell is a whole number from 1 to 100: 1.9 is not cell 1, 3.3e48 no int.
printf 'time,cell,T,RH\r\n0,1.9,5,80\r\n0,3.3e48,5,80\r\n3600,1,5,80\r\n' > CELLS.csv
expect "mould of odd cell numbers" 0 "CELLS.csv line 2: \"1.9\" is not a cell number \(a whole number from 1 to 100\)" \
    100 "$batch" mould CELLS.csv --cell 1 --class sensitive --out M.csv
grep -q 'CELLS.csv line 3: "3.3e48" is not a cell number' err.txt || fail "mould of odd cell numbers: line 3"
[ "$(wc -l < M.csv)" -eq 2 ] || fail "mould of odd cell numbers: M.csv should hold the header and one row"

# sweep: its parameter table.
sweep=("$batch" sweep "$days/CASE.DAT")
expect "sweep table of a FIFO" 2 "the parameter table .*PIPE.csv cannot be read \(it is not a regular file\)" 100 \
    "${sweep[@]}" PIPE.csv --out out-fifo --climate-dir "$days" --emit --quiet
expect "sweep table of a device" 2 "the parameter table /dev/zero cannot be read \(it is not a regular file\)" 100 \
    "${sweep[@]}" /dev/zero --out out-zero --climate-dir "$days" --emit --quiet
{ echo Stoptime; yes 1000 | head -n 1000000; } > MILLION.csv
expect "sweep table of a million rows" 2 \
    "MILLION.csv line 100002: more than one sweep takes \(100000 cases, 16 MB of values\): split the table" 100 \
    "${sweep[@]}" MILLION.csv --out out-million --climate-dir "$days" --emit --quiet
[ ! -e out-million ] || fail "sweep table of a million rows: the sweep's folder was made"

# summarize: sweep.csv and the cases' result.csv.
mkdir -p sweep/a sweep/b outside
printf 'outcome,reason\r\ncompleted,\r\n' > outside/result.csv
printf 'outcome,reason\r\ncompleted,\r\n' > sweep/b/result.csv
mkfifo sweep/a/result.csv
printf 'row,name,problem\r\n2,a,\r\n3,b,\r\n' > sweep/sweep.csv
expect "summarize with a FIFO for a result" 6 "" 100 "$batch" summarize sweep --quiet
grep -qF 'its result.csv cannot be read (it is not a regular file)' sweep/summary.csv || fail "summarize with a FIFO for a result: the case's reason is not in summary.csv"
rm sweep/summary.csv
printf 'row,name,problem\r\n2,b,\r\n3,../outside,\r\n' > sweep/sweep.csv
expect "summarize of a case outside its folder" 2 \
    "sweep/sweep.csv line 3: a case name consists of letters, digits" 100 "$batch" summarize sweep --quiet
[ ! -e sweep/summary.csv ] || fail "summarize of a case outside its folder: summary.csv was written"
rm sweep/sweep.csv && mkfifo sweep/sweep.csv
expect "summarize of a FIFO" 2 "sweep/sweep.csv cannot be read \(it is not a regular file\)" 100 \
    "$batch" summarize sweep --quiet

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
