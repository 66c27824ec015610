#!/usr/bin/env bash
# Builds everything and runs every test, then builds the value types, the
# registry, storage and the interchange library with their tests under the
# address, undefined-behaviour and leak checkers and runs those
# (scripts/checkers.sh core): a failed test or any checker report fails it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
vanta_install_packages tests
vanta_test_user
vanta_build
# Each test program writes its cases' report into build/test-reports; a
# failed run names the failed cases from them at its end. CTEST_PARALLEL_LEVEL
# sets how many tests run at once (every core when it is not set).
# The tests that did not run (a tool or root missing) are named at the end
# with their reasons and the command that runs each, from CTest's report of
# the run (build/Testing/run.xml).
rm -rf build/test-reports
status=0
ctest --preset default -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --output-junit Testing/run.xml || status=$?
skipped="$(bash scripts/skipped-tests.sh build/Testing/run.xml build)"
if [ -n "$skipped" ]; then
  echo "tests that did not run:"
  echo "$skipped"
fi
if [ "$status" -ne 0 ]; then
  echo "failed cases (reports in build/test-reports):"
  bash scripts/failed-cases.sh build/test-reports
  exit "$status"
fi
bash scripts/checkers.sh core
