#!/usr/bin/env bash
# The companion of the Windows build as a user sees it: in wine's console (a
# terminal of its own through script, where wine gives the program a
# console) its umlauts come out as the characters they are, and redirected
# into a file its output is the native companion's UTF-8, byte for byte.
# Usage: companion-console.sh NATIVE_COMPANION WINDOWS_COMPANION WINE
set -euo pipefail
native=$1 windows=$2 wine=$3
work="$(mktemp -d /tmp/varerazezidedev-console.XXXXXX)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

arguments=(--ortsname "München" --jahr 2026 --breitengrad 48.0814 --laengengrad 11.3431
           --format csv)
mkdir "$work/console" "$work/file" "$work/native"
(cd "$work/console" &&
 script -qec "$(printf '%q ' "$wine" "$windows" "${arguments[@]}")" "$work/screen.txt" >/dev/null)
(cd "$work/console" &&
 script -qec "$(printf '%q ' "$wine" "$windows" --hilfe)" "$work/help-screen.txt" >/dev/null)
# The terminal's record: the lines as the console showed them, CR LF.
screen="$(tr -d '\r' < "$work/screen.txt")"
help_screen="$(tr -d '\r' < "$work/help-screen.txt")"
grep -qxF "speichere: MÜNCHEN.csv" <<<"$screen" || fail "the console shows: $screen"
for words in "Ortsname (wird in Großbuchstaben geschrieben)" "Tageslänge je Tag, für LibreOffice"; do
  grep -qF "$words" <<<"$help_screen" || fail "the console's help lacks '$words': $help_screen"
done

(cd "$work/file" && "$wine" "$windows" "${arguments[@]}" > "$work/file.txt")
(cd "$work/native" && "$native" "${arguments[@]}" > "$work/native.txt")
# The last line is the path, which differs: Z:\... under wine.
if ! cmp -s <(head -n 3 "$work/file.txt") <(head -n 3 "$work/native.txt"); then
  fail "redirected into a file: $(head -n 3 "$work/file.txt" | od -c | head -5)"
fi
"$wine" "$windows" --hilfe > "$work/help.txt"
"$native" --hilfe | cmp -s - "$work/help.txt" || fail "the help in a file is not the native companion's"
echo "console: $(grep speichere <<<"$screen"); file: $(wc -c < "$work/file.txt") bytes"
exit $((failures > 0))
