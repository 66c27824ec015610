#!/usr/bin/env bash
# Builds everything, makes the screen demo's settings folder when it is
# missing (build/screen-demo-settings: the program title and the cloud client
# installed and logged in as "デモ 太郎") and starts the screen demo on it.
# Arguments are passed on to the demo (--values-out FILE). The demo shows
# windows: on a desktop they come on its display; where no display is set the
# demo runs on a virtual X server of its own (Xvfb), which ends with it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
vanta_install_packages
vanta_build
settings=$PWD/build/screen-demo-settings
if [ ! -f "$settings/user.settings" ]; then
  mkdir -p "$settings"
  cat >"$settings/user.settings" <<'SETTINGS'
[VESK\ScreenDemo]
string "ProgramTitle" = "画面フレームのデモ"
[VESK\Vesk]
string "TarnProductCode" = "VANTA-DEMO"
[VESK\Vesk\Login]
dword "State" = 1
string "LoginName" = "デモ 太郎"
SETTINGS
fi
echo "Settings: $settings"
if [ -z "${DISPLAY:-}" ]; then
  echo "No display is set: the screen demo runs on a virtual X server of its own (Ctrl+C ends both)."
  VANTA_SETTINGS_DIR="$settings" exec scripts/with-xvfb.sh ./build/bin/vanta-screen-demo "$@"
fi
VANTA_SETTINGS_DIR="$settings" exec ./build/bin/vanta-screen-demo "$@"
