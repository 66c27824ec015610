#!/usr/bin/env bash
# Installs the Debian packages the build, the demos and the tests need, when
# any is missing. Sourced by the build scripts; runs apt-get as root, or
# through sudo otherwise. The package names are those of Debian 12
# (bookworm).
#
#   vanta_install_packages           the build and the demos
#   vanta_install_packages tests     and what only the tests use
#
# The programs allocate through mimalloc (libmimalloc-dev to build, the
# package then depends on libmimalloc2.0). The build and the demos use
# libpq-dev, the client library of the PostgreSQL engine, but no database
# server: the demo's databases are SQLite files. Only
# the tests install postgresql, whose initdb and pg_ctl make a throwaway
# cluster of the tests' own (the build and the tests go on without it, the
# PostgreSQL cases skipped); the server package also starts a cluster of its
# own at every boot, which a machine that only runs the demo does not want.
# The build takes Debian's hardening flags from dpkg-buildflags (dpkg-dev),
# so that the first build, whichever script makes it, is the one the tests
# check. The build's package target (cmake --build build --target package)
# finds the dependencies of the shared libraries with dpkg-shlibdeps
# (dpkg-dev), and CPack picks the files to ask it about with file: both
# come with the build's packages, so that every target of the build has its
# tools. The tests also drive and read windows (xdotool, xprop and
# xmessage of x11-utils), check the Debian package as Debian
# does (lintian, and
# desktop-file-validate of desktop-file-utils for its desktop entries),
# install it into a fresh Debian root (debootstrap; the test skips without
# root), run the documented backup and restore of a data folder (sqlite3), run a window test under a Japanese locale that they make with
# localedef (the locale sources and the C library's Japanese texts come with
# locales) and check the decimal against python3's decimal module (the test
# skips without python3), and cut a desktop off from the test cluster and
# join another computer to it, over a network namespace and a link of their
# own (ip and tc of iproute2; those tests skip without root), and run the
# README's lines that make the package and install the tree as a plain user
# with sudo would (sudo, which a machine used as root may lack; the test
# skips without it).
set -euo pipefail

vanta_packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev libsodium-dev libpq-dev libmimalloc-dev libpugixml-dev libwxgtk3.2-dev libx11-dev xvfb xauth fonts-noto-cjk dpkg-dev file)
vanta_test_packages=(postgresql sqlite3 xdotool x11-utils python3 lintian desktop-file-utils debootstrap locales iproute2 sudo)

vanta_install_packages() {
  local wanted=("${vanta_packages[@]}")
  if [ "${1:-}" = tests ]; then
    wanted+=("${vanta_test_packages[@]}")
  fi
  local missing=()
  local p
  for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep 'install ok installed' >/dev/null; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  echo "Installing missing packages: ${missing[*]}"
  # sudo starts apt-get with a clean environment (env_reset): the variable
  # is given to apt-get itself, so that no package stops to ask.
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}

vanta_build() {
  cmake --preset default
  cmake --build --preset default
}

# The PostgreSQL server of the tests refuses to run as root: as root, the
# tests run it as the system user vanta-pgtest, made here when missing
# (storage/tests/kit/PgTestCluster.h).
vanta_test_user() {
  if [ "$(id -u)" -eq 0 ] && ! getent passwd vanta-pgtest >/dev/null; then
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin vanta-pgtest
  fi
}
