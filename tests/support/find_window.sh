# Sourced by the window tests. find_window NAME PID: sets $window to the first visible window
# called NAME, waiting up to about 20 s while the program PID runs; empty when none appears.
find_window() {
  window=""
  tries=0
  while [ -z "$window" ] && [ $tries -lt 100 ] && kill -0 "$2" 2>/dev/null; do
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$window" ] || sleep 0.2
    tries=$((tries + 1))
  done
}
