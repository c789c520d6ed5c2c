#!/usr/bin/env bash
# Starts the program where no display can be opened: none set, one that no
# server has, named by DISPLAY or by -display, a platform forced by
# QT_QPA_PLATFORM or -platform that cannot start, and a Wayland socket that is
# not there. Each must end with exit code 1 and one line on standard error
# naming what the toolkit tried first, not with the toolkit's abort and its
# lines of advice.
# Usage: no_display_test.sh <vornel executable>
set -euo pipefail

program=$1
fail() { echo "no display: FAILED: $*" >&2; exit 1; }

# The first display from :77 on that has neither a socket nor a lock here.
display_without_server() {
  local n=77
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  echo ":$n"
}

errors=$(mktemp)
# A Wayland session always has its runtime folder; this one holds no socket.
runtime=$(mktemp -d)
trap 'rm -f "$errors"; rm -rf "$runtime"' EXIT

# Starts the program with no display variables but the given ones, and the
# arguments after "--", and expects exit code 1 and one line that names, in its
# parentheses, what was tried and nothing more.
expect_one_line() {
  local case=$1 tried=$2 status=0 variables=()
  shift 2
  while [ $# -gt 0 ] && [ "$1" != -- ]; do variables+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  echo "no display: $case"
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM "${variables[@]}" \
    timeout 20 "$program" "$@" >/dev/null 2>"$errors" || status=$?
  [ "$status" -eq 1 ] || fail "$case: exit code $status, not 1; standard error: $(cat "$errors")"
  [ "$(wc -l <"$errors")" -eq 1 ] || fail "$case: not one line on standard error: $(cat "$errors")"
  grep -q '^Vornel: .*no display could be opened' "$errors" || fail "$case: the line does not speak of the display: $(cat "$errors")"
  grep -qF "($tried)" "$errors" || fail "$case: the line does not name ($tried): $(cat "$errors")"
}

display=$(display_without_server)
expect_one_line "DISPLAY unset" "DISPLAY is not set"
expect_one_line "DISPLAY=$display, where no server is" "tried the display '$display' named by DISPLAY" DISPLAY="$display"
expect_one_line "-display $display, where no server is" "tried the display '$display' named by -display" \
  -- -display "$display"
expect_one_line "QT_QPA_PLATFORM=xcb, DISPLAY=$display" \
  "tried the platform 'xcb' set by QT_QPA_PLATFORM on the display '$display' named by DISPLAY" \
  QT_QPA_PLATFORM=xcb DISPLAY="$display"
expect_one_line "-platform bogus, DISPLAY=$display" "tried the platform 'bogus' set by -platform" \
  DISPLAY="$display" -- -platform bogus
# The toolkit's Wayland plugin (scripts/install-deps.sh) really looks for the
# socket, in the runtime folder: without one, the Wayland client library would
# print a line of its own.
expect_one_line "WAYLAND_DISPLAY=no-such-socket, DISPLAY unset" \
  "tried the Wayland socket 'no-such-socket' named by WAYLAND_DISPLAY" \
  XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=no-such-socket
echo "no display: passed"
