#!/usr/bin/env bash
# The Windows program: cross-built with mingw-w64 into build-windows/ (bin/
# with the executables and DatenA, Varerazezidedev-Windows.zip and the setup
# Varerazezidedev-VERSION-Setup.exe), then
# every test of that build under wine on a virtual display of its own: the
# unit tests, the year tables and a document byte for byte against the
# native build in build/, and the real window driven like a user.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run test
jobs="${JOBS:-$(nproc)}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARERAZEZIDEDEV_TESTS=ON
cmake --build build -j"$jobs" --target year_table_dump reference_document varerazezidedev-tabelle pdf_dump

cmake -S . -B build-windows -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
      -DVARERAZEZIDEDEV_NATIVE_BUILD="$PWD/build"
cmake --build build-windows -j"$jobs"

source scripts/wine-session.sh
start_wine_session
ctest --test-dir build-windows --output-on-failure -j"$jobs"
