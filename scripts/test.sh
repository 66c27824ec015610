#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
vanta_install_packages tests
vanta_test_user
vanta_build
ctest --preset default -j "$(nproc)"
