#!/usr/bin/env bash
# Installs the build into a temporary prefix (cmake --install), copies the
# installed tree to a folder of another name and runs the copy's programs
# there in a clean environment: the link program's check of its item map
# without a display, its refusals, the demo server making its demo data, the
# versions and usages, and (with an X server) the screen demo's window test on
# the copied demo, whose resources then come from the copy's data folder
# alone. The installed tree must hold everything the programs need and reach
# neither the build folder nor the place it was installed in.
#
#   tests/install/install-test.sh BUILD_DIR
#
# The build folder stays where it is, also when the test is killed. That the
# copy does not reach it shows in what the copy is (no run path of a program
# or library names a folder outside the copy, and every library a program
# loads is the copy's) and in the runs themselves, whose environment names
# nothing of the build. Where the machine allows a mount namespace of the
# test's own, the build folder is also hidden in it (an empty file system
# mounted over it, seen by the test alone).
set -euo pipefail

build=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/vanta-install-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

if ! command -v readelf >/dev/null; then
  echo "readelf (package binutils) is missing: the run paths of the installed tree cannot be shown; not run"
  exit 77
fi

cmake --install "$build" --prefix "$work/installed" >"$work/install.log"
# The copy: what a later move of the installed tree would give. The installed
# tree goes, so that nothing of the copy can lean on it.
cp -a "$work/installed" "$work/moved"
rm -rf "$work/installed"
prefix=$work/moved

# The screen demo's window test, kept out of the build folder, drives the
# copied demo (on the copied libraries) when an X server can be made.
if [ -x "$build/bin/wx_ScreenDemoTest" ] && command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  cp "$build/bin/wx_ScreenDemoTest" "$work/"
fi

here=$(cd "$(dirname "$0")" && pwd)
# The runs' environment: a search path for the system's programs, and the
# test's own home (installed-checks.sh sets the rest).
source "$here/checker-env.sh"
checker_env "$work" "$work"
clean=(env -i "PATH=/usr/local/bin:/usr/bin:/bin" "HOME=$work/home" "TMPDIR=$work" "${checker_env[@]}")
checks=(bash "$here/installed-checks.sh" "$prefix" "$work" "$build")
hide='mount -t tmpfs -o size=1m,mode=0555 vanta-gone "$1" && shift && exec "$@"'
if unshare --mount --map-root-user true 2>/dev/null; then
  "${clean[@]}" VANTA_BUILD_HIDDEN=1 unshare --mount --map-root-user bash -c "$hide" hide "$build" "${checks[@]}"
elif [ "$(id -u)" -eq 0 ] && unshare --mount true 2>/dev/null; then
  "${clean[@]}" VANTA_BUILD_HIDDEN=1 unshare --mount bash -c "$hide" hide "$build" "${checks[@]}"
else
  echo "no mount namespace here: the build folder stays in reach of the runs (the run paths and the loaded libraries show that the copy does not use it)"
  "${clean[@]}" "${checks[@]}"
fi
