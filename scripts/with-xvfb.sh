#!/usr/bin/env bash
# Runs a command on an X server of its own: Xvfb picks a free display number
# itself (-displayfd), so that several of these can run at once. The server
# ends with the command; the command's exit status is the script's. Its
# screen is 1280x1024 (depth 24), or what VANTA_XVFB_SCREEN says
# ("1366x768x24": a laptop's screen).
set -euo pipefail
if ! command -v Xvfb >/dev/null; then
  echo "with-xvfb.sh: Xvfb is not installed (package xvfb)" >&2
  exit 1
fi
fifo_dir=$(mktemp -d)
trap 'rm -rf "$fifo_dir"' EXIT
mkfifo "$fifo_dir/fd"
Xvfb -displayfd 3 -screen 0 "${VANTA_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$fifo_dir/fd" 2>"$fifo_dir/xvfb.log" &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -rf "$fifo_dir"' EXIT
read -r -t 30 display <"$fifo_dir/fd" || { echo "with-xvfb.sh: Xvfb did not start" >&2; cat "$fifo_dir/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display"
unset WAYLAND_DISPLAY
export GDK_BACKEND=x11
# GTK looks for a session bus and an accessibility bus; neither is needed here.
export NO_AT_BRIDGE=1
mkdir -p "${VANTA_ARTIFACTS:-/tmp}"
set +e
"$@"
status=$?
set -e
exit $status
