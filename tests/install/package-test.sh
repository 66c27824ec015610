#!/usr/bin/env bash
# Makes the Debian package of the build with CPack and checks it: its files
# are the installed tree (cmake --install into /usr), with the package's
# name, version, description and the dependencies taken from the shared
# libraries and a Japanese font among them; lintian finds no error or warning
# in it (its pedantic notes are shown), and desktop-file-validate accepts its
# desktop entries. The package stays in BUILD_DIR/package-test for the test
# that installs it into a fresh root (package-root-test.sh).
#
#   tests/install/package-test.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/vanta-package-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
for tool in lintian desktop-file-validate; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/packages.sh installs it with the tests' packages)"
done

# The package is made in the scratch folder and put in place whole.
rm -rf "$build/package-test"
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
mkdir -p "$build/package-test"
mv "$deb" "$build/package-test/"
deb=$build/package-test/$(basename "$deb")
echo "package: $deb"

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
  /usr/share/man/man1/Tavrix.1.gz /usr/share/doc/vanta/copyright /usr/share/doc/vanta/changelog.gz \
  /usr/share/doc/vanta/operations.md.gz /usr/share/doc/vanta/database.md.gz \
  /usr/share/vanta/Rv52 /usr/share/vanta/Rv52.version /usr/share/vanta/Tavrix.version; do
  grep -qx -- "$f" "$work/package.list" || fail "the package lacks $f"
done
grep -q '^/usr/lib[^ ]*/vanta/libRv52DataModel\.so\.[0-9]*\.[0-9]*\.[0-9]*$' "$work/package.list" ||
  fail "the package lacks the versioned data-model library"

[ "$(dpkg-deb -f "$deb" Package)" = vanta ] || fail "the package is not named vanta"
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
# libpq5 too: the database layer loads it at run time, and the package
# names it itself, as no library of ours needs it by name.
for d in libc6 libstdc++6 libsqlite3 libwx libpq5; do
  case "$depends" in
    *"$d"*) ;;
    *) fail "the dependencies lack $d: $depends" ;;
  esac
done
# The windows show Japanese: a font with its glyphs is among the
# dependencies.
case "$depends" in
  *"fonts-noto-cjk | fonts-japanese-gothic"*) ;;
  *) fail "the dependencies lack a Japanese font (fonts-noto-cjk | fonts-japanese-gothic): $depends" ;;
esac
# Not grep -q: it would stop reading at the first match, and under pipefail
# the writer's broken pipe would fail the check.
dpkg-deb -f "$deb" Description | grep 'income-tax' >/dev/null || fail "the package has no description"

# Debian's checks of a package: no error or warning; the pedantic notes and
# the overrides are in packaging/lintian-overrides with their reasons.
if command -v lintian >/dev/null; then
  lintian_status=0
  lintian --pedantic --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    lintian_status=$?
  echo "lintian:"
  cat "$work/lintian.log"
  [ "$lintian_status" -eq 0 ] || fail "lintian finds errors or warnings in the package (status $lintian_status)"
fi
dpkg-deb -x "$deb" "$work/unpacked"
# The documents are those of the source, whole.
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
for doc in operations database; do
  packed=$work/unpacked/usr/share/doc/vanta/$doc.md.gz
  [ ! -f "$packed" ] || cmp -s <(gzip -dc "$packed") "$source_dir/docs/$doc.md" ||
    fail "/usr/share/doc/vanta/$doc.md.gz is not docs/$doc.md of the source (the package takes the build's copy: build again)"
done
# A manual page sends its reader only to files the package holds: every
# path under /usr/share that a page names (its roff escapes undone, the
# sentence's full stop left off) is in the package, and no page names a
# file of the source tree, which a desktop does not have.
for page in "$work"/unpacked/usr/share/man/man1/*.1.gz; do
  gzip -dc "$page" | sed 's/\\-/-/g; s/\\&//g' >"$work/page"
  { grep -o '/usr/share/[A-Za-z0-9_./-]*' "$work/page" || true; } | sed 's/\.$//' | sort -u >"$work/named"
  while IFS= read -r named; do
    grep -qx -- "$named" "$work/package.list" || fail "$(basename "$page") names $named, which the package does not hold"
  done <"$work/named"
  if grep -nE '(^|[^/A-Za-z])(docs|packaging|scripts|tests)/' "$work/page" >"$work/source-named"; then
    fail "$(basename "$page") names a file of the source tree: $(cat "$work/source-named")"
  fi
done
if command -v desktop-file-validate >/dev/null; then
  for entry in "$work"/unpacked/usr/share/applications/*.desktop; do
    desktop-file-validate "$entry" >"$work/validate.log" 2>&1 ||
      fail "desktop-file-validate refuses $(basename "$entry"): $(cat "$work/validate.log")"
    # Its notes (hints) are shown too.
    cat "$work/validate.log"
  done
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) of the package failed" >&2
  exit 1
fi
