#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# Sourced by the build scripts; runs apt-get as root, or through sudo otherwise.
# libpq-dev is the client library of the PostgreSQL engine; postgresql gives
# the tests initdb and pg_ctl for a throwaway cluster of their own (the
# build and the tests go on without them, the PostgreSQL cases skipped).
set -euo pipefail

vanta_packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev libsodium-dev libpq-dev postgresql libpugixml-dev libwxgtk3.2-dev libx11-dev xvfb xauth xdotool fonts-noto-cjk)

vanta_install_packages() {
  local missing=()
  local p
  for p in "${vanta_packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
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
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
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
