#!/usr/bin/env bash
# keltra-batch and keltra-climate on hostile input and file-system faults: every case ends
# within its time limit with its documented exit status, overwrites nothing it must not and
# prints no raw control character.
#   HostileInput.sh KELTRA-BATCH KELTRA-CLIMATE CASE-FOLDER WEATHER.epw WORK-FOLDER
set -u
batch="$1" climate="$2" cases="$3" epw="$4" work="$5"
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

# expect NAME STATUS STDERR-REGEX COMMAND...: runs COMMAND (20 s at most) and checks its exit
# status, that standard error matches (an empty regex: that it is empty), and that neither
# stream holds an ESC or a BEL.
expect() {
    local name="$1" status="$2" pattern="$3"
    shift 3
    local got=0
    timeout 20 "$@" > out.txt 2> err.txt || got=$?
    if [ "$got" -ne "$status" ]; then
        fail "$name: exit status $got, expected $status"; cat err.txt; return
    fi
    if { [ -z "$pattern" ] && [ -s err.txt ]; } || { [ -n "$pattern" ] && ! grep -Eq -- "$pattern" err.txt; }; then
        fail "$name: standard error does not match '$pattern':"; cat err.txt; return
    fi
    if LC_ALL=C grep -q $'[\x1b\x07]' out.txt err.txt; then
        fail "$name: a raw control character was printed"; return
    fi
    echo "ok   $name"
}
same() { # NAME FILE COPY: the file still holds what the copy holds
    cmp -s "$2" "$3" || fail "$1: $2 was changed"
}

# A NUL after the output name once made all six output files the data file itself.
cp "$cases/default-days/DAYS.CLI" .
printf 'WALL.DAT\0\r\n' > WALL.DAT && tail -n +2 "$cases/default-days/CASE.DAT" >> WALL.DAT
cp WALL.DAT WALL.copy
expect "NUL in the output name" 0 "" "$batch" run WALL.DAT --climate-dir . --out . --quiet
same "NUL in the output name" WALL.DAT WALL.copy
[ -f WALL.DAT.MOI ] || fail "NUL in the output name: no WALL.DAT.MOI"

# An output file that is an input file under another name refuses the run.
mkdir out && ln WALL.DAT out/WALL.DAT.TEM && ln -s ../DAYS.CLI out/WALL.DAT.GIA && cp DAYS.CLI DAYS.copy
expect "output is an input" 2 "out/WALL.DAT.TEM is the data file .*/WALL.DAT: a run would overwrite it" \
    "$batch" run WALL.DAT --climate-dir . --out out --quiet
grep -q "out/WALL.DAT.GIA is the climate file .*/DAYS.CLI" err.txt || fail "output is an input: climate file"
same "output is an input" WALL.DAT WALL.copy
same "output is an input" DAYS.CLI DAYS.copy

# Names from the command line and from files reach the terminal escaped.
expect "escape sequence in a name" 2 'x1B\]0;PWNED\\x07.DAT could not be opened' \
    "$batch" run $'\e]0;PWNED\a.DAT' --quiet

# Saving: write-protected targets and what is not a regular file are refused; links stay links.
cp WALL.copy LOCKED.DAT && chmod 0444 LOCKED.DAT
expect "convert onto a write-protected file" 1 "LOCKED.DAT could not be written \(it is write-protected\)" \
    "$batch" convert WALL.DAT LOCKED.DAT --edition keltra
same "convert onto a write-protected file" LOCKED.DAT WALL.copy
mkfifo PIPE.DAT
expect "convert onto a FIFO" 1 "PIPE.DAT could not be written \(it is not a regular file\)" \
    "$batch" convert WALL.DAT PIPE.DAT --edition keltra
cp WALL.copy TARGET.DAT && ln -s TARGET.DAT LINK.DAT
expect "convert through a link" 0 "" "$batch" convert WALL.DAT LINK.DAT --edition ostrum
[ -L LINK.DAT ] || fail "convert through a link: the link was replaced"
cmp -s TARGET.DAT WALL.copy && fail "convert through a link: the target was not written"

