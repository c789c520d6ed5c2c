#!/usr/bin/env bash
# Builds and runs every test: once as the optimised build people run, with
# warnings as errors; the computation's tests again as Windows programs under
# Wine; fuzzing for a bounded time; then every test once more unoptimised
# under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORNEL_WERROR=ON >/dev/null
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

# The computation without Qt, cross-compiled for Windows and run under Wine:
# every shown text must come out the same on the Windows runtime.
cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DVORNEL_WERROR=ON -DVORNEL_COMPUTATION_ONLY=ON >/dev/null
cmake --build build/windows -j "$jobs"
ctest --test-dir build/windows --output-on-failure -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"

# The fuzz targets: their regression inputs, then 30 s of fuzzing each.
VORNEL_FUZZ_BUILD="$PWD/build/fuzz" scripts/fuzz.sh 30

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORNEL_WERROR=ON -DVORNEL_SANITIZE=ON >/dev/null
cmake --build build/asan -j "$jobs"
ctest --test-dir build/asan --output-on-failure -j "$jobs"
