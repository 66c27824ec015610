#!/usr/bin/env bash
# Installs the build into a temporary prefix (cmake --install), puts the build
# folder out of reach and runs the installed programs from there: the link
# program's check of its item map without a display, its refusals, the demo
# server making its demo data, the versions and usages, and (with an X
# server) the screen demo's window test on the installed demo, whose
# resources then come from the installed data folder alone. The installed tree
# must hold everything the programs need.
#
#   tests/install/install-test.sh BUILD_DIR
#
# The build folder is hidden in a mount namespace of the test's own (an empty
# folder mounted over it) when the machine allows one; otherwise it is moved
# away and back (the test then runs alone: RUN_SERIAL).
set -euo pipefail

build=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/vanta-install-test.XXXXXX")
prefix=$work/prefix

cleanup() {
  if [ -d "$build.away-$$" ] && [ ! -e "$build" ]; then
    mv "$build.away-$$" "$build"
  fi
  rm -rf "$work"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$prefix" >"$work/install.log"
# The screen demo's window test, kept out of the build folder, drives the
# installed demo (on the installed libraries) when an X server can be made.
if [ -x "$build/bin/wx_ScreenDemoTest" ] && command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  cp "$build/bin/wx_ScreenDemoTest" "$work/"
fi

here=$(cd "$(dirname "$0")" && pwd)
if unshare --mount --map-root-user true 2>/dev/null; then
  unshare --mount --map-root-user bash -c 'mount -t tmpfs -o size=1m vanta-gone "$1" && shift && exec "$@"' \
    hide "$build" bash "$here/installed-checks.sh" "$prefix" "$work" "$build"
elif [ "$(id -u)" -eq 0 ] && unshare --mount true 2>/dev/null; then
  unshare --mount bash -c 'mount -t tmpfs -o size=1m vanta-gone "$1" && shift && exec "$@"' \
    hide "$build" bash "$here/installed-checks.sh" "$prefix" "$work" "$build"
else
  mv "$build" "$build.away-$$"
  status=0
  bash "$here/installed-checks.sh" "$prefix" "$work" "$build" || status=$?
  mv "$build.away-$$" "$build"
  exit $status
fi