# keltra-climate: folders, devices and FIFOs are refused at once; nothing aborts.
expect "from-epw of a folder" 1 "cannot read \. \(it is a folder, not a file\)" "$climate" from-epw . -o OUT.CLI
expect "from-epw of a device" 1 "cannot read /dev/zero \(it is not a regular file\)" \
    "$climate" from-epw /dev/zero -o OUT.CLI
expect "from-epw of a FIFO" 1 "cannot read PIPE.DAT \(it is not a regular file\)" \
    "$climate" from-epw PIPE.DAT -o OUT.CLI
head -c 20000000 /dev/zero | tr '\0' '\n' > NEWLINES.epw
expect "from-epw of newlines" 1 "line 1: not an EPW file" "$climate" from-epw NEWLINES.epw -o OUT.CLI
expect "summary of a device" 1 "cannot read /dev/zero \(it is not a regular file\)" "$climate" summary /dev/zero
expect "summary of a folder" 1 "cannot read \. \(it is a folder, not a file\)" "$climate" summary .
printf '2 \033]0;PWNED\007\r\n0 1e38 20 0 0 0.004 0.008 0\r\n3600 0 20 0 0 0.004 0.008 0\r\n' > HOT.CLI
expect "summary out of range" 3 "" "$climate" summary HOT.CLI
grep -q "Out of range: record 1: outdoor temperature 1E38 °C is outside -100 .. 100 °C" out.txt ||
    fail "summary out of range: no out-of-range line"
grep -q 'Title: \\x1B\]0;PWNED\\x07' out.txt || fail "summary: the title is not escaped"
cp HOT.CLI HOT.copy && chmod 0444 HOT.CLI
expect "from-epw onto a write-protected file" 1 "cannot write HOT.CLI \(it is write-protected\)" \
    "$climate" from-epw "$epw" -o HOT.CLI
same "from-epw onto a write-protected file" HOT.CLI HOT.copy

# The extra outputs of a run are checked against every input and every other output before
# anything is opened; nothing is overwritten and the run is refused.
cp "$cases/default-days/CASE.DAT" CASE.DAT && cp CASE.DAT CASE.copy
for target in CASE.DAT DAYS.CLI DAYS.RH; do
    expect "--profiles $target" 2 "The profile file .*$target is (the|also the)" \
        "$batch" run CASE.DAT --climate-dir . --out . --quiet --profiles "$target"
    expect "--record $target" 2 "The result row file .*$target is (the|also the)" \
        "$batch" run CASE.DAT --climate-dir . --out . --quiet --record "$target"
done
expect "--profiles and --record in one file" 2 "is also the profile file" \
    "$batch" run CASE.DAT --climate-dir . --out . --quiet --profiles X.csv --record X.csv
mkdir -p rec && cp CASE.DAT rec/DAYS.MOI
expect "--record with a data file that is an output" 2 "The output file .*rec/DAYS.MOI is the data file" \
    "$batch" run rec/DAYS.MOI --climate-dir . --out rec --quiet --record rec/r.csv
same "--profiles/--record" CASE.DAT CASE.copy
same "--profiles/--record" DAYS.CLI DAYS.copy
same "--record with a data file that is an output" rec/DAYS.MOI CASE.copy

# Targets that cannot take lines are refused at once, naming the reason; a FIFO does not block.
rm -f DAYS.RH && mkfifo DAYS.RH
expect "FIFO as a result file" 1 "DAYS.RH cannot be created: it is not a regular file" \
    "$batch" run CASE.DAT --climate-dir . --out . --quiet
rm DAYS.RH
expect "FIFO as the profile file" 1 "PIPE.DAT cannot be created: it is not a regular file" \
    "$batch" run CASE.DAT --climate-dir . --out . --quiet --profiles PIPE.DAT
expect "FIFO as the record" 1 "PIPE.DAT could not be written: it is not a regular file" \
    "$batch" run CASE.DAT --climate-dir . --out . --quiet --record PIPE.DAT
expect "--profiles /dev/full" 1 "/dev/full cannot be created: it is not a regular file" \
    "$batch" run CASE.DAT --climate-dir . --out . --quiet --profiles /dev/full
expect "--series /dev/full" 1 "/dev/full cannot be created: it is not a regular file" \
    "$batch" run CASE.DAT --climate-dir . --out . --quiet --series /dev/full
