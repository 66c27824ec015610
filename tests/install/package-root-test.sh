#!/usr/bin/env bash
# Installs the Debian package that package-test.sh made
# (BUILD_DIR/package-test/vanta_*.deb) with apt into a fresh Debian 12 root,
# as on a new desktop, and uses it there as an office would: a Japanese font
# comes with it, and the office's data folder, set up by the block of
# docs/operations.md as it stands (the server in the machine settings, the
# key in the machine's key folder, no settings of the users' own), gives an
# exported record through the installed link program to each of two users
# of the office's group. The program's window is shown on the X server of
# the test (run under scripts/with-xvfb.sh) and answered with xdotool, as a
# person would.
#
#   scripts/with-xvfb.sh tests/install/package-root-test.sh BUILD_DIR
#
# The fresh root is made with debootstrap (minbase) from Debian's mirror
# ($VANTA_DEBIAN_MIRROR, http://deb.debian.org/debian unless set), and kept
# as a tar file with the downloaded packages in BUILD_DIR/fresh-root-cache,
# so that a second run downloads nothing but apt's lists. Without root, a
# mount namespace, debootstrap or the mirror the test is not run (status 77),
# each said as such. Everything it
# mounts is in a mount namespace of its own, gone with it, also when killed.
set -euo pipefail

