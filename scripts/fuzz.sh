#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, runs each over its regression inputs
# (tests/fuzz/regressions/<target>/), then fuzzes it for a bounded time from a
# scratch corpus seeded with them. Usage: scripts/fuzz.sh [seconds per target, default 60]
# The build goes to $VORNEL_FUZZ_BUILD (default build-fuzz), crash inputs to its
# artifacts folder; exits non-zero on a crash.
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VORNEL_FUZZ_BUILD:-$root/build-fuzz}"
targets=(design_fuzz val_fuzz format_fuzz)

generator=()
if command -v ninja >/dev/null; then generator=(-G Ninja); fi
cmake -S "$root" -B "$build" "${generator[@]}" \
  -DCMAKE_CXX_COMPILER=clang++ -DVORNEL_FUZZ=ON -DVORNEL_TESTS=OFF -DVORNEL_SANITIZE=ON >/dev/null
cmake --build "$build" -j8 --target "${targets[@]}"

# Leaks inside the system libraries the toolkit loads are not the decoder's.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}"
export QT_QPA_PLATFORM=offscreen

# Runs a fuzzer with its output in a log; on failure shows the report and stops.
run_logged() {
  local log=$1
  shift
  if ! "$@" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "failed: the input is in $artifacts, the whole log in $log" >&2
    exit 1
  fi
}

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
artifacts="$build/artifacts"
mkdir -p "$artifacts"

for target in "${targets[@]}"; do
  executable="$build/bin/$target"
  regressions="$root/tests/fuzz/regressions/$target"
  corpus="$scratch/$target"
  mkdir -p "$corpus"
  options=(-timeout=10 -rss_limit_mb=4096 -artifact_prefix="$artifacts/$target-")
  dictionary="$root/tests/fuzz/${target%_fuzz}.dict"
  if [[ -f "$dictionary" ]]; then options+=(-dict="$dictionary"); fi

  inputs=("$regressions"/*)
  echo "$target: ${#inputs[@]} regression inputs"
  run_logged "$build/$target-regressions.log" "$executable" "${options[@]}" "${inputs[@]}"
  cp "$regressions"/* "$corpus"/

  echo "$target: fuzzing for $seconds s"
  log="$build/$target.log"
  run_logged "$log" "$executable" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 "$corpus"
  grep -E '^stat::(number_of_executed_units|new_units_added):' "$log"
done
