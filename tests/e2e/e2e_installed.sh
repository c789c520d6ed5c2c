#!/usr/bin/env bash
# Installs the built program into a scratch prefix and runs an end-to-end test
# script beside this one on that copy, so a missing install rule fails like a
# broken program.
# Usage: e2e_installed.sh <build folder> <test script> [its arguments after the program]
set -euo pipefail

build=$1
script=$2
shift 2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
"$(dirname "$0")/$script" "$prefix/bin/vornel" "$@"