# Standard output on a full disk: what was printed is lost, so the command has failed.
for shown in "$batch show CASE.DAT" "$batch --help" "$climate summary DAYS.CLI"; do
    got=0
    $shown > /dev/full 2> err.txt || got=$?
    if [ "$got" -ne 1 ] || ! grep -q "the standard output could not be written" err.txt; then
        fail "$shown > /dev/full: exit status $got"; cat err.txt
    else
        echo "ok   $shown > /dev/full"
    fi
done
expect "FIFO as the series" 1 "PIPE.DAT cannot be created: it is not a regular file" \
    "$batch" run CASE.DAT --climate-dir . --out . --quiet --series PIPE.DAT
expect "--series over the data file" 2 "The series file .*CASE.DAT is the data file" \
    "$batch" run CASE.DAT --climate-dir . --out . --quiet --series CASE.DAT
same "--series over the data file" CASE.DAT CASE.copy
echo kept > LOCKED.csv && chmod 0444 LOCKED.csv
expect "write-protected profile file" 1 "LOCKED.csv cannot be created: it is write-protected" \
    "$batch" run CASE.DAT --climate-dir . --out . --quiet --profiles LOCKED.csv
[ "$(cat LOCKED.csv)" = kept ] || fail "write-protected profile file: it was written"
expect "write-protected series" 1 "LOCKED.csv cannot be created: it is write-protected" \
    "$batch" run CASE.DAT --climate-dir . --out . --quiet --series LOCKED.csv
[ "$(cat LOCKED.csv)" = kept ] || fail "write-protected series: it was written"
# A full disk, imitated by a file size limit: the run stops at the first failed write.
expect "full disk" 1 "Output file .*could not be written: File too large. The run has stopped" \
    bash -c 'ulimit -f 1; exec "$@"' _ "$batch" run CASE.DAT --climate-dir . --out full --quiet --profiles full/p.csv

# Tools that read one file and write another never write over the one they read.
cp "$epw" W.epw && cp W.epw W.copy
expect "from-epw onto its input by another name" 2 "is the weather file being read" \
    "$climate" from-epw W.epw -o ./W.epw
same "from-epw onto its input" W.epw W.copy
"$batch" run CASE.DAT --climate-dir . --out prof --quiet --profiles prof/p.csv && cp prof/p.csv p.copy
expect "mould onto its input" 2 "is the profile file being read" \
    "$batch" mould prof/p.csv --cell 1 --class resistant --out ./prof/p.csv
same "mould onto its input" prof/p.csv p.copy
expect "convert onto its input" 2 "is the data file being converted" \
    "$batch" convert CASE.DAT ./CASE.DAT --edition keltra
same "convert onto its input" CASE.DAT CASE.copy

# A name as long as the file system allows can still be saved.
long=$(printf 'L%.0s' $(seq 1 250)).DAT
expect "a 254-character name" 0 "" "$batch" convert CASE.DAT "$long" --edition keltra
[ -f "$long" ] || fail "a 254-character name: not written"

# Sweeps: the template where a case's data file goes, tables named like the sweep's files, a
# write-protected summary, two sweeps at once, a case folder that is a link, unbounded --jobs
# and a folder name with a line break.
mkdir -p sw/T && cp CASE.DAT sw/T/T.DAT && cp CASE.DAT T.copy
printf 'name,layer1.Length\r\nT,0.05\r\nU,0.06\r\n' > table.csv
expect "template inside a case folder" 6 "1 of 2 cases completed" \
    "$batch" sweep sw/T/T.DAT table.csv --out sw --climate-dir .
same "template inside a case folder" sw/T/T.DAT T.copy
grep -q 'is an input of the sweep' sw/summary.csv || fail "template inside a case folder: not in the summary"
for own in sweep.csv summary.csv cases.txt; do
    mkdir -p "own-$own" && cp table.csv "own-$own/$own" && cp table.csv table.copy
    expect "table named $own" 2 "is an input of the sweep; choose another folder" \
        "$batch" sweep CASE.DAT "own-$own/$own" --out "own-$own" --climate-dir .
    same "table named $own" "own-$own/$own" table.copy
done
mkdir -p prot && echo kept > prot/summary.csv && chmod 0444 prot/summary.csv
expect "write-protected summary" 1 "summary.csv cannot be written: it is write-protected" \
    "$batch" sweep CASE.DAT table.csv --out prot --climate-dir . --quiet
