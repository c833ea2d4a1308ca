#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/user-fonts.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARERAZEZIDEDEV_TESTS=OFF
cmake --build build -j"$(nproc)" --target varerazezidedev data_folder
exec build/bin/varerazezidedev
