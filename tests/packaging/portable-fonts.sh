#!/usr/bin/env bash
# The fonts of a user who runs the program from the checkout: after
# scripts/user-fonts.sh in a fresh home, the machine's own fontconfig (no
# test mapping) gives FreeMono for "Lucida Console", and LibreOffice prints
# both styles on their two and four pages with straight columns.
#
#   portable-fonts.sh <documents_reader_test> <output folder>
set -euo pipefail
reader_test="$1"
output="$2"
here="$(cd "$(dirname "$0")" && pwd)"
home="$(mktemp -d /tmp/portable-fonts-home-XXXXXX)"
trap 'rm -rf "$home"' EXIT
run() { env -u FONTCONFIG_FILE -u XDG_CONFIG_HOME HOME="$home" "$@"; }

run "$here/../../scripts/user-fonts.sh"
match="$(run fc-match 'Lucida Console:bold')"
echo "Lucida Console: $match"
case "$match" in
  *'"FreeMono"'*) ;;
  *) echo "want FreeMono for Lucida Console, got: $match" >&2; exit 1 ;;
esac
run READER_SYSTEM_FONTS=1 READER_OUTPUT_DIR="$output" "$reader_test"
