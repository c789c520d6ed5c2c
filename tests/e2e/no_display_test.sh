#!/usr/bin/env bash
# Starts the program where its windowing platform cannot start: no display set,
# one that no server has (named by DISPLAY or by -display, or with a line break
# in it), options that take the next argument before -platform and -display,
# a platform plugin that is not there, a Wayland socket that is not there, a
# framebuffer platform with no screen, and, on a working display, the X
# platform plugin with a library that cannot be loaded. Each must end with exit
# code 1 and one line on standard error that tells the cause the toolkit
# reported, not with the toolkit's abort and its lines of advice, nor a crash.
# Usage: no_display_test.sh <vornel executable>
set -euo pipefail

program=$1
fail() { echo "no display: FAILED: $*" >&2; exit 1; }
source "$(dirname "$0")/../wait_for.sh"

# The first display from :77 on that has neither a socket nor a lock here.
display_without_server() {
  local n=77
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  echo ":$n"
}

scratch=$(mktemp -d)
errors=$scratch/errors
# A Wayland session always has its runtime folder; this one holds no socket.
runtime=$scratch/runtime
mkdir -m 700 "$runtime"
server=
cleanup() {
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# Starts the program with no display variables but the given ones, and the
# arguments after "--", and expects exit code 1 and the one line
# "Vornel: cannot start because <cause>"; a cause ending in "*" is the line's
# beginning.
expect_line() {
  local case=$1 cause=$2 status=0 variables=() line
  shift 2
  while [ $# -gt 0 ] && [ "$1" != -- ]; do variables+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  echo "no display: $case"
  env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM "${variables[@]}" \
    timeout 20 "$program" "$@" >/dev/null 2>"$errors" || status=$?
  [ "$status" -eq 1 ] || fail "$case: exit code $status, not 1; standard error: $(cat "$errors")"
  [ "$(wc -l <"$errors")" -eq 1 ] || fail "$case: not one line on standard error: $(cat "$errors")"
  line=$(cat "$errors")
  if [[ $cause == *'*' ]]; then
    [[ $line == "Vornel: cannot start because ${cause%'*'}"* ]] || fail "$case: the line does not begin with the cause ${cause%'*'}: $line"
  else
    [ "$line" = "Vornel: cannot start because $cause" ] || fail "$case: the line does not tell the cause $cause: $line"
  fi
}

display=$(display_without_server)
expect_line "DISPLAY unset" "no display could be opened (DISPLAY is not set)"
expect_line "DISPLAY=$display, where no server is" \
  "no display could be opened (tried the display '$display' named by DISPLAY)" DISPLAY="$display"
expect_line "-display $display, where no server is" \
  "no display could be opened (tried the display '$display' named by -display)" -- -display "$display"
expect_line "QT_QPA_PLATFORM=xcb, DISPLAY=$display" \
  "no display could be opened (tried the display '$display' named by DISPLAY)" QT_QPA_PLATFORM=xcb DISPLAY="$display"
expect_line "a line break in DISPLAY" \
  "no display could be opened (tried the display '$display\\nsecond' named by DISPLAY)" DISPLAY="$display"$'\nsecond'
# The toolkit takes "-platform" for the title and "-display" for the name, and
# tries the X display it would have tried without them.
expect_line "-title -platform offscreen" "no display could be opened (DISPLAY is not set)" \
  -- -title -platform offscreen
expect_line "-name -display :55, DISPLAY=$display" \
  "no display could be opened (tried the display '$display' named by DISPLAY)" DISPLAY="$display" \
  -- -name -display :55
expect_line "-platform bogus, DISPLAY=$display" "the platform plugin 'bogus' could not be found (available: *" \
  DISPLAY="$display" -- -platform bogus
# The toolkit's Wayland plugin (scripts/install-deps.sh) really looks for the
# socket, in the runtime folder: without one, the Wayland client library would
# print a line of its own.
expect_line "WAYLAND_DISPLAY=no-such-socket, DISPLAY unset" \
  "no display could be opened (tried the Wayland socket 'no-such-socket' named by WAYLAND_DISPLAY: No such file or directory; DISPLAY is not set)" \
  XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=no-such-socket
# The framebuffer platform starts without a screen where the device is no
# framebuffer.
expect_line "-platform linuxfb:fb=/dev/null" "no display could be opened (the platform 'linuxfb' found no screen)" \
  -- -platform linuxfb:fb=/dev/null

# On a working display, an empty file in the library path first stands for a
# library of the X platform plugin that is missing or broken.
Xvfb -displayfd 3 -nolisten tcp 3>"$scratch/display" 2>"$scratch/server.log" &
server=$!
wait_for 20 test -s "$scratch/display" || fail "no X display: $(cat "$scratch/server.log")"
broken=$scratch/broken
mkdir "$broken"
: >"$broken/libxcb-icccm.so.4"
expect_line "a library of the X platform plugin that cannot be loaded, on a working display" \
  "the platform plugin 'xcb' could not be loaded ($broken/libxcb-icccm.so.4: file too short)" \
  DISPLAY=":$(head -n 1 "$scratch/display")" LD_LIBRARY_PATH="$broken"
echo "no display: passed"
