#!/usr/bin/env bash
# Photographs the real program on a virtual display scaled by a whole factor
# (1 for a plain screen, 2 as on a high-resolution one): the main window with
# the worked case calculated, then the method-information window.
# Usage: photograph-windows.sh <vornel executable> <scale> <folder for the photographs>
set -euo pipefail

program=$1
scale=$2
out=$3

if [ -z "${VORNEL_SCALED_DISPLAY_READY:-}" ]; then
  export VORNEL_SCALED_DISPLAY_READY=1
  exec timeout 120 xvfb-run -a -s "-screen 0 $((1024 * scale))x$((768 * scale))x24" "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale
source "$(dirname "$0")/../tests/e2e/main_window_input.sh"
fail() { echo "photograph-windows: FAILED: $*" >&2; exit 1; }

# The visible window of the program with exactly that title, waited for up to 20 s.
window_titled() {
  timeout 20 xdotool search --all --sync --onlyvisible --pid "$pid" --name "^$1\$" | head -n 1 || true
}

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

splash=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
[ -n "$splash" ] || fail "no splash window"
xdotool windowfocus --sync "$splash"
xdotool key space
# The untitled splash also carries the program's name on X: it must be gone first.
timeout 20 sh -c "until xwininfo -id $splash | grep -q IsUnMapped; do sleep 0.1; done" || fail "the splash stayed"
main=$(window_titled Vornel)
[ -n "$main" ] || fail "the main window did not open"
xdotool windowfocus --sync "$main"

enter_worked_case "$main"
sleep 0.5
import -window "$main" "$out/main_window.png"

click "$main" 251 375
information=$(window_titled "t-test Information")
[ -n "$information" ] || fail "the information window did not open"
sleep 0.5
import -window "$information" "$out/information_window.png"
echo "photograph-windows: $out/main_window.png and $out/information_window.png written at scale $scale"
