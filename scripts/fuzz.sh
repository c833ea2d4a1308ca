#!/usr/bin/env bash
# The fuzz targets of the readers of outside data (tests/fuzz): built with
# clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in
# build-fuzz/, each run for SECONDS (20 unless given) from its committed
# corpus. An input that makes a target fail is written to build-fuzz/ and
# fails the run; kept in tests/fuzz/corpus/<target>/, it stays a test of
# every build.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
targets="zone_file posix_rule zone_database entries gazetteer"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVARERAZEZIDEDEV_TESTS=OFF -DVARERAZEZIDEDEV_FUZZ=ON > /dev/null
cmake --build build-fuzz -j"${JOBS:-$(nproc)}" --target $(for t in $targets; do printf '%s_fuzz ' "$t"; done)

for target in $targets; do
  # New inputs go into the build's own corpus, never into the committed one.
  found="build-fuzz/corpus/$target"
  mkdir -p "$found"
  echo "== $target, $seconds s"
  build-fuzz/fuzz/"$target"_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/$target-" \
    "$found" tests/fuzz/corpus/"$target" 2>&1 | grep -E '^(stat::number_of_executed_units|==[0-9]+==|SUMMARY)|runtime error|Test unit written' || true
  if ls build-fuzz/"$target"-* > /dev/null 2>&1; then
    echo "FAIL: $target: the input in $(ls build-fuzz/"$target"-*) makes it fail; keep it in tests/fuzz/corpus/$target/"
    exit 1
  fi
done
echo "PASS: the fuzz targets ran clean"
