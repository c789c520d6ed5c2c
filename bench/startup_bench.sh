#!/usr/bin/env bash
# Start-up time (process start to first window mapped) and peak memory of the
# program and of the bare Qt yardsticks, on the current X display. The runs
# take turns so that a change in the machine's load hits every program alike.
# Usage: startup_bench.sh <folder with vornel, bare_window, bare_text_window> [runs]
# Prints one line per program: name, median start-up in ms, median peak memory in KiB.
set -euo pipefail
bin=$1
runs=${2:-21}
programs=(bare_window bare_text_window vornel)

# One watcher of the whole display reports each window as it is mapped: far
# finer than polling for the window, since every poll is a process of its own.
coproc WATCH { exec stdbuf -oL xev -root -event substructure; }
trap 'kill "$WATCH_PID" 2>/dev/null || true' EXIT
sleep 0.3

# Milliseconds (to a tenth) from start until the process maps a window, then
# its peak resident memory in KiB; the process is ended afterwards.
measure() {
  local program=$1 start pid line shown_us rss
  while read -r -t 0.05 line <&"${WATCH[0]}"; do :; done
  # The clock is read without a subshell: each one is a fork, and one per line
  # of the watcher's output would make a program look as slow as the number of
  # lines it causes before its window is mapped.
  start=${EPOCHREALTIME/./}
  "$program" >/dev/null 2>&1 &
  pid=$!
  until read -r -t 0.1 line <&"${WATCH[0]}" && [[ $line == MapNotify* ]]; do
    if ! kill -0 "$pid" 2>/dev/null || (( ${EPOCHREALTIME/./} - start > 20000000 )); then
      echo "startup_bench: $program showed no window" >&2
      kill "$pid" 2>/dev/null || true
      exit 1
    fi
  done
  shown_us=$(( ${EPOCHREALTIME/./} - start ))
  sleep 0.5
  rss=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$(awk -v us="$shown_us" 'BEGIN {printf "%.1f", us / 1000}') $rss"
}

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

results=$(mktemp)
trap 'kill "$WATCH_PID" 2>/dev/null || true; rm -f "$results"' EXIT
# One round first that is not counted: it fills the file caches.
for program in "${programs[@]}"; do measure "$bin/$program" >/dev/null; done
for ((i = 0; i < runs; i++)); do
  for program in "${programs[@]}"; do
    figures=$(measure "$bin/$program")
    echo "$program $figures" >>"$results"
  done
done

printf '%-18s %8s %10s\n' program start_ms peak_kib
for program in "${programs[@]}"; do
  printf '%-18s %8s %10s\n' "$program" \
    "$(awk -v p="$program" '$1 == p {print $2}' "$results" | median)" \
    "$(awk -v p="$program" '$1 == p {print $3}' "$results" | median)"
done
