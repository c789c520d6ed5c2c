# Mouse and keyboard input to the main window on X, shared by the end-to-end
# test and the screenshot script; sourced, not run. Points are given in the
# design's pixels of the content area (500 x 400, below the menu bar) and
# scaled by $scale (1 when unset) for a scaled display.

# Clicks at a point of the window's content area.
click() {
  local window=$1 x=$2 y=$3 factor=${scale:-1} height
  height=$(xwininfo -id "$window" | awk '/Height:/ {print $2}')
  xdotool mousemove --window "$window" $((x * factor)) $((y * factor + height - 400 * factor)) click 1
}

type_into() {
  local window=$1 x=$2 y=$3 text=$4
  click "$window" "$x" "$y"
  xdotool type --delay 20 "$text"
}

# The independent-means worked case (10, 2, 20 against 12, 3, 25), then "Calculate".
enter_worked_case() {
  local window=$1
  click "$window" 60 139
  type_into "$window" 92 203 10
  type_into "$window" 92 248 2
  type_into "$window" 92 298 20
  type_into "$window" 253 203 12
  type_into "$window" 253 248 3
  type_into "$window" 253 298 25
  click "$window" 61 375
}
