#!/usr/bin/env bash
# Installs every Debian package that building, running and testing need.
# Quiet when all is there; needs root (as CI and a fresh machine have).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-wayland libgl-dev fonts-dejavu-core
  libgtest-dev libgmock-dev googletest libbenchmark-dev libboost-math-dev
  clang libclang-rt-14-dev
  binutils-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix wine64
  xvfb xdotool x11-utils x11-xkb-utils libxcb-xkb-dev xclip imagemagick openbox
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: these packages are missing and installing them needs root: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
