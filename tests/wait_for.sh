# Waiting for a condition with a bound, shared by the scripts that drive X;
# sourced, not run.

# Polls a command every 0.05 s until it succeeds; fails after that many seconds.
wait_for() {
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 20))); do
    "$@" && return
    sleep 0.05
  done
  return 1
}
