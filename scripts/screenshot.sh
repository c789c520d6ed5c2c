#!/usr/bin/env bash
# Makes docs/screenshot.png from the real program on a virtual display: the
# main window with a worked case calculated. With --scale N (2 for a display
# at 200%) it photographs instead the main window and the information window
# at that scale, into build/screenshots.
# Usage: screenshot.sh [--scale N] [built vornel executable]; without one it builds the release.
set -euo pipefail
scale=1
if [ "${1:-}" = --scale ]; then
  scale=$2
  shift 2
fi
program=${1:+$(realpath "$1")}
cd "$(dirname "$0")/.."

if [ -z "$program" ]; then
  scripts/install-deps.sh
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORNEL_TESTS=OFF >/dev/null
  cmake --build build/release --target vornel
  program=build/release/bin/vornel
fi

if [ "$scale" != 1 ]; then
  mkdir -p build/screenshots
  exec scripts/photograph-windows.sh "$program" "$scale" build/screenshots
fi

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
scripts/photograph-windows.sh "$program" 1 "$shots"
mkdir -p docs
cp "$shots/main_window.png" docs/screenshot.png
echo "docs/screenshot.png written"
