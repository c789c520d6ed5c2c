#!/usr/bin/env bash
# Makes docs/screenshot.png from the real program on a virtual display: the
# end-to-end run types a worked case and photographs the main window with its result.
# Usage: screenshot.sh [built vornel executable]; without one it builds the release.
set -euo pipefail
program=${1:+$(realpath "$1")}
cd "$(dirname "$0")/.."

if [ -z "$program" ]; then
  scripts/install-deps.sh
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORNEL_TESTS=OFF >/dev/null
  cmake --build build/release --target vornel
  program=build/release/bin/vornel
fi

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
tests/e2e/e2e_test.sh "$program" "$shots"
mkdir -p docs
cp "$shots/e2e_main_window.png" docs/screenshot.png
echo "docs/screenshot.png written"
