#!/usr/bin/env bash
# Runs the year-table dump of the native build and of the Windows build
# (under wine) and fails when their outputs differ in a single byte.
# Usage: compare-year-tables.sh NATIVE_DUMP WINDOWS_DUMP WINE WORK_DIR
set -euo pipefail
native_dump=$1 windows_dump=$2 wine=$3 work=$4
"$native_dump" > "$work/year-tables-linux.txt"
"$wine" "$windows_dump" > "$work/year-tables-windows.txt"
lines=$(wc -l < "$work/year-tables-linux.txt")
if [ "$lines" -lt 1000 ]; then
  echo "the Linux dump has only $lines lines"; exit 1
fi
if cmp -s "$work/year-tables-linux.txt" "$work/year-tables-windows.txt"; then
  echo "year tables identical: $lines lines, $(wc -c < "$work/year-tables-linux.txt") bytes"
  exit 0
fi
echo "the year tables of the Linux and the Windows build differ:"
cmp "$work/year-tables-linux.txt" "$work/year-tables-windows.txt" || true
diff "$work/year-tables-linux.txt" "$work/year-tables-windows.txt" | head -40 || true
exit 1
