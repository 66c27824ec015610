#!/usr/bin/env bash
# Builds everything, makes the demo data of the link program when it is
# missing (build/demo-server) and starts the link program stand-alone on it.
# The link program shows windows: it needs an X display.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
vanta_install_packages
vanta_build
demo_folder=build/demo-server
settings=$(./build/bin/vanta-demo-server "$demo_folder")
echo "Demo data: $demo_folder (settings in $settings)"
if [ -z "${DISPLAY:-}" ]; then
  echo "demo.sh: no display (DISPLAY is not set). The link program shows windows; run it" >&2
  echo "  on a desktop, or on a virtual X server:  xvfb-run -a scripts/demo.sh" >&2
  exit 1
fi
VANTA_SETTINGS_DIR="$settings" exec ./build/bin/Tavrix
