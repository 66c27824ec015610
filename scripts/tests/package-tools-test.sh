#!/usr/bin/env bash
# The package target of the build (cmake --build build --target package)
# has its tools after the build's packages alone (scripts/packages.sh,
# vanta_install_packages without "tests"): CPack's Debian generator picks
# the files to give dpkg-shlibdeps (dpkg-dev) with the file utility, and
# stops without either. Each tool's Debian package, as dpkg knows it here,
# must be among the build's packages. Not run (status 77) where a tool is
# not installed or dpkg does not know its package.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/packages.sh"
status=0
for tool in file dpkg-shlibdeps; do
  path="$(command -v "$tool" || true)"
  if [ -z "$path" ]; then
    echo "not run: $tool is not installed"
    exit 77
  fi
  owner="$(dpkg -S "$(readlink -f "$path")" 2>/dev/null | head -n 1 | cut -d: -f1)" || true
  if [ -z "$owner" ]; then
    owner="$(dpkg -S "$path" 2>/dev/null | head -n 1 | cut -d: -f1)" || true
  fi
  if [ -z "$owner" ]; then
    echo "not run: dpkg does not know the package of $path"
    exit 77
  fi
  found=0
  for p in "${vanta_packages[@]}"; do
    [ "$p" = "$owner" ] && found=1
  done
  if [ "$found" -eq 0 ]; then
    echo "$tool (package $owner) is not among the build's packages: add $owner to vanta_packages in scripts/packages.sh"
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "package tools: among the build's packages"
exit "$status"
