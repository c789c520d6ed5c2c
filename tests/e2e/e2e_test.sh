#!/usr/bin/env bash
# Drives the real program on a virtual X display: the splash, a key, the main
# window, one calculation, "?", then Ctrl+Q; leaves a screenshot of the result.
# Usage: e2e_test.sh <vornel executable> <folder for the screenshot>
set -euo pipefail

program=$1
out=${2:-.}

if [ -z "${VORNEL_E2E_DISPLAY_READY:-}" ]; then
  export VORNEL_E2E_DISPLAY_READY=1
  exec timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
step() { echo "e2e: $*"; }
fail() { echo "e2e: FAILED: $*" >&2; exit 1; }

visible_windows() {
  xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true
}

size_of() {
  xwininfo -id "$1" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'
}

# Waits up to 20 s for a visible window of the program whose title matches
# and whose size does not (an untitled window carries the program's name on X).
window_named() {
  local title=$1 not_size=${2:-none} window
  for _ in $(seq 200); do
    for window in $(visible_windows); do
      if xdotool getwindowname "$window" | grep -qE "$title" && [ "$(size_of "$window")" != "$not_size" ]; then
        echo "$window"
        return
      fi
    done
    sleep 0.1
  done
}

# Clicks at a point of the window's content area, which begins below its menu bar.
click() {
  local window=$1 x=$2 y=$3
  local height
  height=$(xwininfo -id "$window" | awk '/Height:/ {print $2}')
  xdotool mousemove --window "$window" "$x" $((y + height - 400)) click 1
}

type_into() {
  local window=$1 x=$2 y=$3 text=$4
  click "$window" "$x" "$y"
  xdotool type --delay 20 "$text"
}

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

step "waiting for the splash"
splash=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
[ -n "$splash" ] || fail "no splash window"
[ "$(size_of "$splash")" = 500x200 ] || fail "the first window is $(size_of "$splash"), not the 500x200 splash"
[ "$(visible_windows | wc -l)" -eq 1 ] || fail "more than the splash is showing"
# No title and no decorations: the toolkit names the window after the program
# only in the extended name that a task bar reads.
xprop -id "$splash" WM_NAME | grep -qE '= *$' || fail "the splash has a title: $(xprop -id "$splash" WM_NAME)"
xprop -id "$splash" _MOTIF_WM_HINTS | grep -qE '= 0x[0-9a-f]+, 0x[0-9a-f]+, 0x0,' || fail "the splash has a title bar"
# The title picture's band is not plain white: the picture was found where the program lies.
import -window "$splash" "$out/e2e_splash.png"
title_mean=$(convert "$out/e2e_splash.png" -crop 490x76+5+40 -colorspace Gray -format '%[fx:mean]' info:)
awk -v m="$title_mean" 'BEGIN { exit !(m < 0.98) }' || fail "the splash shows no title picture (mean $title_mean)"

step "pressing a key in the splash"
xdotool windowfocus --sync "$splash"
xdotool key space
main=$(window_named '^Vornel$' 500x200)
[ -n "$main" ] || fail "the main window did not open"
xdotool windowfocus --sync "$main"

step "typing an independent-means case"
click "$main" 60 139
type_into "$main" 92 203 10
type_into "$main" 92 248 2
type_into "$main" 92 298 20
type_into "$main" 253 203 12
type_into "$main" 253 248 3
type_into "$main" 253 298 25
click "$main" 61 375
sleep 0.5
[ "$(visible_windows | wc -l)" -eq 1 ] || fail "a message box or another window opened after Calculate"
import -window "$main" "$out/e2e_main_window.png"

step "pressing ?"
click "$main" 251 375
information=$(window_named '^t-test Information$')
[ -n "$information" ] || fail "the information window did not open"

step "quitting with Ctrl+Q"
xdotool windowfocus --sync "$main"
xdotool key ctrl+q
status=0
timeout 20 tail --pid="$pid" -f /dev/null || fail "the program did not end"
wait "$pid" || status=$?
trap - EXIT
[ "$status" -eq 0 ] || fail "exit code $status"
step "passed; screenshot in $out/e2e_main_window.png"
