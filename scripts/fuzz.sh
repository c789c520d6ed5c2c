#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# Usage: scripts/fuzz.sh [seconds per target, default 60]
# The build goes to $VORNEL_FUZZ_BUILD (default build-fuzz); exits non-zero on a crash.
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VORNEL_FUZZ_BUILD:-$root/build-fuzz}"
targets=(design_fuzz)

generator=()
if command -v ninja >/dev/null; then generator=(-G Ninja); fi
cmake -S "$root" -B "$build" "${generator[@]}" \
  -DCMAKE_CXX_COMPILER=clang++ -DVORNEL_FUZZ=ON -DVORNEL_TESTS=OFF -DVORNEL_SANITIZE=ON
cmake --build "$build" -j8 --target "${targets[@]}"

# Leaks inside the system libraries the toolkit loads are not the decoder's.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}"

for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  artifacts="$build/artifacts"
  mkdir -p "$corpus" "$artifacts"
  executable="$(find "$build" -type f -name "$target" -perm -u+x | head -n 1)"
  dictionary="$root/tests/fuzz/${target%_fuzz}.dict"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -artifact_prefix="$artifacts/$target-")
  if [[ -f "$dictionary" ]]; then options+=(-dict="$dictionary"); fi
  echo "fuzzing $target for $seconds s"
  QT_QPA_PLATFORM=offscreen "$executable" "${options[@]}" "$corpus"
done
