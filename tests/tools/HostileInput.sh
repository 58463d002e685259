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

ls -a | grep -q -e '\.saving' -e '\.part' && fail "temporary files were left behind"
[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
