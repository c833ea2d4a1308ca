#!/usr/bin/env bash
# Builds the program and runs every test: the unit tests, the real window
# under a virtual display, the documents in LibreOffice.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# The Debian package installed, used and removed (as root only: CI).
tests/packaging/installed-package.sh build

# The Windows program, cross-built, and its tests under wine.
scripts/test-windows.sh
