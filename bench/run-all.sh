#!/usr/bin/env bash
# Builds the benchmarks in Release, runs them all and prints one table: start-up
# and peak memory against the bare Qt programs, what tprob's yield costs at
# k1 = 19996, and one press of "Calculate" at k1 = 19996; then met or missed per goal.
# Usage: bench/run-all.sh [start-up runs per program, default 21]
# The build goes to $VORNEL_BENCH_BUILD (default build/bench). Start-up runs on
# $DISPLAY, or under xvfb-run when there is none.
set -euo pipefail

runs="${1:-21}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VORNEL_BENCH_BUILD:-$root/build/bench}"
bin="$build/bin"

generator=()
if command -v ninja >/dev/null; then generator=(-G Ninja); fi
cmake -S "$root" -B "$build" "${generator[@]}" \
  -DCMAKE_BUILD_TYPE=Release -DVORNEL_BENCH=ON -DVORNEL_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

echo "start-up: $runs runs of each program, taking turns" >&2
if [[ -n "${DISPLAY:-}" ]]; then
  startup=$("$root/bench/startup_bench.sh" "$bin" "$runs")
else
  startup=$(xvfb-run -a "$root/bench/startup_bench.sh" "$bin" "$runs")
fi
column_of() { awk -v p="$1" -v c="$2" '$1 == p {print $c}' <<<"$startup"; }
bare_ms=$(column_of bare_window 2)
bare_kib=$(column_of bare_window 3)
text_ms=$(column_of bare_text_window 2)
text_kib=$(column_of bare_text_window 3)
vornel_ms=$(column_of vornel 2)
vornel_kib=$(column_of vornel 3)

# The median of five repetitions of one Google Benchmark case, in microseconds.
bench_csv=$(mktemp)
trap 'rm -f "$bench_csv"' EXIT
median_us() {
  local executable=$1 name=$2
  "$bin/$executable" --benchmark_filter="^$name\$" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv >"$bench_csv" 2>/dev/null
  awk -F, -v want="\"${name}_median\"" '
    $1 == want && $9 != "true" && $5 == "us" {print $3; found = 1}
    END {if (!found) exit 1}' "$bench_csv" ||
    { echo "run-all: no figure for $name from $executable" >&2; exit 1; }
}
echo "tprob and \"Calculate\": medians of 5 repetitions" >&2
tprob_us=$(median_us tprob_bench BM_Tprob/19996)
series_us=$(median_us tprob_bench BM_TprobWithoutYield/19996)
calc_moderate_us=$(median_us calculate_bench BM_CalcBtnAction/moderate_t)
calc_large_us=$(median_us calculate_bench BM_CalcBtnAction/large_t)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
verdict() { awk -v v="$1" -v limit="$2" 'BEGIN {print (v <= limit ? "met" : "missed")}'; }
# The yardstick with a line of text pays what any program that shows text
# pays (fontconfig, a font, shaping); the empty window's figures stay beside it.
startup_ratio=$(ratio "$vornel_ms" "$text_ms")
memory_ratio=$(ratio "$vornel_kib" "$text_kib")
yield_ratio=$(ratio "$tprob_us" "$series_us")
calc_worst_us=$(awk -v a="$calc_moderate_us" -v b="$calc_large_us" 'BEGIN {print (a > b ? a : b)}')

us() { printf '%.1f' "$1"; }
row() { printf '| %-54s | %9s | %9s | %5s | %-7s |\n' "$@"; }
echo
row "measure" "yardstick" "Vornel" "ratio" "goal"
row "$(printf '%054d' 0 | tr 0 -)" "---------" "---------" "-----" "-------"
row "start-up to first window, ms" "$text_ms" "$vornel_ms" "$startup_ratio" "<= 1.10"
row "peak memory, KiB" "$text_kib" "$vornel_kib" "$memory_ratio" "<= 1.10"
row "start-up, ms, against an empty bare Qt window" "$bare_ms" "$vornel_ms" "$(ratio "$vornel_ms" "$bare_ms")" "-"
row "peak memory, KiB, against an empty bare Qt window" "$bare_kib" "$vornel_kib" "$(ratio "$vornel_kib" "$bare_kib")" "-"
row "tprob at k1 = 19996, us, against it without the yield" "$(us "$series_us")" "$(us "$tprob_us")" "$yield_ratio" "<= 1.25"
row "\"Calculate\" at k1 = 19996, t about -2.8, us" "-" "$(us "$calc_moderate_us")" "-" "< 1000"
row "\"Calculate\" at k1 = 19996, t about -55, us" "-" "$(us "$calc_large_us")" "-" "< 1000"
echo
echo "Start-up and memory: medians of $runs runs, yardstick a bare Qt window showing one line of"
echo "text (bench/bare_text_window.cpp); the empty bare window (bench/bare_window.cpp) draws no"
echo "text and so never loads a font. Times in us: medians of 5 repetitions."
echo "start-up within 1.1x of bare Qt with a line of text: $(verdict "$startup_ratio" 1.10)"
echo "peak memory within 1.1x of bare Qt with a line of text: $(verdict "$memory_ratio" 1.10)"
echo "yield at most 25% of tprob at k1 = 19996: $(verdict "$yield_ratio" 1.25)"
echo "\"Calculate\" under 1 ms: $(awk -v v="$calc_worst_us" 'BEGIN {print (v < 1000 ? "met" : "missed")}')"