[ "$(cat prot/summary.csv)" = kept ] || fail "write-protected summary: it was replaced or removed"
mkdir -p outside && ln -s ../outside linked-sw-T 2>/dev/null; mkdir -p lsw && ln -sfn ../outside lsw/T
expect "case folder that is a link" 6 "" "$batch" sweep CASE.DAT table.csv --out lsw --climate-dir . --quiet
[ -z "$(ls outside)" ] || fail "case folder that is a link: written through it"
grep -q 'is not a folder of its own' lsw/summary.csv || fail "case folder that is a link: not in the summary"
printf 'name,layer1.Length\r\n' > many.csv && for i in $(seq 1 40); do echo "c$i,0.05" >> many.csv; done
expect "--jobs 300" 0 "--jobs 300 lowered to" "$batch" sweep CASE.DAT table.csv --out jobs --climate-dir . --jobs 300 --quiet
expect "a folder with a line break" 2 "control characters" \
    "$batch" sweep CASE.DAT table.csv --out $'new\nline' --climate-dir . --emit
expect "control characters in sweep messages" 2 'x1B\]0;PWNED\\x07' \
    "$batch" sweep CASE.DAT $'\e]0;PWNED\a.csv' --out esc --climate-dir .
# A year of 100 cells under the Ottawa climate: long enough to be interrupted.
cp "$cases/../../../data/CANADA.CLI" .
sed '3s/.*/CANADA.CLI\r/; 5s/.*/ 3.15360000000000E+0007\r/; 10s/.*/100\r/' CASE.DAT > YEAR.DAT
# Two sweeps into one folder: the second is refused while the first runs.
printf 'name,Stoptime\r\nlong,31536000\r\n' > long.csv
"$batch" sweep YEAR.DAT long.csv --out busy --climate-dir . --quiet > /dev/null 2>&1 &
first=$!
for _ in $(seq 1 50); do [ -e busy/.sweep.lock ] && break; sleep 0.1; done
expect "two sweeps into one folder" 2 "another sweep is running into" \
    "$batch" sweep CASE.DAT table.csv --out busy --climate-dir . --quiet
# SIGTERM ends the sweep's running case after its step; the summary marks it, exit 143.
for _ in $(seq 1 100); do [ -s busy/long/long.TE2 ] && break; sleep 0.1; done
kill -TERM "$first"
got=0 && wait "$first" || got=$?
[ "$got" -eq 143 ] || fail "SIGTERM to a sweep: exit status $got, expected 143"
grep -q '^2,long,31536000,stopped,stopped by Ctrl-C or a stop signal' busy/summary.csv ||
    fail "SIGTERM to a sweep: the summary does not mark the stopped case"

# SIGTERM and SIGHUP stop a run as Ctrl-C does: the final print-out, every file ends at the
# same print-out on a whole line, and the exit status says which signal.
for sig in TERM HUP INT; do
    "$batch" run YEAR.DAT --climate-dir . --out "sig-$sig" --quiet 2> /dev/null &
    pid=$!
    sleep 1
    kill -"$sig" "$pid"
    got=0 && wait "$pid" || got=$?
    want=$((128 + $(kill -l "$sig")))
    [ "$got" -eq "$want" ] || fail "SIG$sig: exit status $got, expected $want"
    for f in sig-$sig/*; do
        tail -c 2 "$f" | od -An -c | grep -q '\\r *\\n' || fail "SIG$sig: $f does not end on a whole line"
    done
    # MOI has a title line, RH and BND have none.
    n_moi=$(($(wc -l < "sig-$sig/DAYS.MOI") - 1)) n_rh=$(wc -l < "sig-$sig/DAYS.RH")
    n_bnd=$(wc -l < "sig-$sig/DAYS.BND")
    [ "$n_moi" -eq "$n_bnd" ] && [ "$n_rh" -eq "$n_bnd" ] && [ "$n_bnd" -gt 0 ] ||
        fail "SIG$sig: the files end at different print-outs"
done

ls -a | grep -q -e '\.saving' -e '\.ksave' -e '\.part' && fail "temporary files were left behind"
[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
