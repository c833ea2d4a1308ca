#!/usr/bin/env bash
# The Windows program in its real window under wine, driven like a user with
# mouse and keyboard, from a folder whose name Windows-1252 cannot spell
# ("Łódź"): a refused entry with its message box, "Berechnen" with the
# document beside the program, "Hilfe", "Zeitzonenkarte", and the close box,
# which ends the program with status 0. Then from a program folder that may
# not be written: the document goes into the Documents folder, and the save
# notice says so.
#
# Usage: e2e-windows.sh PROGRAM_FOLDER REFERENCE_DOCUMENT_TOOL WINDOW_TEXTS_TOOL
# Needs DISPLAY and WINEPREFIX as scripts/wine-session.sh sets them up.
set -euo pipefail

program_folder=$1
reference_tool=$2
window_texts=$3
work="$(mktemp -d /tmp/varerazezidedev-e2e.XXXXXX)"
shots="${E2E_SCREENSHOTS:-$work/screenshots}"
mkdir -p "$shots"
program_pid=""
locked=""
locked_documents=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$locked" ] && chattr -i "$locked" 2>/dev/null || true
  [ -n "$locked_documents" ] && chattr -i "$locked_documents" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Killed at its time limit, it still gives the locked folders their write bits back.
trap 'exit 1' INT TERM

seconds_since() { awk -v start="$1" -v now="$(date +%s.%N)" 'BEGIN { printf "%.1f", now - start }'; }
fail() { echo "FAIL: $*"; import -window root "$shots/failure.png" 2>/dev/null || true; exit 1; }
step() { echo "--- $*"; }

# The client area of a window begins below wine's caption, inside its frame
# (AdjustWindowRectEx under wine: 4 and 23 pixels for a resizable window,
# 3 and 22 for a fixed one).
resizable_left=4 resizable_top=23

