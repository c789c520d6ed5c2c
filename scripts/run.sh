#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORNEL_TESTS=OFF >/dev/null
cmake --build build/release --target vornel

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display is available. Start the program under a virtual display instead:" >&2
  echo "  xvfb-run -a build/release/bin/vornel" >&2
  exit 1
fi
exec build/release/bin/vornel
