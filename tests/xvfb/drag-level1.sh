#!/bin/sh
# The real windowed game under a virtual X server, played with a real mouse: it opens normal
# level 1, the tutorial message is closed with a click on its OK button, the mouse drags a line
# across the draw area above the star, and the win must land in the progress store.
#
#   drag-level1.sh INKLEAP WORKDIR
#
# Leaves WORKDIR/game.log, and WORKDIR/drag-level1.png (the screen after the win, to be looked at)
# when ImageMagick's import is there. Exits 77 (a skip for CTest) when Xvfb, xdotool or sqlite3
# is missing.
set -eu

inkleap=$1
work=$2

. "$(dirname "$0")/xvfb-common.sh"
xvfb_setup "$work"
start_game "$work/game.log" "$inkleap" --level normal/1 --data-dir "$work/data"

# The level slides in and its tutorial message opens.
sleep 3

# The window is 540 x 960 pixels, as the virtual screen is; the camera shows 10 world units of
# height, 96 pixels a unit, with the world origin at the window's centre (270, 480).
# The message's OK button sits at (270, 660).
xdotool mousemove --window "$window" 270 660 click 1
sleep 1

# Level 1's draw area spans x -2..2, y 1.4..3.6 above the star at (0, -1.2): drag along y = 2.4
# from x = -0.8 to 0.8, pixels (193, 250) to (347, 250), in small steps a few frames apart.
xdotool mousemove --window "$window" 193 250 mousedown 1
x=193
while [ $x -lt 347 ]; do
  x=$((x + 7))
  xdotool mousemove --window "$window" $x 250
  sleep 0.03
done
xdotool mouseup 1

# The stroke falls onto the star and the win is stored; the result panel opens about 0.7 s later
# and pops its medals one after another.
finished=
tries=0
while [ "$finished" != "1" ] && [ $tries -lt 150 ]; do
  sleep 0.1
  tries=$((tries + 1))
  finished=$(sqlite3 "$work/data/prefs.sqlite3" "SELECT value FROM prefs WHERE key = 'Finish_Level1'" 2>/dev/null || true)
done
sleep 4
shot="no picture: ImageMagick's import is not installed"
if command -v import >/dev/null 2>&1; then
  import -window root "$work/drag-level1.png"
  if [ ! -s "$work/drag-level1.png" ]; then
    echo "FAIL: no screenshot of the X screen"; exit 1
  fi
  shot="screen in $work/drag-level1.png"
fi
medals=$(sqlite3 "$work/data/prefs.sqlite3" "SELECT value FROM prefs WHERE key = 'TotalStar_Level1'")
if [ "$finished" != "1" ]; then
  echo "FAIL: level 1 was not won (Finish_Level1 = '$finished'); $shot"
  cat "$work/game.log"
  exit 1
fi
echo "won normal/1 with $medals medals; $shot"
