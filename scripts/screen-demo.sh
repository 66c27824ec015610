#!/usr/bin/env bash
# Builds everything, makes the screen demo's settings folder when it is
# missing (build/screen-demo-settings: the program title and the cloud client
# installed and logged in as "デモ 太郎") and starts the screen demo on it.
# Arguments are passed on to the demo (--values-out FILE). The demo shows
# windows: it needs an X display.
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
  echo "screen-demo.sh: no display (DISPLAY is not set). The screen demo shows windows; run it" >&2
  echo "  on a desktop, or on a virtual X server:  xvfb-run -a scripts/screen-demo.sh" >&2
  exit 1
fi
VANTA_SETTINGS_DIR="$settings" exec ./build/bin/vanta-screen-demo "$@"
