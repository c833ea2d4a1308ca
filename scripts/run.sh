#!/usr/bin/env bash
# Installs what building and running the program needs (scripts/packages-run.txt),
# builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'TEXT'
scripts/run.sh: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the program's window cannot open; start it from a graphical desktop session.
Without a display, the companion varerazezidedev-tabelle writes the same year tables:
  scripts/install-deps.sh run && cmake -S . -B build -DVARERAZEZIDEDEV_TESTS=OFF && cmake --build build --target varerazezidedev-tabelle
  build/bin/varerazezidedev-tabelle --ortsname BERLIN --breitengrad 52.3100 --laengengrad 13.2400
TEXT
  exit 1
fi
scripts/install-deps.sh run
scripts/user-fonts.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARERAZEZIDEDEV_TESTS=OFF
cmake --build build -j"$(nproc)" --target varerazezidedev data_folder
exec build/bin/varerazezidedev
