#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# Sourced by the build scripts; runs apt-get as root, or through sudo otherwise.
set -euo pipefail

vanta_packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev libsodium-dev libpugixml-dev libwxgtk3.2-dev libx11-dev xvfb xauth xdotool fonts-noto-cjk)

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
