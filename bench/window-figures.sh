#!/usr/bin/env bash
# The windowed game's figures under a virtual X server (no GPU), one line each:
#   idle-cpu-percent     CPU of one core in a level with no input, 3 s to 13 s after launch
#   drawing-cpu-percent  the same while the mouse draws, restarting the level between strokes
#   first-frame-ms       launch into the level until the first picture shows, by polling the screen
#   launch-first-frame-ms  the same for the game started as a player starts it (no level named)
#   launch-menu-ms       that start until the first picture gives way to the next (the loading
#                        screen to the menu): a quarter of the polled pixels changed
#   peak-rss-mb          peak resident memory in the idle level
#   allocations-per-frame-idle / -drawing   operator new calls per frame of the frame loop's thread
#                        (the game's C++ code), and the workers' allocations over the same time
#
#   bench/window-figures.sh [BUILD_DIR] [LEVEL]      (build/release and normal/1 by default)
#
# Needs Xvfb and xdotool, and the build's inkleap, inkleap-window-probe and libinkleap-alloc-count.
# INKLEAP_GAME=PATH measures another build's game with this build's tools (before and after).
# The game runs as a player starts it: its own choice of presenter, the machine's audio (none here).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
level=${2:-normal/1}
game=${INKLEAP_GAME:-$build/bin/inkleap}
probe=$build/bin/inkleap-window-probe
counter=$build/lib/libinkleap-alloc-count.so
for f in "$game" "$probe" "$counter"; do
  [ -e "$f" ] || { echo "window-figures: $f is missing (build the release preset)" >&2; exit 1; }
done
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "window-figures: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
finish() {
  [ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true; }
  rm -rf "$work"
}
trap finish EXIT
# A black screen the window's size, so the window covers it from (0, 0).
Xvfb -displayfd 3 -screen 0 540x960x24 -br -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "window-figures: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display")

# One run of the game in a level, fresh data each time: prints the probe's lines.
run() {  # run NAME LEVEL [ENV...]
  local name=$1 at=$2; shift 2
  rm -rf "$work/data"
  local where=()
  [ -z "$at" ] || where=(--level "$at")
  env "$@" "$probe" --from 3 --to 13 -- "$game" "${where[@]}" --data-dir "$work/data" \
    >"$work/$name.out" 2>"$work/$name.log"
}

# Play by drawing, from 3 s to 13 s after launch, in normal/3 (its draw area spans pixels 40..290
# by 135..420): a stroke of about a second, the level restarted with its retry button before
# the next (a stroke spends a third of the ink), the lines falling on the floor meanwhile.
draw_level=normal/3
draw() {
  sleep 2.5
  local moves=(mousemove 270 660 click 1 sleep 0.5) y x
  for stroke in $(seq 0 5); do
    y=$((170 + (stroke % 3) * 60))
    moves+=(mousemove 490 40 click 1 sleep 0.4 mousemove 60 "$y" mousedown 1)
    for step in $(seq 0 40); do
      x=$((60 + (step % 14) * 15)); [ $(((step / 14) % 2)) -eq 1 ] && x=$((270 - (step % 14) * 15))
      moves+=(mousemove "$x" $((y + step / 3)) sleep 0.02)
    done
    moves+=(mouseup 1 sleep 0.3)
  done
  xdotool "${moves[@]}"
}

figure() { awk -v k="$2" '$1 == k { print $2 }' "$work/$1.out"; }

run launch ""
run idle "$level"
draw & drawer=$!
run drawing "$draw_level"
wait "$drawer" || true
run allocs-idle "$level" LD_PRELOAD="$PWD/$counter" INKLEAP_ALLOC_TO=12.5 INKLEAP_ALLOC_OUT="$work/allocs-idle.txt"
draw & drawer=$!
run allocs-drawing "$draw_level" LD_PRELOAD="$PWD/$counter" INKLEAP_ALLOC_TO=12.5 INKLEAP_ALLOC_OUT="$work/allocs-drawing.txt"
wait "$drawer" || true

per_frame() {
  awk '{ if ($2 > 0) printf "%.1f (%d frames; %d more on worker threads)\n", $4 / $2, $2, $6; else print "none" }' "$1" 2>/dev/null ||
    echo none
}
echo "idle-cpu-percent $(figure idle cpu-percent)"
echo "drawing-cpu-percent $(figure drawing cpu-percent)"
echo "first-frame-ms $(figure idle first-frame-ms)"
echo "launch-first-frame-ms $(figure launch first-frame-ms)"
echo "launch-menu-ms $(figure launch change-ms)"
echo "peak-rss-mb $(figure idle peak-rss-mb)"
echo "allocations-per-frame-idle $(per_frame "$work/allocs-idle.txt")"
echo "allocations-per-frame-drawing $(per_frame "$work/allocs-drawing.txt")"
