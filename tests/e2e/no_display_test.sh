#!/usr/bin/env bash
# Starts the program where no display can be opened: none set, one that no
# server has, and a platform forced by QT_QPA_PLATFORM that cannot start. Each
# must end with exit code 1 and one line on standard error naming what was
# tried, not with the toolkit's abort and its lines of advice.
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
trap 'rm -f "$errors"' EXIT

# Starts the program with no display variables but the given ones and expects
# exit code 1 and one line that names what was tried.
expect_one_line() {
  local case=$1 tried=$2 status=0
  shift 2
  echo "no display: $case"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 20 "$program" >/dev/null 2>"$errors" || status=$?
  [ "$status" -eq 1 ] || fail "$case: exit code $status, not 1; standard error: $(cat "$errors")"
  [ "$(wc -l <"$errors")" -eq 1 ] || fail "$case: not one line on standard error: $(cat "$errors")"
  grep -q '^Vornel: .*no display could be opened' "$errors" || fail "$case: the line does not speak of the display: $(cat "$errors")"
  grep -qF "$tried" "$errors" || fail "$case: the line does not name $tried: $(cat "$errors")"
}

display=$(display_without_server)
expect_one_line "DISPLAY unset" "DISPLAY is not set"
expect_one_line "DISPLAY=$display, where no server is" "'$display' named by DISPLAY" DISPLAY="$display"
expect_one_line "QT_QPA_PLATFORM=xcb, DISPLAY=$display" "'xcb' set by QT_QPA_PLATFORM" QT_QPA_PLATFORM=xcb DISPLAY="$display"
echo "no display: passed"