build=$(cd "$1" && pwd)
skip() {
  echo "not run: $*"
  exit 77
}
[ "$(id -u)" -eq 0 ] || skip "a fresh root needs root (debootstrap, chroot)"
for tool in debootstrap unshare chroot xdotool xmessage; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -n "${DISPLAY:-}" ] || skip "no X server (run it under scripts/with-xvfb.sh)"
# Everything in the root runs in a mount namespace of the test's own.
why=$(unshare --mount --fork true 2>&1) || skip "no mount namespace of its own here (unshare --mount: $why)"
debs=("$build"/package-test/vanta_*.deb)
[ -f "${debs[0]}" ] || { echo "no package in $build/package-test (the test debian_package makes it)" >&2; exit 1; }
deb=${debs[0]}
mirror=${VANTA_DEBIAN_MIRROR:-http://deb.debian.org/debian}
cache=$build/fresh-root-cache
mkdir -p "$cache/debootstrap" "$cache/archives/partial"
# One run at a time on the cache.
exec 9>"$cache/lock"
flock 9

work=$(mktemp -d "${TMPDIR:-/tmp}/vanta-fresh-root.XXXXXX")
caller_pid=""
program_pid=""
cleanup() {
  [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
  [ -z "$caller_pid" ] || kill "$caller_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
started=$SECONDS

# The base system, made once.
if [ ! -f "$cache/base.tar" ]; then
  echo "making the base system with debootstrap from $mirror"
  if ! debootstrap --variant=minbase --cache-dir="$cache/debootstrap" bookworm "$work/base" "$mirror" \
    >"$work/debootstrap.log" 2>&1; then
    tail -20 "$work/debootstrap.log"
    skip "debootstrap could not make a Debian 12 root from $mirror"
  fi
  rm -f "$work"/base/var/cache/apt/archives/*.deb
  tar -C "$work/base" -cf "$cache/base.tar.making" .
  mv "$cache/base.tar.making" "$cache/base.tar"
  rm -rf "$work/base"
fi
root=$work/root
mkdir "$root"
tar -C "$root" -xf "$cache/base.tar"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# Quicker unpacking (the root is thrown away), no translations of apt's lists.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/vanta-test"
echo 'Acquire::Languages "none";' >"$root/etc/apt/apt.conf.d/99vanta-test"
cp "$deb" "$root/tmp/"
mkdir -p "$root/tmp/.X11-unix" "$root/dev/shm"
source "$(dirname "$0")/checker-env.sh"
checker_env "$root/tmp" /tmp

# in_root COMMAND...: runs a command in the root with a clean environment, the
# system's folders mounted (/proc, the package cache, the X server's sockets).
in_root() {
  unshare --mount --fork --kill-child -- bash -c '
    root=$1 cache=$2
    shift 2
    mount -t proc proc "$root/proc"
    mount -t tmpfs -o size=64m tmpfs "$root/dev/shm"
    mount --bind "$cache/archives" "$root/var/cache/apt/archives"
    [ ! -d /tmp/.X11-unix ] || mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
    exec chroot "$root" "$@"' in-root "$root" "$cache" \
    env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "${checker_env[@]}" "$@"
}

if ! in_root apt-get update >"$work/update.log" 2>&1; then
  tail -20 "$work/update.log"
  skip "apt could not read the lists of $mirror"
fi
# Only what the package depends on (no recommended packages): the font must
# come through the dependencies.
if ! in_root apt-get install -y --no-install-recommends "/tmp/$(basename "$deb")" >"$work/install.log" 2>&1; then
  tail -40 "$work/install.log" >&2
  echo "apt could not install the package in the fresh root" >&2
  exit 1
fi
echo "installed in the fresh root after $((SECONDS - started)) s"

# A Japanese font among the installed packages, which fontconfig finds (the
# fontconfig tools are added for that count alone).
in_root dpkg-query -W -f '${db:Status-Abbrev} ${Package} ${Provides}\n' >"$work/packages"
if ! grep -E '^ii +(fonts-noto-cjk |.*fonts-japanese-gothic)' "$work/packages"; then
  fail "no Japanese font among the installed packages"
fi
if in_root apt-get install -y --no-install-recommends fontconfig >"$work/fontconfig.log" 2>&1; then
  count=$(in_root fc-list :lang=ja family | wc -l)
  echo "fonts with Japanese glyphs: $count"
  [ "$count" -gt 0 ] || fail "fontconfig finds no font with Japanese glyphs"
else
  fail "fontconfig could not be installed: $(tail -5 "$work/fontconfig.log")"
fi

# The office's data, set up as docs/operations.md says: its block of "A data
# folder on one desktop" as it stands (the demo's records made there by a
# user of the office's group), with sudo, as on a desktop; two users of the
# group.
setup=$("$(dirname "$0")/doc-block.sh" "$(dirname "$0")/../.." set-up)
if ! in_root apt-get install -y --no-install-recommends sudo >"$work/sudo.log" 2>&1; then
  tail -20 "$work/sudo.log" >&2
  echo "apt could not install sudo in the fresh root" >&2
  exit 1
fi
if ! in_root bash -euo pipefail -c '
  useradd --create-home kaori
  useradd --create-home haruto
  '"$setup"'
  usermod -aG vanta-office haruto' >"$work/office.log" 2>&1; then
  cat "$work/office.log" >&2
  echo "the office's data could not be set up as docs/operations.md says" >&2
  exit 1
fi
echo "set up as docs/operations.md says: $(grep -c . "$work/office.log") lines of output"

# The consumption-tax application's part: a window of its own (xmessage),
# which starts the link program with "<window>,<message>,<wParam>,<path>".
# export_as USER: the user takes the first record of the list and the link
# program writes it where the caller asked.
export_as() {
  local user=$1
  xmessage -title vanta-caller -geometry 320x100+0+900 "caller" &
  caller_pid=$!
  local caller=""
  for _ in $(seq 1 100); do
    caller=$(xdotool search --onlyvisible --name '^vanta-caller$' 2>/dev/null | head -1) && [ -n "$caller" ] && break
    sleep 0.1
  done
  [ -n "$caller" ] || { echo "the caller's window did not appear" >&2; exit 1; }
  local output=/home/$user/export.xml
  in_root runuser -u "$user" -- env "HOME=/home/$user" "DISPLAY=$DISPLAY" GDK_BACKEND=x11 NO_AT_BRIDGE=1 \
    Tavrix "$caller,1024,5,$output" >"$work/tavrix-$user.log" 2>&1 &
  program_pid=$!
  local list=""
  for _ in $(seq 1 120); do
    list=$(xdotool search --onlyvisible --class '^Tavrix$' 2>/dev/null | head -1) && [ -n "$list" ] && break
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.5
  done
  if [ -z "$list" ]; then
    fail "the installed link program showed $user no record list: $(cat "$work/tavrix-$user.log")"
  else
    xdotool windowfocus --sync "$list" key Return
  fi
  local status=0
  for _ in $(seq 1 120); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.5
  done
  wait "$program_pid" || status=$?
  program_pid=""
  kill "$caller_pid" 2>/dev/null || true
  wait "$caller_pid" 2>/dev/null || true
  caller_pid=""
  [ "$status" -eq 0 ] || fail "the link program of $user ended with status $status: $(cat "$work/tavrix-$user.log")"
  local xml=$root$output
  if [ ! -f "$xml" ]; then
    fail "no exported file $output"
  else
    head -c 80 "$xml" | grep -q '^<?xml.*Shift_JIS' || fail "$output has no Shift_JIS declaration: $(head -c 80 "$xml")"
    grep -q '<REPORT' "$xml" || fail "$output holds no REPORT element"
    grep -q '</REPORT>' "$xml" || fail "$output is not whole"
    echo "$user exported $(wc -c <"$xml") bytes from the office's data folder"
  fi
}
export_as kaori
export_as haruto
echo "the fresh-root test took $((SECONDS - started)) s"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) of the package in a fresh root failed" >&2
  exit 1
fi
