#!/bin/sh
# Starts the real program in a window under Xvfb and, through real X input (xdotool), accepts
# the consent page, presses Start once the bar is full and opens the catalogue; then takes a
# screenshot. Then it scrolls the catalogue, with a real drag and with the keyboard, and
# checks where the list went by what a tap at one spot opens. Waits are bounded polls of the
# program's own log (the program runs in real time).
# Exits 0 when the catalogue page was reached and scrolled both ways. The window's class must be
# the desktop entry's StartupWMClass.
#
# With an add-on FILE (third argument) the program is started as "Open with" starts it,
# `loomwing-mods FILE`: after the start the file's screen shows its plan; Install puts it into
# the game folder, and Cancel returns to the main menu; a second start on the same file then hands
# it to the running app, which opens its screen again. Exits 0 when all of that happened.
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

. "$(dirname "$0")/../support/find_window.sh"
find_window "Loomwing Mods" "$pid"
[ -n "$window" ] || { echo "the window did not appear (display $DISPLAY)" >&2; cat "$log" >&2; finish 3; }
# Docks match the window to the desktop entry by its class.
class=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")/../../packaging/linux/com.loomwing.mods.desktop")
xprop -id "$window" WM_CLASS | grep -qx "WM_CLASS(STRING) = \"$class\", \"$class\"" ||
  { echo "the window's class is not the entry's StartupWMClass ($class): $(xprop -id "$window" WM_CLASS)" >&2; finish 9; }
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
  # "Open with" again while the app runs: the second start hands the file to this one and ends,
  # and this one opens the file's screen again.
  handed=$("$program" "$file" --data-dir "$work/data" --game-dir "$work/com.mojang" 2>&1) ||
    { echo "the second start failed: $handed" >&2; finish 11; }
  case "$handed" in *"it was asked to open"*) ;; *) echo "the second start did not hand over: $handed" >&2; finish 11 ;; esac
  tries=0
  while [ "$(grep -c "Page -> AddonFile" "$log")" -lt 2 ] && [ $tries -lt 50 ]; do sleep 0.1; tries=$((tries + 1)); done
  [ "$(grep -c "Page -> AddonFile" "$log")" -ge 2 ] || { echo "the running app did not open the handed file" >&2; cat "$log" >&2; finish 12; }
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

# window_y Y: layout units (from the bottom) to window pixels (from the top).
window_y() { echo $(( (1920 - $1) * HEIGHT / 1920 )); }
count() { grep -c "$1" "$log"; }
# Waits until TEXT has been logged more than BEFORE times.
wait_count() {  # wait_count TEXT BEFORE
  tries=0
  while [ "$(count "$1")" -le "$2" ] && [ $tries -lt 40 ]; do sleep 0.1; tries=$((tries + 1)); done
  [ "$(count "$1")" -gt "$2" ]
}
# Taps the list at a fixed spot and prints the number of the description screen it opens,
# then goes back to the catalogue with the back key.
spot=420
opened_at_spot() {
  before=$(count "Page -> AppDescription")
  sleep 1.2   # the list comes to rest: a tap on a moving list only stops it
  click 540 "$spot"
  wait_count "Page -> AppDescription" "$before" || { echo "no description opened" >&2; cat "$log" >&2; finish 7; }
  grep "Page -> AppDescription" "$log" | tail -n 1 | sed 's/.*AppDescription\([0-9]*\).*/\1/'
  before=$(count "Page -> ModSelection")
  sleep 0.6
  xdotool key Escape
  wait_count "Page -> ModSelection" "$before" || { echo "no way back to the catalogue" >&2; cat "$log" >&2; finish 8; }
}

first=$(opened_at_spot)

# A real drag: press, move up in small steps, hold still (so it does not fling), release.
x=$(( 540 * WIDTH / 1080 ))
xdotool mousemove --window "$window" "$x" "$(window_y 300)" mousedown 1
for units in 340 380 420 460 500 540 580; do
  xdotool mousemove --window "$window" "$x" "$(window_y $units)"
  sleep 0.03
done
sleep 0.4
xdotool mouseup 1
dragged=$(opened_at_spot)

# The keyboard: End glides the list to its bottom (the pointer rests over the window, so it
# has the keyboard).
xdotool mousemove --window "$window" "$x" "$(window_y 1000)"
xdotool key End
ended=$(opened_at_spot)
xdotool key Home
home=$(opened_at_spot)

echo "tap at the spot opened: $first, after the drag $dragged, after End $ended, after Home $home"
[ "$dragged" -gt "$first" ] || { echo "the drag did not scroll the catalogue" >&2; finish 9; }
[ "$ended" -gt "$dragged" ] || { echo "End did not scroll the catalogue to its bottom" >&2; finish 10; }
[ "$home" -eq "$first" ] || { echo "Home did not scroll the catalogue back to its top" >&2; finish 11; }
finish 0
