#!/usr/bin/env bash
# Drives the real program on a virtual X display, first without a window
# manager, then under openbox as users have one. Each run ends the splash early
# and chooses "About Vornel" as its very first action; the About box must stay
# up past the moment the splash's four seconds run out and go away on a key or
# a press. Alt+F4 on the splash must hand over to the main window as a key
# does. The last run then does one calculation, brings the main window
# back over the About box, presses "?" and quits with Ctrl+Q; it leaves a
# screenshot of the result.
# Usage: e2e_test.sh <vornel executable> <folder for the screenshot>
set -euo pipefail

program=$1
out=${2:-.}

if [ -z "${VORNEL_E2E_DISPLAY_READY:-}" ]; then
  export VORNEL_E2E_DISPLAY_READY=1
  exec timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
source "$(dirname "$0")/main_window_input.sh"
source "$(dirname "$0")/../wait_for.sh"
step() { echo "e2e: $*"; }
fail() { echo "e2e: FAILED: $*" >&2; exit 1; }

pid=
wm=
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
}
trap cleanup EXIT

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

# The splash, which is also the About box: the program's one 500x200 window.
about_box_showing() {
  local window
  for window in $(visible_windows); do
    [ "$(size_of "$window")" = 500x200 ] && return 0
  done
  return 1
}
about_box_hidden() { ! about_box_showing; }

start_program() {
  "$program" &
  pid=$!
  splash=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
  [ -n "$splash" ] || fail "no splash window"
  # The splash's four seconds began before it was found.
  splash_deadline=$(($(date +%s%N) / 1000000 + 4000))
}

stop_program() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
}

end_splash() {
  case $1 in
    key)
      xdotool windowfocus --sync "$splash"
      xdotool key space
      ;;
    press) xdotool mousemove --window "$splash" 250 180 click 1 ;;
  esac
  main=$(window_named '^Vornel$' 500x200)
  [ -n "$main" ] || fail "the main window did not open on a $1"
}

popup_menu() {
  local window
  for window in $(visible_windows); do
    if [ "$window" != "$main" ] && [ "$(size_of "$window")" != 500x200 ]; then
      echo "$window"
      return 0
    fi
  done
  return 1
}

# Opens the Window menu ("Control", "About Vornel", "About Vornel") and picks
# the first About entry with the mouse or the second with the keyboard.
choose_about() {
  xdotool mousemove --window "$main" 105 10 click 1
  wait_for 5 popup_menu >/dev/null || fail "the Window menu did not open"
  case $1 in
    mouse)
      local menu
      menu=$(popup_menu)
      xdotool mousemove --window "$menu" 20 $(($(xwininfo -id "$menu" | awk '/Height:/ {print $2}') / 2)) click 1
      ;;
    keyboard) xdotool key Up Return ;;
  esac
  wait_for 5 about_box_showing || fail "About by $1 showed no About box"
}

# The splash's timer, left set when a key or a press ended it early, must not
# take the About box down with it.
check_about_box_stays() {
  [ $(($(date +%s%N) / 1000000)) -lt "$splash_deadline" ] ||
    fail "About came only after the splash's four seconds: too late to check that it stays"
  while [ $(($(date +%s%N) / 1000000)) -lt $((splash_deadline + 1000)) ]; do
    about_box_showing || fail "the About box, chosen by $1 after the splash ended early, went away by itself"
    sleep 0.1
  done
}

# F5 stands for the keys that type no character.
dismiss_about_box() {
  local about
  for about in $(visible_windows); do [ "$(size_of "$about")" = 500x200 ] && break; done
  case $1 in
    key) xdotool key F5 ;;
    press) xdotool mousemove --window "$about" 250 180 click 1 ;;
  esac
  wait_for 5 about_box_hidden || fail "a $1 in the About box left it up"
}

# Ends the splash, chooses About first of all, and dismisses the About box.
about_first() {
  local ending=$1 choice=$2 dismissal=$3
  step "${wm:+openbox: }ending the splash with a $ending, choosing About by $choice, dismissing it with a $dismissal"
  start_program
  end_splash "$ending"
  choose_about "$choice"
  check_about_box_stays "$choice"
  dismiss_about_box "$dismissal"
  [ "$(visible_windows)" = "$main" ] || fail "the main window is not the one window left"
}

about_first key mouse press
stop_program
about_first press keyboard key
stop_program

step "starting openbox"
command -v openbox >/dev/null || fail "openbox is not installed (scripts/install-deps.sh)"
openbox >/dev/null 2>&1 &
wm=$!
wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "openbox did not start"

about_first press keyboard press
stop_program

step "openbox: Alt+F4 on the splash gives way to the main window and the program goes on"
start_program
xdotool windowactivate --sync "$splash" 2>/dev/null || true
xdotool key alt+F4
main=$(window_named '^Vornel$' 500x200)
[ -n "$main" ] || fail "Alt+F4 on the splash brought no main window"
about_box_hidden || fail "the splash is still up after Alt+F4"
kill -0 "$pid" 2>/dev/null || fail "the program ended on Alt+F4 on the splash"
stop_program

step "openbox: waiting for the splash"
start_program
[ "$(size_of "$splash")" = 500x200 ] || fail "the first window is $(size_of "$splash"), not the 500x200 splash"
[ "$(visible_windows | wc -l)" -eq 1 ] || fail "more than the splash is showing"
# No title and no decorations: the toolkit names the window after the program
# only in the extended name that a task bar reads.
xprop -id "$splash" WM_NAME | grep -qE '= *$' || fail "the splash has a title: $(xprop -id "$splash" WM_NAME)"
xprop -id "$splash" _MOTIF_WM_HINTS | grep -qE '= 0x[0-9a-f]+, 0x[0-9a-f]+, 0x0,' || fail "the splash has a title bar"
import -window "$splash" "$out/e2e_splash.png"

step "openbox: pressing a key in the splash, choosing About by mouse, dismissing it with a key"
end_splash key
choose_about mouse
check_about_box_stays mouse
dismiss_about_box key
xdotool windowfocus --sync "$main"

# Looked at only now, so that the About box came within the splash's four seconds.
# The title picture's band is not plain white: the picture was found where the program lies.
title_mean=$(convert "$out/e2e_splash.png" -crop 490x76+5+40 -colorspace Gray -format '%[fx:mean]' info:)
awk -v m="$title_mean" 'BEGIN { exit !(m < 0.98) }' || fail "the splash shows no title picture (mean $title_mean)"

step "typing an independent-means case"
enter_worked_case "$main"
sleep 0.5
[ "$(visible_windows | wc -l)" -eq 1 ] || fail "a message box or another window opened after Calculate"
import -window "$main" "$out/e2e_main_window.png"

step "coming back to the main window hides the About box"
choose_about keyboard
click "$main" 20 20
wait_for 5 about_box_hidden || fail "the About box stayed up when the main window became active again"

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
pid=
[ "$status" -eq 0 ] || fail "exit code $status"
step "passed; screenshot in $out/e2e_main_window.png"
