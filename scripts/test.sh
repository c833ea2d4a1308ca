#!/usr/bin/env bash
# Builds the program and runs its tests, in stages:
#
#   native    build/: the unit tests, the real window under a virtual
#             display, the documents in LibreOffice and the other readers
#   sanitize  build-sanitize/: the unit tests, the companion and the real
#             window again, built with AddressSanitizer and
#             UndefinedBehaviorSanitizer, where any report fails its test
#   fuzz      build-fuzz/: the readers of outside data under libFuzzer,
#             20 seconds a target
#   package   the Debian package built, installed, used and removed (as
#             root only, as in CI; as anyone else it says so and passes)
#   windows   build-windows/: the Windows program cross-built, its tests
#             under wine
#
# Usage: scripts/test.sh [STAGE...]   (every stage, in this order, unless
# some are named; CI runs them all). JOBS=N builds and tests N at a time
# (all the machine's processors unless given).
#
# Each stage starts with a heading. A failed stage does not stop the
# others: every stage named runs, so one run says everything that fails.
# At the end one line per stage gives its result and time, and a last line
# says that all passed or which failed; the exit status is 1 when one did.
set -euo pipefail
cd "$(dirname "$0")/.."

allStages=(native sanitize fuzz package windows)
usage() {
  echo "Usage: scripts/test.sh [STAGE...]   stages: ${allStages[*]} (all unless named)"
}
stages=()
for word in "$@"; do
  case "$word" in
    native|sanitize|fuzz|package|windows) stages+=("$word") ;;
    -h|--help) usage; exit 0 ;;
    *) echo "Unknown stage: $word" >&2; usage >&2; exit 2 ;;
  esac
done
[ ${#stages[@]} -eq 0 ] && stages=("${allStages[@]}")

export JOBS="${JOBS:-$(nproc)}"
scripts/install-deps.sh run test

configureNative() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARERAZEZIDEDEV_TESTS=ON
}

stage_native() {
  configureNative
  cmake --build build -j"$JOBS"
  ctest --test-dir build --output-on-failure -j"$JOBS"
}

# The checked build's year tables must match those of build/, bit for bit.
stage_sanitize() {
  configureNative
  cmake --build build -j"$JOBS" --target year_table_dump
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARERAZEZIDEDEV_SANITIZE=ON \
        -DVARERAZEZIDEDEV_NORMAL_BUILD="$PWD/build"
  cmake --build build-sanitize -j"$JOBS"
  ctest --test-dir build-sanitize --output-on-failure -j"$JOBS"
}

stage_fuzz() {
  scripts/fuzz.sh 20
}

# The package's test compares with the programs and readers of build/.
stage_package() {
  configureNative
  cmake --build build -j"$JOBS"
  tests/packaging/installed-package.sh build
}

stage_windows() {
  scripts/test-windows.sh
}

duration() {
  local seconds=$1
  if [ "$seconds" -ge 60 ]; then
    printf '%dm%02ds' $((seconds / 60)) $((seconds % 60))
  else
    printf '%ds' "$seconds"
  fi
}

results=()
failed=()
for index in "${!stages[@]}"; do
  stage="${stages[$index]}"
  printf '\n==== Stage %d of %d: %s ====\n\n' $((index + 1)) ${#stages[@]} "$stage"
  started=$SECONDS
  # In a subshell of its own, so that the first failing command ends the
  # stage and not the script.
  set +e
  ( set -e; "stage_$stage" )
  status=$?
  set -e
  time="$(duration $((SECONDS - started)))"
  if [ "$status" -eq 0 ]; then
    results+=("$(printf '%-9s passed   %s' "$stage" "$time")")
  else
    results+=("$(printf '%-9s FAILED   %s   (exit status %d)' "$stage" "$time" "$status")")
    failed+=("$stage")
  fi
done

printf '\n==== Results ====\n'
printf '%s\n' "${results[@]}"
if [ ${#failed[@]} -eq 0 ]; then
  echo "All ${#stages[@]} stages passed: ${stages[*]}."
  exit 0
fi
echo "Failed: ${failed[*]} (${#failed[@]} of ${#stages[@]} stages)."
exit 1
