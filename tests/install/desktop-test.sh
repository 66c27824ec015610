#!/usr/bin/env bash
# The windows of the programs a person starts match their desktop entries:
# the class of the window (WM_CLASS) is the entry's StartupWMClass, the
# window carries the program icon (_NET_WM_ICON), and the entry names the
# program and the icon that are installed. Runs on an X server of its own
# (scripts/with-xvfb.sh).
#
#   tests/install/desktop-test.sh SOURCE_DIR BIN_DIR
set -euo pipefail
source_dir=$1
bin=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/vanta-desktop-test.XXXXXX")
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do
    kill "$p" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

entry_value() { sed -n "s/^$2=//p" "$1" | head -1; }

# check ENTRY PROGRAM ARGS...: starts the program and compares its first
# window with the desktop entry.
check() {
  local entry=$source_dir/packaging/$1
  shift
  local program=$1
  shift
  [ "$(entry_value "$entry" Exec)" = "$program" ] || fail "$entry does not start $program"
  [ "$(entry_value "$entry" Icon)" = vanta ] || fail "$entry does not name the icon vanta"
  local wanted
  wanted=$(entry_value "$entry" StartupWMClass)
  "$bin/$program" "$@" >"$work/$program.log" 2>&1 &
  local pid=$!
  pids+=("$pid")
  local window="" i id
  for i in $(seq 1 60); do
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      window=$id
    done
    [ -n "$window" ] && break
    sleep 0.5
  done
  if [ -z "$window" ]; then
    fail "$program showed no window: $(cat "$work/$program.log")"
    return
  fi
  local class
  class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
  [ "$class" = "$wanted" ] || fail "$program: window class '$class', the desktop entry says '$wanted'"
  # The toolkit may set the icon a moment after the window shows: wait for it
  # as for the window.
  local icon=""
  for i in $(seq 1 60); do
    # The icon's pixels follow its size line: grep reads them all (not -q, whose
    # early stop would break xprop's pipe and, under pipefail, fail the check).
    if xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep 'Icon (48 x 48)' >/dev/null; then
      icon=yes
      break
    fi
    sleep 0.5
  done
  [ -n "$icon" ] || fail "$program: the window has no icon of 48 x 48"
  kill "$pid" 2>/dev/null || true
}

export VANTA_SETTINGS_DIR=$work/screen-settings
mkdir -p "$VANTA_SETTINGS_DIR"
check vanta-screen-demo.desktop vanta-screen-demo

# The link program stand-alone on the demo data: its record list.
export VANTA_KEY_DIR=$work/keys
VANTA_SETTINGS_DIR=$("$bin/vanta-demo-server" "$work/demo")
export VANTA_SETTINGS_DIR
check vanta-tavrix.desktop Tavrix

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) of the desktop entries failed" >&2
  exit 1
fi
