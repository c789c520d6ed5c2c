#!/usr/bin/env bash
# CMake's emulator for the Windows test programs: runs one under Wine in the
# build's own Wine prefix, made on first use, without a display, and passes
# its output on with Unix line ends (GoogleTest's test discovery parses it).
# Usage: run-under-wine.sh WINE64 PREFIX PROGRAM [ARGUMENT...]
set -euo pipefail
wine=$1
prefix=$2
shift 2

export WINEPREFIX=$prefix
export WINEDEBUG=-all
# Without Mono and Gecko a new prefix asks for neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

# Test programs start in parallel; the first makes the prefix, quietly, and
# the others wait until its registry is written.
mkdir -p "$(dirname "$prefix")"
(
  flock 9
  if [ ! -e "$prefix/system.reg" ]; then
    "$wine" wineboot --init >/dev/null 2>&1
    "$(dirname "$wine")/wineserver" -w
  fi
) 9>"$prefix.lock"

"$wine" "$@" | sed 's/\r$//'
