#!/bin/sh
# Starts the window test program and clicks the middle of its window through the X server's
# test extension (xdotool), as a user would, until the program ends. Bounded: about 20 s.
program="$1"
"$program" &
pid=$!
. "$(dirname "$0")/../support/find_window.sh"
find_window "Window click test" "$pid"
if [ -z "$window" ]; then
  echo "window did not appear (display $DISPLAY)" >&2
  kill "$pid" 2>/dev/null
  exit 3
fi
tries=0
while kill -0 "$pid" 2>/dev/null && [ $tries -lt 100 ]; do
  xdotool mousemove --window "$window" 180 320 click 1 2>/dev/null
  sleep 0.2
  tries=$((tries + 1))
done
wait "$pid"
