#!/bin/sh
# Runs a command against a virtual X server of its own, and stops the server after it.
# Usage: with_xvfb.sh COMMAND [ARGUMENTS...]
#
# The server picks a free display itself and names it only once it accepts connections
# (-displayfd), so two runs never race for one display number, and nothing of it lives in a
# shared authority file. Before the command starts the display must answer a client; a server
# that never does is reported as that, with the server's own output, and the command is not
# run, so it can never be taken for the program's own failure to open a window.
#
# -noreset: an X server resets when its last client leaves, and drops a client that connects
# during the reset. A desktop always has clients (its window manager, its panel); here the
# test's own short-lived xdotool calls come and go, and the program's first connection could
# land in a reset they caused.
# Exits with the command's status, or 2 when no server could be reached.
[ $# -gt 0 ] || { echo "usage: with_xvfb.sh COMMAND [ARGUMENTS...]" >&2; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/with_xvfb.XXXXXX") || exit 2
server=""

stop_server() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    server=""
  fi
}
clean_up() { stop_server; rm -rf "$work"; }
trap clean_up EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# start_server: starts one server and waits until it names its display and answers on it.
start_server() {
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/server.log" 2>&1 &
  server=$!
  tries=0
  while ! grep -q '^[0-9][0-9]*$' "$work/display" && [ $tries -lt 100 ]; do
    kill -0 "$server" 2>/dev/null || return 1
    sleep 0.1
    tries=$((tries + 1))
  done
  number=$(grep '^[0-9][0-9]*$' "$work/display") || return 1
  DISPLAY=":$number"
  export DISPLAY
  tries=0
  while ! xdotool getdisplaygeometry >/dev/null 2>&1; do
    kill -0 "$server" 2>/dev/null && [ $tries -lt 50 ] || return 1
    sleep 0.1
    tries=$((tries + 1))
  done
}

# A server that fails to come up is tried once more before the run gives up.
attempt=1
until start_server; do
  echo "with_xvfb: the virtual X server did not answer (try $attempt); its output:" >&2
  cat "$work/server.log" >&2
  stop_server
  [ $attempt -lt 2 ] || exit 2
  attempt=$((attempt + 1))
done

"$@"
