#!/usr/bin/env bash
# Makes the Debian package of the build with CPack in a temporary folder and
# lists its files: they are the installed tree (cmake --install into /usr),
# with the package's name, version, description and the dependencies taken
# from the shared libraries.
#
#   tests/install/package-test.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/vanta-package-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2
  exit 1
}
debs=("$work"/package/vanta_*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "cpack made no single vanta_*.deb:" >&2
  ls -l "$work/package" >&2
  exit 1
fi
deb=${debs[0]}
echo "package: $(basename "$deb")"

# The files of the package, and those of the installed tree.
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|; s|/$||' | grep -v '^/\?$' | LC_ALL=C sort >"$work/package.list"
cmake --install "$build" --prefix "$work/tree/usr" >/dev/null
(cd "$work/tree" && find . -mindepth 1 | sed 's|^\.||') | LC_ALL=C sort >"$work/tree.list"
if ! diff -u "$work/tree.list" "$work/package.list" >"$work/diff"; then
  fail "the package's files are not the installed tree:"
  cat "$work/diff" >&2
fi
cat "$work/package.list"

for f in /usr/bin/Tavrix /usr/share/vanta/Rv52Data.map /usr/share/applications/vanta-tavrix.desktop \
  /usr/share/man/man1/Tavrix.1 /usr/share/doc/vanta/copyright; do
  grep -qx -- "$f" "$work/package.list" || fail "the package lacks $f"
done
grep -q '^/usr/lib[^ ]*/vanta/libRv52DataModel\.so\.[0-9]*\.[0-9]*\.[0-9]*$' "$work/package.list" ||
  fail "the package lacks the versioned data-model library"

[ "$(dpkg-deb -f "$deb" Package)" = vanta ] || fail "the package is not named vanta"
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for d in libc6 libstdc++6 libsqlite3 libwx; do
  case "$depends" in
    *"$d"*) ;;
    *) fail "the dependencies lack $d: $depends" ;;
  esac
done
# Not grep -q: it would stop reading at the first match, and under pipefail
# the writer's broken pipe would fail the check.
dpkg-deb -f "$deb" Description | grep 'income-tax' >/dev/null || fail "the package has no description"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) of the package failed" >&2
  exit 1
fi
