#!/bin/sh
# The app in a real window of many shapes: starts the window layout program under Xvfb, presses
# Start through real X input (xdotool), then gives the window, in turn, the shape of a phone, of
# a landscape laptop window, of a square and a few in between. At each it waits for the program
# to check the main menu as it shows there, clicks Add-ons where a user sees it, waits for the
# catalogue's check, and goes back with the catalogue's own back button. Where the user sees a
# button is worked out here from the window's size alone: the app's 9:16 frame, as large as
# fits and centred; so a click lands on the right button only if drawing and input both use it.
# Exits 0 when every shape was checked without a fault and every click opened what it should.
program="$1"
work="$2"
rm -rf "$work" && mkdir -p "$work/com.mojang"
log="$work/log.txt"
# No interstitial ads: closing the catalogue goes straight back to the main menu.
cat >"$work/ads.json" <<'EOF'
{"primary": {"interstitial": {"fillRate": 0}}, "secondary": {"interstitial": {"fillRate": 0}}}
EOF
LOOMWING_AD_PROFILE="$work/ads.json" "$program" "$work" >"$log" 2>&1 &
pid=$!
finish() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; exit "$1"; }
fail() { echo "$1" >&2; cat "$log" >&2; finish "$2"; }

count() { grep -c "$1" "$log"; }
# Waits until TEXT has been logged more than BEFORE times (about TRIES / 5 seconds).
wait_count() {  # wait_count TEXT BEFORE TRIES
  tries=0
  while [ "$(count "$1")" -le "$2" ] && [ $tries -lt "$3" ]; do sleep 0.2; tries=$((tries + 1)); done
  [ "$(count "$1")" -gt "$2" ]
}

. "$(dirname "$0")/../support/find_window.sh"
find_window "Loomwing Mods" "$pid"
[ -n "$window" ] || fail "the window did not appear (display $DISPLAY)" 3

# The app's frame in the window: 9:16, as large as fits, centred.
frame() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  if [ $((WIDTH * 16)) -gt $((HEIGHT * 9)) ]; then
    fw=$(( (HEIGHT * 9 * 2 + 16) / 32 )); fh=$HEIGHT
  else
    fw=$WIDTH; fh=$(( (WIDTH * 16 * 2 + 9) / 18 ))
  fi
  fx=$(( (WIDTH - fw) / 2 )); fy=$(( (HEIGHT - fh) / 2 ))
}
# A click at layout units of the 1080 x 1920 screen (origin bottom left), inside the frame.
click() {
  frame
  x=$(( fx + $1 * fw / 1080 ))
  y=$(( fy + (1920 - $2) * fh / 1920 ))
  xdotool mousemove --window "$window" "$x" "$y" click 1
}

# Where the buttons are, in layout units.
START="540 491"
ADDONS="540 1210"
CATALOGUE_BACK="96 1835"

# Start, once the loading bar is full. The main menu's page is made current once at start-up,
# so showing it is its second "Page -> MainMenu" line.
tries=0
while [ "$(count "Page -> MainMenu")" -lt 2 ] && [ $tries -lt 120 ]; do
  click $START
  sleep 0.2
  tries=$((tries + 1))
done
[ "$(count "Page -> MainMenu")" -ge 2 ] || fail "no main menu" 4

shapes="360x640 1000x500 800x800 900x700 1280x720 1200x1000 480x1000"
for shape in $shapes; do
  w=${shape%x*}
  h=${shape#*x}
  xdotool windowsize --sync "$window" "$w" "$h" 2>/dev/null || xdotool windowsize "$window" "$w" "$h"
  frame
  [ "$WIDTH" -eq "$w" ] && [ "$HEIGHT" -eq "$h" ] || fail "the window is ${WIDTH}x${HEIGHT}, not $shape" 5
  wait_count "Layout of MainMenu at $shape" 0 50 || fail "the main menu was not checked at $shape" 6

  before=$(count "Page -> ModSelection")
  click $ADDONS
  wait_count "Page -> ModSelection" "$before" 25 || fail "Add-ons, clicked where it shows at $shape, did not open the catalogue" 7
  wait_count "Layout of ModSelection at $shape" 0 50 || fail "the catalogue was not checked at $shape" 8

  before=$(count "Page -> MainMenu")
  click $CATALOGUE_BACK
  wait_count "Page -> MainMenu" "$before" 25 || fail "the catalogue's back button, clicked at $shape, did not go back" 9
done

grep "Layout of " "$log"
if grep -q "Layout of .*FAULT" "$log"; then finish 10; fi
finish 0
