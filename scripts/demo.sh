#!/usr/bin/env bash
# Builds everything, makes the demo data of the link program when it is
# missing (build/demo-server) and starts the link program stand-alone on it.
# The link program shows windows: on a desktop they come on its display;
# where no display is set (DISPLAY empty, a machine without a desktop) the
# program runs on a virtual X server of its own (Xvfb, installed with the
# build's packages), which ends with it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
vanta_install_packages
vanta_build
demo_folder=build/demo-server
settings=$(./build/bin/vanta-demo-server "$demo_folder")
echo "Demo data: $demo_folder (settings in $settings)"
if [ -z "${DISPLAY:-}" ]; then
  echo "No display is set: the link program runs on a virtual X server of its own (Ctrl+C ends both)."
  VANTA_SETTINGS_DIR="$settings" exec scripts/with-xvfb.sh ./build/bin/Tavrix
fi
VANTA_SETTINGS_DIR="$settings" exec ./build/bin/Tavrix
