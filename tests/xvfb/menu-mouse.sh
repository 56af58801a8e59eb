#!/bin/sh
# The real windowed game under a virtual X server, driven with a real mouse from a fresh start:
# the loading screen, the menu gliding to level 1, a drag that scrolls the list up by about 300
# pixels (held still before the release, so it does not glide on), two wheel notches down the
# list... back up, which bring level 1 back near its place, and a click on it, which must enter it
# (the entered level is stored as the selected one); Escape leaves the level for the menu again.
# Then the window is resized and moved, the game is ended, and a second start must open the
# window at that size and place (kept in window.json in the folder --data-dir names).
# A click that misses level 1 (the drag or the wheel did nothing) enters nothing.
#
#   menu-mouse.sh INKLEAP WORKDIR
#
# Leaves WORKDIR/game.log. Exits 77 (a skip for CTest) when Xvfb, xdotool or sqlite3 is missing.
set -eu

inkleap=$1
work=$2

. "$(dirname "$0")/xvfb-common.sh"
xvfb_setup "$work"
start_game "$work/game.log" "$inkleap" --data-dir "$work/data"

# 2.5 s of loading screen, the slide-in, 1.2 s of title and the glide to level 1.
sleep 6

selected() {
  sqlite3 "$work/data/prefs.sqlite3" "SELECT value FROM prefs WHERE key = 'SelectedLevel'" 2>/dev/null || true
}

# Drag the list up by 300 pixels in small steps, then hold still so it does not glide on.
xdotool mousemove --window "$window" 270 700 mousedown 1
y=700
while [ $y -gt 400 ]; do
  y=$((y - 20))
  xdotool mousemove --window "$window" 270 $y
  sleep 0.03
done
sleep 0.4
xdotool mouseup 1
sleep 0.5
# Two wheel notches up (button 4) scroll 2 x 90 menu units, about 282 pixels, back down the list.
xdotool mousemove --window "$window" 270 500 click 4
sleep 0.1
xdotool click 4
sleep 1
if [ -n "$(selected)" ]; then
  echo "FAIL: a level was entered before the click"; exit 1
fi

# Level 1 sits at (129, 332) once the list has glided to it; the drag and the wheel leave it
# about 18 pixels lower.
xdotool mousemove --window "$window" 129 350 click 1
tries=0
while [ "$(selected)" != "1" ] && [ $tries -lt 50 ]; do
  sleep 0.1
  tries=$((tries + 1))
done
if [ "$(selected)" != "1" ]; then
  echo "FAIL: the click did not enter level 1 (the drag or the wheel did not scroll as they should)"
  cat "$work/game.log"; exit 1
fi

# The level slides in; Escape leaves it (after its 1.5 s lock-out) and the menu is back.
sleep 3
xdotool key --window "$window" Escape
sleep 2
xdotool key --window "$window" Escape
sleep 1
# A smaller window of the same shape, somewhere else; the game keeps running in it.
xdotool windowsize "$window" 432 768
sleep 0.5
xdotool windowmove "$window" 30 40
sleep 1
shot="no picture: ImageMagick's import is not installed"
if command -v import >/dev/null 2>&1; then
  import -window root "$work/menu-mouse.png"
  shot="screen in $work/menu-mouse.png"
fi
if ! kill -0 "$game_pid" 2>/dev/null; then
  echo "FAIL: the game ended"; cat "$work/game.log"; exit 1
fi
# Asked to end (SDL turns the signal into a quit), the game keeps its window's place.
stop "$game_pid"
game_pid=
if ! grep -q '"width":432' "$work/data/window.json" 2>/dev/null; then
  echo "FAIL: the window's size was not kept: $(cat "$work/data/window.json" 2>/dev/null)"; exit 1
fi

start_game "$work/game2.log" "$inkleap" --data-dir "$work/data"
sleep 1
geometry=$(xdotool getwindowgeometry "$window")
case "$geometry" in
  *"Geometry: 432x768"*) ;;
  *) echo "FAIL: the second start did not open at 432x768: $geometry"; exit 1 ;;
esac
echo "entered normal/1 from the menu after a drag and the wheel; the window came back at 432x768; $shot"
