#!/usr/bin/env bash
# The layer check on a small faulty tree: it must fail, naming each include
# that runs upwards (and a test kit included outside the tests) by file and
# line, and nothing else; once the faults are gone it must pass.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
check="$here/../../../scripts/check-layers.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$here/layer-fixtures/." "$work/"

status=0
out="$("$check" "$work" "$work/layers.txt")" || status=$?
expected='high/High.h:3: includes the test kit "low/tests/Kit.h" outside the tests
low/Low.h:3: low may not include "high/High.h" of the higher layer high
low/tests/LowTest.cpp:2: low may not include "high/High.h" of the higher layer high'
if [ "$status" -ne 1 ] || [ "$out" != "$expected" ]; then
  echo "faulty tree: status $status, output:"; echo "$out"; exit 1
fi

# Mend the faults: the check passes.
sed -i '/high\/High.h/d' "$work/low/Low.h" "$work/low/tests/LowTest.cpp"
sed -i '/tests\/Kit.h/d' "$work/high/High.h"
"$check" "$work" "$work/layers.txt" || { echo "mended tree refused"; exit 1; }

# The build folders at the top (build/ and build-*/, as .gitignore has them)
# are not read: their generated sources lie in no layer.
for folder in build build-checkers; do
  mkdir -p "$work/$folder/generated"
  echo '#include "high/High.h"' > "$work/$folder/generated/Batch.cpp"
done
"$check" "$work" "$work/layers.txt" || { echo "a build folder was read"; exit 1; }
rm -rf "$work/build" "$work/build-checkers"

# A file outside every layer is an error too.
mkdir -p "$work/elsewhere" && echo '#pragma once' > "$work/elsewhere/X.h"
status=0
out="$("$check" "$work" "$work/layers.txt")" || status=$?
[ "$status" -eq 1 ] && [ "$out" = "elsewhere/X.h:1: the file lies in no layer of $work/layers.txt" ] ||
  { echo "file outside the layers: status $status, output: $out"; exit 1; }
echo "layer check test passed"
