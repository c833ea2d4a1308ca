#!/usr/bin/env bash
# Runs the PDF dump of the native build and of the Windows build (under
# wine) and fails when a single file differs in a single byte.
# Usage: compare-pdfs.sh NATIVE_DUMP WINDOWS_DUMP WINE WORK_DIR
set -euo pipefail
native_dump=$1 windows_dump=$2 wine=$3 work=$4
rm -rf "$work/pdfs-linux" "$work/pdfs-windows"
"$native_dump" "$work/pdfs-linux"
"$wine" "$windows_dump" "$work/pdfs-windows"
files=$(find "$work/pdfs-linux" -name '*.pdf' | wc -l)
if [ "$files" -ne 10 ]; then
  echo "the Linux dump wrote $files PDFs, not 10"; exit 1
fi
if diff -r "$work/pdfs-linux" "$work/pdfs-windows"; then
  echo "PDFs identical: $files files, $(cat "$work"/pdfs-linux/*/*.pdf | wc -c) bytes"
  exit 0
fi
echo "the PDFs of the Linux and the Windows build differ"
exit 1
