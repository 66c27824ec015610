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
ctest --preset default -j "$(nproc)"
bash scripts/checkers.sh core
