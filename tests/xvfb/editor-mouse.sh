#!/bin/sh
# The level editor in the real window under a virtual X server, used with a real mouse and
# keyboard: a draw area and a star placed from the palette, the star dragged, a block placed and
# turned with its handle, a test-play and back, and the level saved (Ctrl+S, Enter). The saved
# file must hold the dragged star and the turned block.
#
#   editor-mouse.sh INKLEAP WORKDIR
#
# Leaves WORKDIR/editor.log and, when ImageMagick's import is there, a picture of each step
# (WORKDIR/step-*.png) to be looked at. Exits 77 (a skip for CTest) when Xvfb, xdotool or sqlite3
# is missing.
set -eu

inkleap=$1
work=$2

. "$(dirname "$0")/xvfb-common.sh"
xvfb_setup "$work"
start_game "$work/editor.log" "$inkleap" --edit --data-dir "$work/data"
sleep 2

shots=0
shot() {
  if command -v import >/dev/null 2>&1; then
    import -window root "$work/step-$1.png"
    shots=$((shots + 1))
  fi
}

# The window is 540 x 960; the editor's canvas is 1:1. The level shows between the tool bar
# (62 high) and the status line over the palette (154 high): 69.5 pixels a unit, the level's
# origin at (270, 434). Palette tiles are 45 wide, the first row centred at y = 867.
px() { awk -v x="$1" 'BEGIN { printf "%d", 270 + 69.5 * x + 0.5 }'; }
py() { awk -v y="$1" 'BEGIN { printf "%d", 434 - 69.5 * y + 0.5 }'; }
tile() { awk -v k="$1" 'BEGIN { printf "%d", 45 * k + 22 }'; }
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.4
}
# Presses at (x1, y1), moves in steps to (x2, y2) and lets go.
drag() {
  xdotool mousemove --window "$window" "$1" "$2" mousedown 1
  sleep 0.2
  i=1
  while [ $i -le 8 ]; do
    x=$(awk -v a="$1" -v b="$3" -v t="$i" 'BEGIN { printf "%d", a + (b - a) * t / 8 }')
    y=$(awk -v a="$2" -v b="$4" -v t="$i" 'BEGIN { printf "%d", a + (b - a) * t / 8 }')
    xdotool mousemove --window "$window" "$x" "$y"
    sleep 0.05
    i=$((i + 1))
  done
  sleep 0.2
  xdotool mouseup 1
  sleep 0.4
}

# A draw area at (0, 2) and a star at (0, -2), from the palette.
click "$(tile 0)" 867
click "$(px 0)" "$(py 2)"
click "$(tile 2)" 867
click "$(px 0)" "$(py -2)"
shot 1-star-placed
# The star dragged to (0.8, -2.5).
drag "$(px 0)" "$(py -2)" "$(px 0.8)" "$(py -2.5)"
shot 2-star-dragged
# A block at (-1.2, -1); its turning handle sits 28 pixels above its top edge (y = -0.7).
click "$(tile 9)" 867
click "$(px -1.2)" "$(py -1)"
handle_y=$(( $(py -0.7) - 28 ))
drag "$(px -1.2)" "$handle_y" "$(( $(px -1.2) + 40 ))" "$(( handle_y + 16 ))"
shot 3-block-turned
# Test-play: Space, a stroke across the draw area, Space back to editing.
xdotool key --window "$window" space
sleep 1.5
drag "$(px -0.6)" "$(py 2)" "$(px 0.6)" "$(py 2)"
sleep 1
shot 4-test-play
xdotool key --window "$window" space
sleep 1
# Save: a new level asks for a name (one is offered); Enter keeps it.
xdotool key --window "$window" ctrl+s
sleep 0.6
xdotool key --window "$window" Return
sleep 0.8
shot 5-saved

saved="$work/data/my levels/level 1.json"
if [ ! -s "$saved" ]; then
  echo "FAIL: nothing saved at $saved"; cat "$work/editor.log"; exit 1
fi
if ! grep -q '"kind": "Star", "type": "None", "position": \[0.8, -2.5\]' "$saved"; then
  echo "FAIL: the star was not dragged to (0.8, -2.5):"; cat "$saved"; exit 1
fi
# The block is the level's only object that turns.
rotation=$(grep -o '"rotation": [-0-9.]*' "$saved" | head -n 1 | sed 's/.*"rotation": //')
if [ -z "$rotation" ] || [ "$rotation" = "0" ]; then
  echo "FAIL: the block was not turned:"; cat "$saved"; exit 1
fi
echo "placed, dragged, turned (block at $rotation degrees), tested and saved; $shots pictures in $work"
