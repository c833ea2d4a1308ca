#!/usr/bin/env bash
# The Windows companion reads the time-zone database that the zip carries
# beside it (DatenA/zoneinfo) and prints the same documents as the native
# companion reading the system's: the RTF and CSV byte for byte, the
# calendar file but for its time stamps, for zones whose years hold summer
# time of another rule (St. John's), a southern summer (Auckland), an old
# German rule (Berlin 1990) and local mean time (Berlin 1500); a calendar
# file with a reminder before every event too. A name the database does not
# know is refused by both, and so is a reminder with another format.
# Villages typed by their names give the same documents too.
# Usage: zone-documents.sh NATIVE_COMPANION WINDOWS_COMPANION WINE
set -euo pipefail
native=$1 windows=$2 wine=$3
work="$(mktemp -d /tmp/varerazezidedev-zones.XXXXXX)"
trap 'rm -rf "$work"' EXIT
[ -f "$(dirname "$windows")/DatenA/zoneinfo/tzdata.zi" ] || { echo "FAIL: no DatenA/zoneinfo beside $windows"; exit 1; }

failures=0
# DTSTAMP and LAST-MODIFIED are the moment each file was written, and
# SEQUENCE its minute: two runs may fall into different minutes.
undated() { grep -avE '^(DTSTAMP|LAST-MODIFIED|SEQUENCE):' "$1"; }
check() {
  local name=$1; shift
  mkdir -p "$work/native" "$work/windows"
  for format in rtf csv ics; do
    "$native" --ortsname "$name" "$@" --format "$format" --ordner "$work/native" > /dev/null
    "$wine" "$windows" --ortsname "$name" "$@" --format "$format" --ordner "$work/windows" > "$work/out.txt" 2>&1 ||
      { echo "FAIL: $name $format: $(cat "$work/out.txt")"; failures=$((failures + 1)); continue; }
  done
  for file in "$name.RTF" "$name.csv"; do
    if cmp -s "$work/native/$file" "$work/windows/$file"; then echo "same bytes: $file"; else
      echo "FAIL: $file differs"; failures=$((failures + 1)); fi
  done
  if cmp -s <(undated "$work/native/$name.ics") <(undated "$work/windows/$name.ics"); then
    echo "same events: $name.ics"; else echo "FAIL: $name.ics differs"; failures=$((failures + 1)); fi
  rm -rf "$work/native" "$work/windows"
}
check BERLIN --jahr 1990 --breitengrad 52.3100 --laengengrad 13.2400 --zeitzone Europe/Berlin
check STJOHNS --jahr 2026 --breitengrad 47.3400 --laengengrad 52.4300 --west --zeitzone America/St_Johns
check AUCKLAND --jahr 2026 --breitengrad 36.5100 --laengengrad 174.4600 --sued --zeitzone Pacific/Auckland --grosse-schrift
check LMT --jahr 1500 --breitengrad 52.3100 --laengengrad 13.2400 --zeitzone Europe/Berlin
# Samoa skipped 30.12.2011.
check APIA --jahr 2011 --breitengrad 13.5000 --laengengrad 171.4400 --sued --west --zeitzone Pacific/Apia

# Villages found by their names in the gazetteer, which both read from the
# same file: the same documents, with the villages' coordinates and zones.
mkdir -p "$work/native" "$work/windows"
for village in Wettin Hallstatt "Rohr, Solothurn"; do
  "$native" --ort "$village" --jahr 2026 --ordner "$work/native" > /dev/null
  "$wine" "$windows" --ort "$village" --jahr 2026 --ordner "$work/windows" > "$work/out.txt" 2>&1 ||
    { echo "FAIL: --ort $village: $(cat "$work/out.txt")"; failures=$((failures + 1)); }
done
for file in WETTIN.RTF HALLSTATT.RTF ROHR.RTF; do
  if [ -s "$work/native/$file" ] && cmp -s "$work/native/$file" "$work/windows/$file"; then
    echo "same bytes: $file"; else echo "FAIL: $file differs"; failures=$((failures + 1)); fi
done
rm -rf "$work/native" "$work/windows" "$work/out.txt"

# Reminders: the same alarms from both.
mkdir -p "$work/native" "$work/windows"
reminder=(--ortsname ERINNERUNG --jahr 2026 --breitengrad 52.3100 --laengengrad 13.2400
          --zeitzone Europe/Berlin --format ics --erinnerung 10)
"$native" "${reminder[@]}" --ordner "$work/native" > /dev/null
"$wine" "$windows" "${reminder[@]}" --ordner "$work/windows" > "$work/out.txt" 2>&1 ||
  { echo "FAIL: --erinnerung: $(cat "$work/out.txt")"; failures=$((failures + 1)); }
if [ "$(grep -c '^TRIGGER:-PT10M' "$work/windows/ERINNERUNG.ics" 2>/dev/null)" = 730 ] &&
   cmp -s <(undated "$work/native/ERINNERUNG.ics") <(undated "$work/windows/ERINNERUNG.ics"); then
  echo "same alarms: ERINNERUNG.ics"; else echo "FAIL: ERINNERUNG.ics differs"; failures=$((failures + 1)); fi
rm -rf "$work/native" "$work/windows" "$work/out.txt"

# The same refusals, exit status 1 and 2, from both, writing nothing.
for program in "$native" "$wine $windows"; do
  status=0
  $program --ortsname X --breitengrad 52.31 --laengengrad 13.24 --zeitzone europe/berlin --ordner "$work" > /dev/null 2>&1 || status=$?
  [ "$status" = 1 ] || { echo "FAIL: $program took europe/berlin (status $status)"; failures=$((failures + 1)); }
  status=0
  $program --ortsname X --breitengrad 52.31 --laengengrad 13.24 --erinnerung 10 --format rtf --ordner "$work" > /dev/null 2>&1 || status=$?
  [ "$status" = 2 ] || { echo "FAIL: $program took --erinnerung with rtf (status $status)"; failures=$((failures + 1)); }
done
[ -z "$(ls -A "$work")" ] || { echo "FAIL: a refusal wrote $(ls "$work")"; failures=$((failures + 1)); }
# A damaged database beside a copy of the Windows program: a folder in the
# place of a zone file, a cut file, a file gone. Each gives the message that
# names the file, status 1, and no document.
damaged="$work/damaged"
cp -r "$(dirname "$windows")" "$damaged"
zones="$damaged/DatenA/zoneinfo"
rm -f "$zones/Europe/Berlin" && mkdir "$zones/Europe/Berlin"
head -c 100 "$(dirname "$windows")/DatenA/zoneinfo/Europe/Paris" > "$zones/Europe/Paris"
rm -f "$zones/Europe/Rome"
for zone in Europe/Berlin Europe/Paris Europe/Rome; do
  mkdir -p "$work/out-$zone"
  status=0
  "$wine" "$damaged/$(basename "$windows")" --ortsname X --breitengrad 52.31 --laengengrad 13.24 --zeitzone "$zone" \
    --ordner "$work/out-$zone" > "$work/out.txt" 2>&1 || status=$?
  file="${zone//\//\\}"
  if [ "$status" = 1 ] && grep -qF "$file der Zeitzone $zone kann nicht gelesen werden" "$work/out.txt" &&
     [ -z "$(ls -A "$work/out-$zone")" ]; then
    echo "refused: damaged $zone"
  else
    echo "FAIL: damaged $zone: status $status, $(cat "$work/out.txt")"; failures=$((failures + 1))
  fi
done
[ "$failures" = 0 ] && echo "PASS: both builds print the same zone documents" || exit 1
