#!/usr/bin/env bash
# Installs what building and running the program needs (scripts/packages-run.txt),
# builds both programs (the window program varerazezidedev and the companion
# varerazezidedev-tabelle, with DatenA beside them in build/bin/) and starts
# the window program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
scripts/user-fonts.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARERAZEZIDEDEV_TESTS=OFF
cmake --build build -j"$(nproc)" --target varerazezidedev varerazezidedev-tabelle data_folder
echo "scripts/run.sh: built both programs in build/bin/: varerazezidedev (the window) and varerazezidedev-tabelle (the companion, for scripts)."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'TEXT'
scripts/run.sh: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the program's window cannot open; start it from a graphical desktop session.
Without a display, the companion writes the same year tables, e.g.:
  build/bin/varerazezidedev-tabelle --ortsname BERLIN --breitengrad 52.3100 --laengengrad 13.2400
TEXT
  exit 1
fi
exec build/bin/varerazezidedev
