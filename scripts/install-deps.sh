#!/usr/bin/env bash
# Installs every Debian package that building, running and testing need.
# Quiet when all is there. Only installing needs root: run as a person's own
# user, it asks sudo for that step alone, so the build stays theirs.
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

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: these packages are missing and installing them needs root, but sudo is not installed: ${missing[*]}" >&2
    echo "install-deps: install them as root, or run this script once as root: su -c '$(realpath "$0")'" >&2
    exit 1
  fi
  echo "install-deps: installing ${missing[*]} (through sudo)" >&2
  as_root=(sudo)
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
