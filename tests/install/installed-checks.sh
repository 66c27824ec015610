#!/usr/bin/env bash
# The checks of install-test.sh on the installed tree PREFIX (a copy of what
# cmake --install wrote), run in a clean environment; WORK is a scratch
# folder, BUILD the build folder, which the programs must not reach (hidden
# from the checks when VANTA_BUILD_HIDDEN is 1).
set -euo pipefail
prefix=$1
work=$2
build=$3
failures=0

fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

if [ "${VANTA_BUILD_HIDDEN:-}" = 1 ] && [ -e "$build/CMakeCache.txt" ]; then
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

# The installed layout: the programs in bin, the versioned libraries in
# lib/vanta (lib/<architecture>/vanta on a multiarch system), the data files
# in share/vanta: the item map, the screen demo's resources, the programs'
# version files and the product's program file with its version file.
libfile=$(find "$prefix" -path '*/vanta/libRv52DataModel.so.*' -print -quit)
if [ -z "$libfile" ]; then
  fail "no data-model library is installed"
  libfile=$prefix/lib/vanta/none
fi
libdir=$(dirname "$libfile")
for f in bin/Tavrix bin/vanta-demo bin/vanta-demo-server bin/vanta-screen-demo \
  share/vanta/Tavrix.version share/vanta/vanta-demo.version share/vanta/vanta-demo-server.version \
  share/vanta/vanta-screen-demo.version share/vanta/Rv52 share/vanta/Rv52.version \
  share/vanta/Rv52Data.map share/vanta/screen-demo/resources/screen-0.map \
  share/vanta/screen-demo/resources/menu-1.menu share/vanta/screen-demo/pictures/board-100.layout \
  share/vanta/screen-demo/pictures/bitmap-1.png \
  share/applications/vanta-screen-demo.desktop share/applications/vanta-tavrix.desktop \
  share/icons/hicolor/48x48/apps/vanta.xpm share/man/man1/Tavrix.1.gz share/doc/vanta/copyright \
  share/doc/vanta/changelog.gz share/doc/vanta/operations.md.gz share/doc/vanta/database.md.gz; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
# Nothing but programs in bin.
for f in "$prefix"/bin/*; do
  [ -x "$f" ] || fail "$f in bin is no program"
done
if [ -f "$prefix/share/vanta/Rv52.version" ]; then
  grep -qxE 'ProductVersion=[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+' "$prefix/share/vanta/Rv52.version" ||
    fail "share/vanta/Rv52.version holds no product version: $(cat "$prefix/share/vanta/Rv52.version")"
fi
for lib in "$libdir"/lib*.so.*.*.*; do
  soname=$(readelf -d "$lib" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
  case "$soname" in
    lib*.so.[0-9]*.[0-9]*) [ -e "$libdir/$soname" ] || fail "$lib: no $soname beside it" ;;
    *) fail "$lib carries no versioned soname ($soname)" ;;
  esac
  runpath=$(readelf -d "$lib" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
  [ "$runpath" = '$ORIGIN' ] || fail "$lib: RUNPATH '$runpath', not \$ORIGIN"
done
# No file of the tree names a folder to load libraries from but by its own
# place: no RPATH, and each RUNPATH entry relative to the file ($ORIGIN).
elf_files=0
while IFS= read -r -d '' f; do
  readelf -h "$f" >/dev/null 2>&1 || continue
  elf_files=$((elf_files + 1))
  rpath=$(readelf -d "$f" | sed -n 's/.*(RPATH).*\[\(.*\)\]/\1/p')
  [ -z "$rpath" ] || fail "$f: RPATH '$rpath'"
  runpath=$(readelf -d "$f" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
  IFS=: read -r -a entries <<<"$runpath"
  for entry in "${entries[@]}"; do
    case "$entry" in
      '$ORIGIN' | '$ORIGIN/'*) ;;
      *) fail "$f: the run path '$runpath' names $entry" ;;
    esac
  done
done < <(find "$prefix" -type f -print0)
[ "$elf_files" -gt 4 ] || fail "only $elf_files programs and libraries found in the tree"
# The libraries each program loads: those of the tree come from its library
# folder, none from the build folder, and none is missing.
for p in Tavrix vanta-demo vanta-demo-server vanta-screen-demo; do
  ldd "$prefix/bin/$p" >"$work/$p.ldd" 2>&1 || fail "ldd $p: $(cat "$work/$p.ldd")"
  if grep -F "not found" "$work/$p.ldd"; then fail "$p: a library is not found"; fi
  if grep -F -- "$build/" "$work/$p.ldd"; then fail "$p loads a library of the build folder"; fi
  for lib in "$libdir"/lib*.so.*.*.*; do
    soname=$(readelf -d "$lib" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
    loaded=$(sed -n "s|^[[:space:]]*$soname => \([^ ]*\) .*|\1|p" "$work/$p.ldd")
    [ -z "$loaded" ] || [ "$(realpath -s "$loaded")" = "$libdir/$soname" ] || fail "$p loads $soname from $loaded"
  done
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
