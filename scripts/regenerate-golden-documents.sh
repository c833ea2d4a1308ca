#!/usr/bin/env bash
# Writes the golden documents in tests/documents/golden/ anew from the
# current build (see the README there). Only for a change of the documents
# that is meant: read the difference this prints and justify it in the
# commit that carries it.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target golden_documents_test
(cd tests/documents && VARERAZEZIDEDEV_REGENERATE_GOLDEN=1 ../../build/tests/golden_documents_test)
echo
git --no-pager diff --stat -- tests/documents/golden/
echo
echo "A golden document changes only with a reason: read 'git diff tests/documents/golden/'"
echo "and say in the commit which behaviour changed and why the new bytes are right."
