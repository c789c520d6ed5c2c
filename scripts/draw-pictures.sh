#!/usr/bin/env bash
# Redraws resources/tlarge.png and resources/tformula.png with the generator,
# and their twice-sized versions tlarge@2x.png and tformula@2x.png.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-pictures}"
cmake -S "$root" -B "$build" -DVORNEL_DRAW_PICTURES=ON -DVORNEL_TESTS=OFF >/dev/null
cmake --build "$build" --target draw_pictures
QT_QPA_PLATFORM=offscreen "$build/bin/draw_pictures" "$root/resources"
