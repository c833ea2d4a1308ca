#!/usr/bin/env bash
# Builds the program and runs every test: the unit tests, the real window
# under a virtual display, the documents in LibreOffice; then the unit
# tests, the companion and the real window once more in build-sanitize/,
# built with AddressSanitizer and UndefinedBehaviorSanitizer, where any
# report fails its test; then the fuzz targets, a minute in all.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run test
jobs="$(nproc)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARERAZEZIDEDEV_TESTS=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARERAZEZIDEDEV_SANITIZE=ON \
      -DVARERAZEZIDEDEV_NORMAL_BUILD="$PWD/build"
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

# The readers of outside data under libFuzzer, 20 seconds a target.
scripts/fuzz.sh 20

# The Debian package installed, used and removed (as root only: CI).
tests/packaging/installed-package.sh build

# The Windows program, cross-built, and its tests under wine.
scripts/test-windows.sh
