#!/usr/bin/env bash
# Start-up time (process start to first window shown) and peak memory of the
# program against a bare Qt program with one empty window, side by side, on a
# virtual display. Usage: startup_bench.sh <folder with vornel and bare_window> [runs]
set -euo pipefail
bin=$1
runs=${2:-10}

# Milliseconds from start until the process shows a window, then its peak
# resident memory in KiB; the process is ended afterwards.
measure() {
  local program=$1 start pid shown_ms rss
  start=$(date +%s%N)
  "$program" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do sleep 0.002; done
  shown_ms=$(( ($(date +%s%N) - start) / 1000000 ))
  sleep 0.5
  rss=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$shown_ms $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

run_all() {
  local program=$1 i
  for ((i = 0; i < runs; i++)); do measure "$program"; done
}

bare=$(run_all "$bin/bare_window")
vornel=$(run_all "$bin/vornel")
bare_ms=$(cut -d' ' -f1 <<<"$bare" | median)
bare_kib=$(cut -d' ' -f2 <<<"$bare" | median)
vornel_ms=$(cut -d' ' -f1 <<<"$vornel" | median)
vornel_kib=$(cut -d' ' -f2 <<<"$vornel" | median)

printf '%-22s %12s %12s %8s %6s\n' measure "bare Qt" Vornel ratio goal
printf '%-22s %12s %12s %8.2f %6s\n' "start-up (ms, median)" "$bare_ms" "$vornel_ms" \
  "$(awk -v a="$vornel_ms" -v b="$bare_ms" 'BEGIN {print a / b}')" "1.20"
printf '%-22s %12s %12s %8.2f %6s\n' "peak memory (KiB)" "$bare_kib" "$vornel_kib" \
  "$(awk -v a="$vornel_kib" -v b="$bare_kib" 'BEGIN {print a / b}')" "1.15"
