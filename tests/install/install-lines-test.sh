#!/usr/bin/env bash
# The lines that make the package and install the tree, as the README
# ("Installing") and docs/operations.md ("The installed tree and the Debian
# package") give them, run as written by a plain user with sudo on a build
# folder of that user's: each block ends well, leaves the package and the
# installed tree in /opt/vanta, and leaves no file of root's in the build
# folder (a file root keeps there stops the user's next package or install
# with "Permission denied"). The README's block runs first, the other after
# it on the same folder, as a user who follows both would.
#
#   tests/install/install-lines-test.sh SOURCE_DIR BUILD_DIR
#
# The user, its sudo and /opt are the test's own, in a mount namespace of its
# own: a copy of /etc (the user and its sudo rule), empty /home and /opt, and
# the build folder seen through an overlay whose files the user owns (the
# build folder itself stays as it is). The tests that install from the
# build folder themselves (install_tree, debian_package) do not run beside
# it: the list of the installed files they write as root would show in the
# overlay. Without root, sudo, a mount namespace or an overlay the test is
# not run (status 77), each said as such.
set -euo pipefail

source_dir=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
skip() {
  echo "not run: $*"
  exit 77
}
[ "$(id -u)" -eq 0 ] || skip "it makes a plain user with sudo, in a mount namespace of its own: it needs root"
command -v sudo >/dev/null || skip "sudo is not installed (scripts/packages.sh installs it with the tests' packages)"
for tool in unshare runuser useradd; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
why=$(unshare --mount true 2>&1) || skip "no mount namespace of its own here (unshare --mount: $why)"
[ -f "$build/CPackConfig.cmake" ] || { echo "no $build/CPackConfig.cmake: configure and build first" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/vanta-install-lines.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
chmod 0755 "$work"
here=$(cd "$(dirname "$0")" && pwd)
"$here/doc-block.sh" "$source_dir" installing README.md >"$work/readme.sh"
"$here/doc-block.sh" "$source_dir" installed-tree >"$work/operations.sh"
chmod 0644 "$work/readme.sh" "$work/operations.sh"

export BUILD=$build WORK=$work
status=0
unshare --mount --fork bash -euo pipefail -c '
  skip() {
    echo "not run: $*"
    exit 77
  }
  # The build folder as the user'"'"'s own: an overlay on it, its files given to
  # the user there (only their owner copied up where the kernel can).
  mkdir "$WORK/upper" "$WORK/overlay-work"
  overlay="lowerdir=$BUILD,upperdir=$WORK/upper,workdir=$WORK/overlay-work"
  mount -t overlay -o "$overlay,metacopy=on" vanta-build "$BUILD" 2>/dev/null ||
    mount -t overlay -o "$overlay" vanta-build "$BUILD" 2>"$WORK/overlay.log" ||
    skip "no overlay on the build folder here: $(cat "$WORK/overlay.log")"
  # The machine stays as it is: the user is made in a copy of /etc.
  cp -a /etc "$WORK/etc"
  mount --bind "$WORK/etc" /etc
  for folder in /home /opt; do
    mount -t tmpfs -o mode=0755 tmpfs "$folder"
  done
  user=kaori
  getent passwd "$user" >/dev/null || useradd --shell /bin/sh "$user"
  mkdir -p "/home/$user"
  chown "$user:" "/home/$user"
  {
    echo "$user ALL=(ALL:ALL) NOPASSWD: ALL"
    echo "Defaults timestampdir=$WORK/sudo-time"
  } >/etc/sudoers.d/vanta-install-lines
  chmod 0440 /etc/sudoers.d/vanta-install-lines
  # -h: a link is given to the user itself, what it points to is not touched.
  # A file that another test removes meanwhile is no matter (what the block
  # needs and cannot write shows in the block).
  chown -R -h "$user:" "$BUILD" 2>"$WORK/chown.log" || true
  # As after a build: no list of installed files yet (the tests that install
  # from the build folder leave theirs).
  rm -f "$BUILD/install_manifest.txt"
  # The user runs the lines from a folder of its own whose build is the test'"'"'s.
  mkdir "$WORK/desk"
  ln -s "$BUILD" "$WORK/desk/build"
  chown -h "$user:" "$WORK/desk" "$WORK/desk/build"

  failures=0
  fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
  }
  # run_block NAME FILE: the block as the user, in its shell with -e.
  run_block() {
    echo "--- $1"
    cat "$2"
    rm -rf /opt/vanta
    local status=0
    (cd "$WORK/desk" && runuser -u "$user" -- env -i "HOME=/home/$user" "USER=$user" "LOGNAME=$user" \
      PATH=/usr/local/bin:/usr/bin:/bin bash -euo pipefail "$2") >"$WORK/block.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
      tail -30 "$WORK/block.log" >&2
      fail "the block of $1 ended with status $status"
    fi
    local f
    for f in bin/Tavrix share/vanta/Rv52Data.map share/doc/vanta/operations.md.gz; do
      [ -e "/opt/vanta/$f" ] || fail "the block of $1 installed no /opt/vanta/$f"
    done
    local debs=("$BUILD"/vanta_*.deb)
    if [ ! -f "${debs[0]}" ]; then
      fail "the block of $1 made no package in the build folder"
    else
      [ "$(stat -c %U "${debs[0]}")" = "$user" ] || fail "the package is $(stat -c %U "${debs[0]}")'"'"'s, not $user'"'"'s"
    fi
    # Nothing of root'"'"'s that the block wrote in the build folder (the list of
    # the installed files the first of all): what it wrote is in the overlay'"'"'s
    # upper folder, apart from what the tests beside it write into the build
    # (and from the marks of files removed there, devices of root'"'"'s).
    (cd "$WORK/upper" && find . -mindepth 1 -user root ! -type c) | sed "s|^\.|$BUILD|" >"$WORK/roots.txt"
    if [ -s "$WORK/roots.txt" ]; then
      fail "the block of $1 leaves $(wc -l <"$WORK/roots.txt") file(s) of root'"'"'s in the build folder: $(head -5 "$WORK/roots.txt" | tr "\n" " ")"
    fi
  }
  run_block "README.md, Installing" "$WORK/readme.sh"
  run_block "docs/operations.md, The installed tree and the Debian package" "$WORK/operations.sh"
  [ "$failures" -eq 0 ]
' || status=$?
[ "$status" -ne 77 ] || exit 77
if [ "$status" -ne 0 ]; then
  echo "the documented lines of making the package and installing do not work as written" >&2
  exit 1
fi
echo "the documented lines make the package and install the tree for a plain user with sudo, and leave the build folder the user's"
