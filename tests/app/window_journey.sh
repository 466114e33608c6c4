#!/bin/sh
# Starts the real program in a window under Xvfb and, through real X input (xdotool), accepts
# the consent page, presses Start once the bar is full and opens the catalogue; then takes a
# screenshot. Waits are bounded polls of the program's own log (the program runs in real time).
# Exits 0 when the catalogue page was reached.
#
# With an add-on FILE (third argument) the program is started as "Open with" starts it,
# `loomwing-mods FILE`: after the start the file's screen shows its plan; Install puts it into
# the game folder, and Cancel returns to the main menu. Exits 0 when all of that happened.
program="$1"
work="$2"
file="${3:-}"
rm -rf "$work" && mkdir -p "$work/com.mojang"
log="$work/log.txt"
if [ -n "$file" ]; then
  "$program" "$file" --data-dir "$work/data" --game-dir "$work/com.mojang" >"$log" 2>&1 &
else
  "$program" --window --data-dir "$work/data" --game-dir "$work/com.mojang" >"$log" 2>&1 &
fi
pid=$!
finish() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; exit "$1"; }

wait_for() {  # wait_for TEXT TRIES
  tries=0
  while ! grep -q "$1" "$log" && [ $tries -lt "$2" ]; do sleep 0.2; tries=$((tries + 1)); done
  grep -q "$1" "$log"
}

window=""
tries=0
while [ -z "$window" ] && [ $tries -lt 100 ]; do
  window=$(xdotool search --onlyvisible --name "Loomwing Mods" 2>/dev/null | head -n 1)
  [ -n "$window" ] || sleep 0.2
  tries=$((tries + 1))
done
[ -n "$window" ] || { echo "the window did not appear" >&2; cat "$log" >&2; finish 3; }
eval "$(xdotool getwindowgeometry --shell "$window")"

# Layout units (1080 x 1920, origin bottom left) to window pixels.
click() {
  x=$(( $1 * WIDTH / 1080 ))
  y=$(( (1920 - $2) * HEIGHT / 1920 ))
  xdotool mousemove --window "$window" "$x" "$y" click 1
}

wait_for "Page -> Consent" 100 || { echo "no consent page" >&2; cat "$log" >&2; finish 4; }

# Until the main menu shows: tap Accept (the consent page), then Start (once the loading bar is
# full). A tap that lands while its button is not there touches nothing. The main menu's page
# is made current once at start-up, so showing it is its second "Page -> MainMenu" line.
menu_shown() { [ "$(grep -c "Page -> MainMenu" "$log")" -ge 2 ]; }
tries=0
while ! menu_shown && [ $tries -lt 120 ]; do
  click 761 315     # Accept
  sleep 0.1
  click 540 535     # Start
  sleep 0.15
  tries=$((tries + 1))
done
menu_shown || { echo "no main menu" >&2; cat "$log" >&2; finish 5; }
screenshot() { if command -v import >/dev/null 2>&1; then import -window root "$work/$1.png" 2>/dev/null; fi; }

if [ -n "$file" ]; then
  wait_for "Page -> AddonFile" 50 || { echo "no add-on file screen" >&2; cat "$log" >&2; finish 7; }
  sleep 0.5
  screenshot addon_file
  tries=0
  while ! grep -q "AddonFile: installed\|AddonFile: not installed" "$log" && [ $tries -lt 40 ]; do
    click 540 610     # Install
    sleep 0.25
    tries=$((tries + 1))
  done
  grep -q "AddonFile: installed" "$log" || { echo "the add-on was not installed" >&2; cat "$log" >&2; finish 8; }
  ls "$work/com.mojang"/*_packs/*/manifest.json >/dev/null 2>&1 || { echo "nothing in the game folder" >&2; finish 9; }
  tries=0
  while [ "$(grep -c "Page -> MainMenu" "$log")" -lt 3 ] && [ $tries -lt 40 ]; do
    click 540 425     # Cancel
    sleep 0.25
    tries=$((tries + 1))
  done
  [ "$(grep -c "Page -> MainMenu" "$log")" -ge 3 ] || { echo "Cancel did not return to the main menu" >&2; cat "$log" >&2; finish 10; }
  finish 0
fi

tries=0
while ! grep -q "Page -> ModSelection" "$log" && [ $tries -lt 40 ]; do
  sleep 0.25
  click 540 1210    # Add-ons
  tries=$((tries + 1))
done
grep -q "Page -> ModSelection" "$log" || { echo "no catalogue" >&2; cat "$log" >&2; finish 6; }
sleep 0.5
screenshot catalogue
finish 0
