#!/usr/bin/env bash
# The checks of install-test.sh on the installed tree PREFIX, run while the
# build folder BUILD is out of reach; WORK is a scratch folder.
set -euo pipefail
prefix=$1
work=$2
build=$3
failures=0

fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

if [ -e "$build/CMakeCache.txt" ]; then
  echo "the build folder $build is still in reach" >&2
  exit 1
fi

# The settings, keys and data folders of the runs are the test's own.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export VANTA_SETTINGS_DIR=$work/settings VANTA_KEY_DIR=$work/keys
mkdir -p "$HOME" "$VANTA_SETTINGS_DIR"

# run EXPECTED_STATUS OUTPUT_FILE PROGRAM ARGS...: standard output in
# OUTPUT_FILE, standard error in OUTPUT_FILE.err.
run() {
  local expected=$1 out=$2
  shift 2
  local status=0
  env -u DISPLAY "$@" >"$out" 2>"$out.err" || status=$?
  if [ "$status" -ne "$expected" ]; then
    fail "$* exited $status, not $expected: $(cat "$out" "$out.err")"
    return 1
  fi
}

# contains FILE TEXT: FILE holds TEXT.
contains() {
  grep -qF -- "$2" "$1" || fail "$1 does not hold '$2': $(cat "$1")"
}

# The installed layout: programs in bin with their version files, the
# versioned libraries in lib/vanta, the data files in share/vanta.
libdir=$(dirname "$(ls -d "$prefix"/lib*/vanta/libRv52DataModel.so.* | head -1)")
for f in bin/Tavrix bin/Tavrix.version bin/vanta-demo bin/vanta-demo-server bin/vanta-screen-demo \
  share/vanta/Rv52Data.map share/vanta/screen-demo/resources/screen-0.map \
  share/vanta/screen-demo/resources/menu-1.menu share/vanta/screen-demo/pictures/board-100.layout \
  share/vanta/screen-demo/pictures/bitmap-1.png \
  share/applications/vanta-screen-demo.desktop share/applications/vanta-tavrix.desktop \
  share/icons/hicolor/48x48/apps/vanta.xpm share/man/man1/Tavrix.1 share/doc/vanta/copyright \
  share/doc/vanta/changelog; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
for lib in "$libdir"/lib*.so.*.*.*; do
  soname=$(readelf -d "$lib" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
  case "$soname" in
    lib*.so.[0-9]*.[0-9]*) [ -e "$libdir/$soname" ] || fail "$lib: no $soname beside it" ;;
    *) fail "$lib carries no versioned soname ($soname)" ;;
  esac
  runpath=$(readelf -d "$lib" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
  [ "$runpath" = '$ORIGIN' ] || fail "$lib: RUNPATH '$runpath', not \$ORIGIN"
done
for p in Tavrix vanta-demo vanta-demo-server vanta-screen-demo; do
  runpath=$(readelf -d "$prefix/bin/$p" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
  case "$runpath" in
    '$ORIGIN/../'*/vanta) ;;
    *) fail "$p: RUNPATH '$runpath' is not relative to the program" ;;
  esac
  # Every program answers --help and --version, and the demos refuse what
  # they do not know.
  if run 0 "$work/$p.help" "$prefix/bin/$p" --help; then
    contains "$work/$p.help" "usage: $p"
  fi
  if run 0 "$work/$p.version" "$prefix/bin/$p" --version; then
    contains "$work/$p.version" "$p 0."
  fi
done
for p in vanta-demo vanta-demo-server vanta-screen-demo; do
  if run 2 "$work/$p.unknown" "$prefix/bin/$p" --no-such-option; then
    contains "$work/$p.unknown.err" "usage: $p"
  fi
done

# The link program's check of its item map: the installed one, read without
# a display.
if run 0 "$work/check" "$prefix/bin/Tavrix" --check; then
  contains "$work/check" "$(realpath "$prefix")/share/vanta/Rv52Data.map"
fi
# Without a display the windows cannot be shown: a word and status 1 (the
# toolkit's libraries were found).
if run 1 "$work/nodisplay" "$prefix/bin/Tavrix"; then
  contains "$work/nodisplay.err" "no display"
fi
# A command line of the wrong form is refused as before.
if run 2 "$work/refused" "$prefix/bin/Tavrix" "1,2,3"; then
  contains "$work/refused.err" "usage: Tavrix [window,message,wParam,path]"
fi

# The demo server makes its demo data from the installed item map.
if run 0 "$work/server" "$prefix/bin/vanta-demo-server" "$work/demo"; then
  contains "$work/server" "$work/demo/settings"
  [ -f "$work/demo/settings/user.settings" ] || fail "the demo server wrote no settings"
  [ -n "$(ls -A "$work/demo/server" 2>/dev/null)" ] || fail "the demo server made no databases"
fi
if run 0 "$work/amounts" "$prefix/bin/vanta-demo"; then
  contains "$work/amounts" "10 / 0"
fi

# The screen demo's window test on the installed program: it counts the
# colours of the board layouts on screen, so the demo must have read its
# resources from the data folder (those of the build are out of reach).
if [ -x "$work/wx_ScreenDemoTest" ]; then
  here=$(cd "$(dirname "$0")/../.." && pwd)
  mkdir -p "$work/artifacts"
  if ! VANTA_BIN_DIR=$prefix/bin VANTA_ARTIFACTS=$work/artifacts LD_LIBRARY_PATH=$libdir \
    "$here/scripts/with-xvfb.sh" "$work/wx_ScreenDemoTest" >"$work/screen-demo.log" 2>&1; then
    fail "the screen demo's window test on the installed demo: $(tail -30 "$work/screen-demo.log")"
  fi
else
  echo "no X server or no window test program: the installed screen demo's window test is not run"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) of the installed tree failed" >&2
  exit 1
fi
echo "the installed tree in $prefix runs without the build folder"
