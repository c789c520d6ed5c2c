#!/usr/bin/env bash
# Installs the built program into a scratch prefix and drives that copy end to
# end, so a missing install rule fails like a broken program.
# Usage: e2e_installed.sh <build folder> <folder for the screenshot>
set -euo pipefail

build=$1
out=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
"$(dirname "$0")/e2e_test.sh" "$prefix/bin/vornel" "$out"
