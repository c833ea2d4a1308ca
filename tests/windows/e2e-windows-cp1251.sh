#!/usr/bin/env bash
# The Windows program on a Windows whose ANSI code page is not Windows-1252:
# a wine session of its own with code page 1251 (Russian). The toolkit's
# tests pass there too; the form shows its German texts ("süd",
# "Längengrad", "Große Schrift"); a typed "Görlitz" is saved as GÖRLITZ.RTF
# with the bytes of the Linux build's document.
#
# Usage: e2e-windows-cp1251.sh PROGRAM_FOLDER REFERENCE_DOCUMENT_TOOL WINDOW_TEXTS_TOOL
#                              TOOLKIT_TESTS TOOLKIT_TESTS_FOLDER
set -euo pipefail

program_folder=$1
reference_tool=$2
window_texts=$3
toolkit_tests=$4
toolkit_tests_folder=$5
source "$(dirname "$0")/../../scripts/wine-session.sh"
start_wine_session ru_RU

work="$(mktemp -d /tmp/varerazezidedev-e2e.XXXXXX)"
shots="${E2E_SCREENSHOTS:-$work/screenshots}"
mkdir -p "$shots"
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  rm -rf "$work"
  stop_wine_session
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; import -window root "$shots/cp1251-failure.png" 2>/dev/null || true; exit 1; }
step() { echo "--- $*"; }

step "the toolkit's tests under code page 1251"
(cd "$toolkit_tests_folder" && wine "$toolkit_tests") > "$work/toolkit.txt" 2>&1 ||
  { cat "$work/toolkit.txt"; fail "the toolkit's tests"; }
grep -q "ANSI code page 1251" "$work/toolkit.txt" || fail "not code page 1251: $(grep 'ANSI' "$work/toolkit.txt")"

step "the form"
folder="$work/Programm"
cp -r "$program_folder" "$folder"
setxkbmap de
(cd "$work" && exec wine "$folder/varerazezidedev.exe") &
program_pid=$!
form=""
for _ in $(seq 150); do
  form=$(xdotool search --onlyvisible --name '^ Varerazezidedev$' 2>/dev/null | head -1) && [ -n "$form" ] && break
  sleep 0.1
done
[ -n "$form" ] || fail "the main window does not appear"
sleep 0.5
wine "$window_texts" " Varerazezidedev" | tr -d '\r' > "$work/texts.txt" || fail "the form's texts cannot be read"
for text in "Button	süd" "Static	Längengrad" "Button	 Große Schrift.RTF      (4 Seiten im  DIN-A4  Längs-Format)" \
            "Static	letzte Programmänderung am: 06.01.08" "Static	Eingabebeispiele:     Eingabe   9.1750            bedeutet 9°10'30''"; do
  grep -qxF "$text" "$work/texts.txt" || fail "the form does not show '$text': $(cat "$work/texts.txt")"
done

step "Görlitz typed and saved"
xdotool mousemove --sync --window "$form" 200 40
type() { xdotool type --delay 40 -- "$1"; sleep 0.2; }
press() { xdotool key --delay 40 "$@"; sleep 0.2; }
type "Görlitz"
press Tab; type "2008"
press Tab Tab Tab; type "51.0900"
press Tab Tab; type "14.5900"
xdotool mousemove --sync --window "$form" $((165 + 4)) $((257 + 23)) click 1
document="$folder/GÖRLITZ.RTF"
for _ in $(seq 100); do [ -f "$document" ] && break; sleep 0.1; done
[ -f "$document" ] || fail "no GÖRLITZ.RTF beside the program: $(ls "$folder")"
sleep 1.5
import -window root -crop 340x450+0+0 "$shots/cp1251-form.png"
mkdir "$work/reference"
"$reference_tool" "$work/reference" "$(printf 'G\xf6rlitz')" 2008 51.0900 14.5900 1
cmp "$work/reference/GÖRLITZ.RTF" "$document" || fail "the document differs from the one of the Linux build"
grep -q "GÖRLITZ" <(iconv -f WINDOWS-1252 -t UTF-8 "$document") || fail "the place name is not in the document"
eval "$(xdotool getwindowgeometry --shell "$form")"
xdotool mousemove --sync $((X + WIDTH - 14)) $((Y + 12)) click 1
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
wait "$program_pid" || fail "exit status $?"
program_pid=""
echo "PASS: the Windows program under code page 1251"
