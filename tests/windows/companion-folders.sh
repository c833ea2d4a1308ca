#!/usr/bin/env bash
# The companion of the Windows build in folders whose names the ANSI code
# page cannot all spell ("Äpfel und Öl", "Łódź", "Preis€"): started in the
# folder, it saves there (the default "."); started elsewhere, --ordner
# names the folder. Each document must be the native companion's, byte for
# byte.
# Usage: companion-folders.sh NATIVE_COMPANION WINDOWS_COMPANION WINE
set -euo pipefail
native=$1 windows=$2 wine=$3
work="$(mktemp -d /tmp/varerazezidedev-companion.XXXXXX)"
trap 'rm -rf "$work"' EXIT
arguments=(--ortsname "Görlitz" --jahr 2008 --breitengrad 51.0900 --laengengrad 14.5900)
mkdir "$work/native"
"$native" "${arguments[@]}" --ordner "$work/native" > /dev/null
reference="$work/native/GÖRLITZ.RTF"
[ -f "$reference" ] || { echo "FAIL: the native companion saved no GÖRLITZ.RTF"; exit 1; }

failures=0
for name in "Äpfel und Öl" "Łódź" "Preis€"; do
  folder="$work/$name"
  mkdir "$folder"
  cp "$windows" "$folder/"
  program="$folder/$(basename "$windows")"
  # In its own folder, without --ordner.
  if (cd "$folder" && "$wine" "$program" "${arguments[@]}" > "$work/out.txt" 2>&1) &&
     cmp -s "$reference" "$folder/GÖRLITZ.RTF"; then
    echo "saved in its own folder $name"
  else
    echo "FAIL: in its own folder $name: $(cat "$work/out.txt")"; failures=$((failures + 1))
  fi
  rm -f "$folder/GÖRLITZ.RTF"
  # From elsewhere, the folder named.
  mkdir -p "$work/elsewhere"
  if (cd "$work/elsewhere" && "$wine" "$program" "${arguments[@]}" --ordner "$folder" > "$work/out.txt" 2>&1) &&
     cmp -s "$reference" "$folder/GÖRLITZ.RTF" && grep -qF "$name" "$work/out.txt"; then
    echo "saved with --ordner into $name"
  else
    echo "FAIL: --ordner $name: $(cat "$work/out.txt")"; failures=$((failures + 1))
  fi
  [ -z "$(ls "$work/elsewhere")" ] || { echo "FAIL: a file in the working folder"; failures=$((failures + 1)); }
done
[ "$failures" = 0 ] && echo "PASS: the companion in every folder" || exit 1