# Waits for a window whose title is exactly $1 and that is not one of the
# ids given after it; prints its id.
wait_for_window() {
  local title=$1; shift
  for _ in $(seq 150); do
    for id in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null); do
      local known=no
      for old in "$@"; do [ "$id" = "$old" ] && known=yes; done
      [ $known = no ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

wait_for_no_window() {
  local id=$1
  for _ in $(seq 100); do
    xdotool getwindowname "$id" >/dev/null 2>&1 || return 0
    xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable' || return 0
    sleep 0.1
  done
  return 1
}

# Clicks the point (x, y) of the client area of a resizable window.
click_client() {
  local window=$1 x=$2 y=$3
  xdotool mousemove --sync --window "$window" $((x + resizable_left)) $((y + resizable_top)) click 1
  sleep 0.2
}

# Clicks the close box drawn by wine at the right end of the caption.
click_close_box() {
  local window=$1
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --sync $((X + WIDTH - 14)) $((Y + 12)) click 1
  sleep 0.2
}

# Keys go to the window under the pointer when no window manager runs.
type_text() { xdotool type --delay 40 -- "$1"; sleep 0.2; }
press() { xdotool key --delay 40 "$@"; sleep 0.2; }

# The colour of one screen pixel as "r,g,b".
pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

# True when the screen area (x, y, width, height) holds dark pixels, such
# as text on a white ground; tried for up to two seconds while it paints.
# The screen it judged is kept as $5.
shows_text() {
  for _ in $(seq 20); do
    import -window root "$5"
    local mean
    mean=$(convert "$5" -crop "$3x$4+$1+$2" -colorspace gray -threshold 50% \
             -format '%[fx:mean]' info: 2>/dev/null)
    awk -v m="$mean" 'BEGIN { exit !(m < 0.98) }' && return 0
    sleep 0.1
  done
  return 1
}

setxkbmap de

step "the program folder with its own data, in a folder named Łódź"
mkdir "$work/Programme"
folder="$work/Programme/Łódź"
cp -r "$program_folder" "$folder"
printf 'Hilfe zu Varerazezidedev\r\nzweite Zeile mit \xe4\xf6\xfc\r\ndritte Zeile\r\n' > "$folder/DatenA/Info.txt"
# A plain red map, so that its pixels show whether it is on the screen.
convert -size 300x200 xc:'rgb(200,30,30)' -quality 95 "$folder/DatenA/Zeitzonenkarte.jpg"

step "start"
start_seconds=$(date +%s.%N)
(cd "$work" && exec wine "$folder/varerazezidedev.exe") &
program_pid=$!
form=$(wait_for_window " Varerazezidedev") || fail "the main window does not appear"
echo "main window up after $(seconds_since "$start_seconds") s"
eval "$(xdotool getwindowgeometry --shell "$form")"
[ "$X" = 0 ] && [ "$Y" = 0 ] || fail "the main window is at $X,$Y, not at the top-left corner"
[ "$WIDTH" = $((325 + 2 * resizable_left)) ] || fail "main window width $WIDTH"
sleep 0.5
import -window root -crop 340x450+0+0 "$shots/form.png"

step "a refused entry: a comma in the latitude"
xdotool mousemove --sync --window "$form" 200 40
# The place-name field has the focus; Tab moves on in the order of the form.
type_text "Überlingen"
press Tab; type_text "2008"
press Tab Tab Tab; type_text "47,46"
press Tab Tab; type_text "9.1000"
click_client "$form" 165 257  # "Berechnen"
box=$(wait_for_window "Achtung bei Breite Koordinaten !") || fail "no message box for the comma"
import -window root "$shots/refused.png"
eval "$(xdotool getwindowgeometry --shell "$box")"
xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + 10))
press Return
wait_for_no_window "$box" || fail "the message box stays open"
rebuilt=$(wait_for_window " Varerazezidedev" "$form") || fail "the form is not rebuilt"
form=$rebuilt
ls "$folder"/*.RTF >/dev/null 2>&1 && fail "a refused entry saved a document"

step "Berechnen"
xdotool mousemove --sync --window "$form" 200 40
sleep 0.3
# The rebuilt form keeps the typed texts; the latitude is typed anew.
press Tab Tab Tab Tab; type_text "47.4600"
run_seconds=$(date +%s.%N)
# A double click, as a hurried user makes it: the second click falls into
# the run and must not start another one.
click_client "$form" 165 257
sleep 0.3
xdotool click 1  # the pointer is still on the button
document="$folder/ÜBERLINGEN.RTF"
for _ in $(seq 100); do [ -f "$document" ] && break; sleep 0.1; done
[ -f "$document" ] || fail "no document ÜBERLINGEN.RTF beside the program: $(ls "$folder")"
# The run goes on for the signals after the file is saved; "Hilfe" waits
# for it as a user would.
sleep 1.5
echo "document saved $(seconds_since "$run_seconds") s after the click"
saved=$(stat -c '%i %.9Y' "$document")
# Longer than a whole run: a second one would have saved the document anew.
sleep 6
[ "$(stat -c '%i %.9Y' "$document")" = "$saved" ] ||
  fail "the second click of the double click ran the calculation again"
import -window root -crop 340x450+0+0 "$shots/calculated.png"
mkdir "$work/reference"
"$reference_tool" "$work/reference" "$(printf '\xdcberlingen')" 2008 47.4600 9.1000 1
cmp "$work/reference/ÜBERLINGEN.RTF" "$document" ||
  fail "the document differs from the one of the Linux build"
# The PDF beside it is the Linux build's but for the moment it was made.
undated() { LC_ALL=C sed 's|/CreationDate (D:[0-9]*Z)||' "$1"; }
cmp <(undated "$work/reference/ÜBERLINGEN.pdf") <(undated "$folder/ÜBERLINGEN.pdf") ||
  fail "the PDF differs from the one of the Linux build"
ls "$folder" | grep -q '\.tmp$' && fail "a temporary file is left beside the document"

step "Hilfe"
click_client "$form" 60 287
help=$(wait_for_window "Info") || fail "no help window"
eval "$(xdotool getwindowgeometry --shell "$help")"
[ "$X" = 129 ] && [ "$Y" = 3 ] || fail "the help window is at $X,$Y"
# The first row of the list, at (20, 10) of the client area.
shows_text $((X + resizable_left + 22)) $((Y + resizable_top + 12)) 300 12 "$shots/help.png" ||
  fail "the help list does not show the first line of Info.txt"
# Behind the help window the form takes nothing: the part of it left of
# the help window (place name, "im 10 er - System") stays as it is.
form_left="115x100+$resizable_left+$resizable_top"  # below the caption, which changes colour
import -window root -crop "$form_left" "$work/form-before.png"
click_client "$form" 100 20
type_text "zz"
click_client "$form" 102 107
click_close_box "$help"
wait_for_no_window "$help" || fail "the help window stays open after its close box"
xdotool getwindowname "$form" >/dev/null || fail "closing the help window closed the form"
sleep 0.3
import -window root -crop "$form_left" "$work/form-after.png"
[ "$(compare -metric AE "$work/form-before.png" "$work/form-after.png" null: 2>&1)" = 0 ] || {
  cp "$work/form-after.png" "$shots/behind-help.png"
  fail "keys or clicks behind the help window changed the form"
}

step "Zeitzonenkarte"
xdotool mousemove --sync --window "$form" 200 40
click_client "$form" 217 287
map=$(wait_for_window "Zeitzonenkarte") || fail "no map window"
eval "$(xdotool getwindowgeometry --shell "$map")"
sleep 0.5
import -window root "$shots/map.png"
# The picture lies at (10, 10) of the client area, at its own size.
colour=$(pixel $((X + 3 + 10 + 150)) $((Y + 22 + 10 + 100)))
outside=$(pixel $((X + 3 + 10 + 350)) $((Y + 22 + 10 + 100)))
IFS=, read -r red green blue <<<"$colour"
[ "$red" -gt 150 ] && [ "$green" -lt 80 ] && [ "$blue" -lt 80 ] ||
  fail "the map is not shown (pixel $colour)"
[ "$outside" != "$colour" ] || fail "the map is scaled beyond its own size"
click_close_box "$map"
wait_for_no_window "$map" || fail "the map window stays open after its close box"

step "the close box of the main window ends the program"
click_close_box "$form"
status=0
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program still runs after the close box"
wait "$program_pid" || status=$?
program_pid=""
[ "$status" = 0 ] || fail "exit status $status"

step "a program folder that may not be written"
# An immutable folder refuses new files even to root, and wine reports that
# to the program as a denied access, as Windows does for a folder under
# C:\Program Files.
locked="$work/Gesperrt"
cp -r "$program_folder" "$locked"
if ! chattr +i "$locked" 2>/dev/null; then
  locked=""
  echo "PASS: the Windows program under wine (without the locked folder: chattr +i needs root)"
  exit 0
fi
documents="$(readlink -f "$WINEPREFIX/drive_c/users/$(id -un)/Documents")"
(cd "$work" && exec wine "$locked/varerazezidedev.exe") &
program_pid=$!
form=$(wait_for_window " Varerazezidedev") || fail "the main window does not appear"
xdotool mousemove --sync --window "$form" 200 40
sleep 0.3
type_text "Görlitz"
press Tab; type_text "2008"
press Tab Tab Tab; type_text "51.0900"
press Tab Tab; type_text "14.5900"
click_client "$form" 165 257
document="$documents/GÖRLITZ.RTF"
for _ in $(seq 100); do [ -f "$document" ] && break; sleep 0.1; done
[ -f "$document" ] || fail "no GÖRLITZ.RTF in the Documents folder: $(ls "$documents")"
ls "$locked"/*.RTF "$locked"/*.pdf >/dev/null 2>&1 && fail "a document in the locked folder"
sleep 1.5
# The PDF follows the RTF once the run's signals are given.
for _ in $(seq 50); do [ -f "$documents/GÖRLITZ.pdf" ] && break; sleep 0.1; done
[ -f "$documents/GÖRLITZ.pdf" ] || fail "no GÖRLITZ.pdf beside the RTF: $(ls "$documents")"
import -window root -crop 340x450+0+0 "$shots/locked-folder.png"
"$reference_tool" "$work/reference" "$(printf 'G\xf6rlitz')" 2008 51.0900 14.5900 1
cmp "$work/reference/GÖRLITZ.RTF" "$document" || fail "the document differs from the one of the Linux build"
wine "$window_texts" " Varerazezidedev" > "$work/texts.txt" || fail "the form's texts cannot be read"
# The folder by the name Explorer gives it (wine's: "Documents"), and both files.
notice="speichere: Documents\\GÖRLITZ.RTF und GÖRLITZ.pdf"
case "$(grep "^Static	speichere: " "$work/texts.txt" | cut -f2-)" in
  "$notice") ;;
  *) fail "the save notice does not name the Documents folder and both files: $notice" ;;
esac

step "neither folder may be written: the message names both and why"
chattr +i "$documents"
locked_documents="$documents"
click_client "$form" 165 257
box=$(wait_for_window "Achtung !") || fail "no message box when no folder may be written"
sleep 0.3
import -window root "$shots/no-folder.png"
wine "$window_texts" "Achtung !" > "$work/box.txt" || fail "the message box's text cannot be read"
for piece in 'KANN TABELLE NICHT ABSPEICHERN. Die Datei GÖRLITZ.RTF lässt sich weder im Ordner Z:\' \
             "\\Gesperrt\\ speichern (keine Schreibberechtigung) noch im Ordner C:\\users\\$(id -un)\\Documents\\ (keine Schreibberechtigung)."; do
  grep -qF "$piece" "$work/box.txt" || fail "the message does not name both folders and the reason: $(cat "$work/box.txt")"
done
eval "$(xdotool getwindowgeometry --shell "$box")"
xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + 10))
press Return
wait_for_no_window "$box" || fail "the message box stays open"
form=$(wait_for_window " Varerazezidedev" "$form") || fail "the form is not rebuilt"
chattr -i "$documents"
locked_documents=""
click_close_box "$form"
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
wait "$program_pid" || fail "exit status $?"
program_pid=""
echo "PASS: the Windows program under wine"
