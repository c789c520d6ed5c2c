#!/usr/bin/env bash
# Runs a command on a desktop of its own: a virtual X display under the
# openbox window manager, with Qt on its X platform. Each run gets a fresh
# display, so clipboard, selection and window-manager state never leak
# between runs, and runs in parallel never share a display.
# Usage: run-on-desktop.sh [--screen WxH] <command> [arguments...]
set -euo pipefail

screen=1024x768
if [ "${1:-}" = --screen ]; then
  screen=$2
  shift 2
fi

scratch=$(mktemp -d)
server=
wm=
cleanup() {
  [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

source "$(dirname "$0")/../wait_for.sh"

# The server picks a free display itself and writes its number when it is ready.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$scratch/display" 2>"$scratch/server.log" &
server=$!
wait_for 20 test -s "$scratch/display" || { cat "$scratch/server.log" >&2; echo "run-on-desktop: no X display" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$scratch/display")"

# Openbox names itself on the display before it has grabbed its key bindings
# (Alt+F4 among them); it runs the startup command only once all is set up.
openbox --sm-disable --startup "touch '$scratch/wm-ready'" >"$scratch/wm.log" 2>&1 &
wm=$!
wait_for 20 test -e "$scratch/wm-ready" ||
  { cat "$scratch/wm.log" >&2; echo "run-on-desktop: openbox did not start" >&2; exit 1; }

# The first key from xdotool's keyboard makes openbox drop all its key
# bindings and grab them again (it takes the key as a new keyboard map); a
# key that comes in between, the F4 of an Alt+F4, passes it by. So a key goes
# first, and then a switch of desktop there and back, which openbox handles
# only after that key: once it has, the bindings hold again.
on_desktop() { [ "$(xdotool get_desktop)" = "$1" ]; }
xdotool key shift
for desktop in 1 0; do
  xdotool set_desktop "$desktop"
  wait_for 20 on_desktop "$desktop" || { echo "run-on-desktop: openbox did not switch desktops" >&2; exit 1; }
done

export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit "$status"
