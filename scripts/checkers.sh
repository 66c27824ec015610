#!/usr/bin/env bash
# Builds the tests under the address, undefined-behaviour and leak checkers
# (the preset "checkers", in build-checkers/) and runs them; fails on any
# report of a checker.
#
#   scripts/checkers.sh        every test of the project
#   scripts/checkers.sh core   the value types, the registry, storage and the
#                              interchange library with their tests (what
#                              scripts/test.sh runs after the plain suite)
#
# Every instrumented process writes its reports into
# build-checkers/checker-reports/, the programs the tests start included
# (a test may not look at their exit status): at the end the script prints
# each report and exits 1 when there is one, as it does when a test fails.
# Leaks are reported, except those that tools/checkers/leaks.supp keeps out
# (the libraries under the window toolkit, each with its reason). The build
# takes as many jobs as CMAKE_BUILD_PARALLEL_LEVEL says and the tests as
# CTEST_PARALLEL_LEVEL says (every processor when unset).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

scope="${1:-all}"
case "$scope" in
  all | core) ;;
  *) echo "usage: scripts/checkers.sh [core]" >&2; exit 2 ;;
esac

source scripts/packages.sh
vanta_install_packages tests
vanta_test_user

# The test programs of the core, and their tests as CTest names them (every
# case of a program in one process, or in shards when it is long; the
# PostgreSQL cases of storage as one, its data folder's
# programs and timed writers alone).
core_programs=(decimal_tests values_tests fields_tests storage_tests interchange_tests)
core_tests="^($(IFS='|'; echo "${core_programs[*]}"))_(whole|shard[0-9]+|postgres|FolderWriters|ProgramsOnAFolder)\$"

reports="$root/build-checkers/checker-reports"
rm -rf "$reports"
mkdir -p "$reports"
# The test preset adds these after its own options (CMakePresets.json), so
# the reports go to files also there.
export ASAN_OPTIONS="detect_leaks=1:log_path=$reports/asan"
export LSAN_OPTIONS="suppressions=$root/tools/checkers/leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:log_path=$reports/ubsan"

start=$SECONDS
cmake --preset checkers >/dev/null
status=0
if [ "$scope" = core ]; then
  cmake --build --preset checkers --target "${core_programs[@]}"
  ctest --preset checkers -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" -R "$core_tests" || status=$?
else
  cmake --build --preset checkers
  ctest --preset checkers -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" || status=$?
fi

found=0
for report in "$reports"/*; do
  [ -e "$report" ] || continue
  found=$((found + 1))
  echo "=== checker report $report"
  cat "$report"
done
elapsed=$((SECONDS - start))
if [ "$found" -ne 0 ]; then
  echo "checkers ($scope): $found report(s), tests $([ "$status" -eq 0 ] && echo passed || echo failed), $((elapsed / 60)) min $((elapsed % 60)) s" >&2
  exit 1
fi
echo "checkers ($scope): no report, tests $([ "$status" -eq 0 ] && echo passed || echo failed), $((elapsed / 60)) min $((elapsed % 60)) s"
[ "$status" -eq 0 ] || exit 1
