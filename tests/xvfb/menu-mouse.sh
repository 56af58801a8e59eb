#!/bin/sh
# The real windowed game under a virtual X server, driven with a real mouse from a fresh start:
# the loading screen, the menu gliding to level 1, a drag that scrolls the list up by about 300
# pixels (held still before the release, so it does not glide on), two wheel notches down the
# list... back up, which bring level 1 back near its place, and a click on it, which must enter it
# (the entered level is stored as the selected one); Escape leaves the level for the menu again.
# A click that misses level 1 (the drag or the wheel did nothing) enters nothing.
#
#   menu-mouse.sh INKLEAP WORKDIR
#
# Leaves WORKDIR/game.log. Exits 77 (a skip for CTest) when Xvfb, xdotool or sqlite3 is missing.
set -eu

inkleap=$1
work=$2

for tool in Xvfb xdotool sqlite3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

rm -rf "$work"
mkdir -p "$work/data"

xvfb_pid=
game_pid=
# Ends a process this script started: asked first, forced after 10 s.
stop() {
  kill "$1" 2>/dev/null || return 0
  waited=0
  while kill -0 "$1" 2>/dev/null && [ $waited -lt 100 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  kill -9 "$1" 2>/dev/null
  wait "$1" 2>/dev/null
  return 0
}
finish() {
  set +e
  [ -z "$game_pid" ] || stop "$game_pid"
  [ -z "$xvfb_pid" ] || stop "$xvfb_pid"
}
trap finish EXIT

# A screen the size of the game's window, so the window covers it from (0, 0). Xvfb picks a free
# display number and writes it to the file once it takes connections.
Xvfb -displayfd 3 -screen 0 540x960x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
tries=0
while [ ! -s "$work/display" ]; do
  tries=$((tries + 1))
  if [ $tries -gt 100 ]; then
    echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1
  fi
  sleep 0.1
done
DISPLAY=:$(cat "$work/display")
export DISPLAY

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$inkleap" --data-dir "$work/data" >"$work/game.log" 2>&1 &
game_pid=$!

window=
tries=0
while [ -z "$window" ]; do
  tries=$((tries + 1))
  if [ $tries -gt 100 ] || ! kill -0 "$game_pid" 2>/dev/null; then
    echo "FAIL: no game window"; cat "$work/game.log"; exit 1
  fi
  window=$(xdotool search --name '^Inkleap$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] || sleep 0.1
done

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
shot="no picture: ImageMagick's import is not installed"
if command -v import >/dev/null 2>&1; then
  import -window root "$work/menu-mouse.png"
  shot="screen in $work/menu-mouse.png"
fi
if ! kill -0 "$game_pid" 2>/dev/null; then
  echo "FAIL: the game ended"; cat "$work/game.log"; exit 1
fi
echo "entered normal/1 from the menu after a drag and the wheel; $shot"
