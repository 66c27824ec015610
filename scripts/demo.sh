#!/usr/bin/env bash
# Builds everything and runs the main job on the embedded default data.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
vanta_install_packages
vanta_build
./build/bin/vanta-demo "$@"
