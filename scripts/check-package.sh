#!/usr/bin/env bash
# CI: builds the Debian package, checks it (lintian, desktop entries, AppStream metadata),
# installs it, runs the installed programs from a fresh folder, removes it again and checks
# that nothing of it is left. Needs root or sudo; leaves no package installed.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
start=$(date +%s)
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
fail() { echo "check-package: $*" >&2; exit 1; }

bash scripts/package.sh >&2
deb=$(ls build-package/keltra_*.deb)
version=$(dpkg-deb -f "$deb" Version)
echo "== $deb: $(du -k "$deb" | cut -f1) kB, installed $(dpkg-deb -f "$deb" Installed-Size) kB"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"

echo "== desktop entries and AppStream metadata"
desktop-file-validate data/keltra.desktop data/ostrum.desktop
appstreamcli validate --no-net build-package/package/io.github.keltra.Keltra.metainfo.xml

echo "== lintian"
# No errors and no warnings today. Info tags (lintian -I) kept, and why:
# - binary-has-unneeded-section .comment: CPack strips the programs with plain strip, which
#   keeps the compiler's version note; harmless.
# - package-contains-documentation-outside-usr-share-doc: Mtrlkeltra.txt is the material list the
#   programs read, and weather/README.md the licence note that belongs beside the weather file.
# - hardening-no-fortify-functions for keltra-climate: built with -D_FORTIFY_SOURCE=2 like the
#   others (scripts/package.sh), but none of its calls is one lintian finds fortified forms of.
lintian --fail-on error,warning "$deb"

echo "== install"
if dpkg-query -W -f='${Status}' keltra 2>/dev/null | grep -q 'install ok installed'; then
    "${sudo_cmd[@]}" apt-get remove --purge -y -q keltra >/dev/null
fi
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "$repo/$deb" >/dev/null
mapfile -t installed < <(dpkg -L keltra)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export HOME="$work/home"
mkdir -p "$HOME"
share=/usr/share/keltra

echo "== the default case from the installed data, against the end-to-end reference"
/usr/bin/keltra-batch run "$share/DEFAULT.DAT" --climate-dir "$share" --out results --quiet
expected="$repo/tests/data/cases/default/expected"
[ "$(ls results | wc -l)" -eq "$(ls "$expected" | wc -l)" ] || fail "results: $(ls results)"
for f in "$expected"/*; do
    cmp "results/$(basename "$f")" "$f" || fail "$(basename "$f") differs from the reference"
done

echo "== keltra-climate summary of the installed climate file"
/usr/bin/keltra-climate summary "$share/CANADA.CLI" > summary.txt
# Ottawa: -10.5 C in January, 1094 kWh/m2 a year on the south wall (data/README.md).
grep -q "^Records: 8761$" summary.txt || fail "summary: $(cat summary.txt)"
grep -q "^Jan  *-10.48 " summary.txt || fail "summary: $(cat summary.txt)"
grep -q "^All .* 1094.34 " summary.txt || fail "summary: $(cat summary.txt)"

echo "== versions, without a display"
export QT_QPA_PLATFORM=offscreen
for program in keltra ostrum keltra-batch keltra-climate; do
    [ "$("/usr/bin/$program" --version)" = "$program $version" ] || fail "$program --version: not $version"
done
# The launchers fill the working folder from the installed data, then start the program.
[ "$(KELTRA_HOME="$HOME/Keltra" /usr/bin/keltra-desktop --version)" = "keltra $version" ]
cmp "$HOME/Keltra/CANADA.CLI" "$share/CANADA.CLI"
cmp "$HOME/Keltra/Mtrlkeltra.txt" "$share/Mtrlkeltra.txt"
[ "$(OSTRUM_HOME="$HOME/Ostrum" /usr/bin/ostrum-desktop --version)" = "ostrum $version" ]
cmp "$HOME/Ostrum/CANADA.CLI" "$share/CANADA.CLI"

echo "== manual pages"
for page in keltra-desktop ostrum-desktop; do
    man -w "$page" >/dev/null || fail "no manual page $page"
done
# Every line of each program's --help is in its page (headings such as "Exit status:" become
# the page's section names), and keltra-batch's page names every command, option, exit status
# and the summary columns' units.
for program in keltra ostrum keltra-batch keltra-climate; do
    LC_ALL=C MANWIDTH=200 man -P cat "$program" | sed 's/^ *//' > "$program.man"
    "/usr/bin/$program" --help | sed -E 's/^ *//; s/^[Uu]sage: *//' | grep -v -e '^$' -e '^[A-Z][^:]*:$' |
        while IFS= read -r line; do
            grep -qxF -e "$line" "$program.man" || fail "man $program lacks: $line"
        done
done
for text in "run CASE.DAT" check convert sweep summarize mould --climate-dir --out --edition \
    --stop-at-rh100 --profiles --quiet --jobs --record --emit --cell --class --decline \
    "EXIT STATUS" "stopped by Ctrl-C" "max_rh_position_m \[m" "kg/m3"; do
    grep -q -e "$text" keltra-batch.man || fail "man keltra-batch lacks $text"
done

echo "== remove"
cd "$repo"
"${sudo_cmd[@]}" apt-get remove --purge -y -q keltra >/dev/null
left=()
for path in "${installed[@]}"; do
    [ "$path" = "/." ] && continue
    # Folders shared with other packages (/usr/bin, /usr/share/man/man1, ...) stay.
    if [ -d "$path" ] && [ ! -L "$path" ]; then
        dpkg -S "$path" >/dev/null 2>&1 || left+=("$path")
    elif [ -e "$path" ] || [ -L "$path" ]; then
        left+=("$path")
    fi
done
[ ${#left[@]} -eq 0 ] || fail "left after removal: ${left[*]}"
echo "== package checked in $(($(date +%s) - start)) s"
