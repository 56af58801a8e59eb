# Shared by the real-window tests (sourced, POSIX sh): the tools they need, a virtual X server,
# starting the game in it and finding its window, and ending what the test started.
#   xvfb_setup WORKDIR       skips (exit 77) without Xvfb, xdotool or sqlite3; starts Xvfb; sets DISPLAY
#   start_game LOG ARGS...   starts the game; sets game_pid and window (fails when no window shows)
#   stop PID                 asks a process to end, forces it after 10 s

xvfb_pid=
game_pid=
window=

# Ends a process this script started: asked first, forced after 10 s.
stop() {
  kill "$1" 2>/dev/null || return 0
  waited=0
  while kill -0 "$1" 2>/dev/null && [ $waited -lt 100 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  kill -9 "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
  return 0
}

xvfb_finish() {
  set +e
  [ -z "$game_pid" ] || stop "$game_pid"
  [ -z "$xvfb_pid" ] || stop "$xvfb_pid"
}

xvfb_setup() {
  for tool in Xvfb xdotool sqlite3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "skipped: $tool is not installed"
      exit 77
    fi
  done
  rm -rf "$1"
  mkdir -p "$1/data"
  trap xvfb_finish EXIT
  # A screen the size of the game's window, so the window covers it from (0, 0). Xvfb picks a
  # free display number and writes it to the file once it takes connections.
  Xvfb -displayfd 3 -screen 0 540x960x24 -nolisten tcp -noreset 3>"$1/display" >"$1/xvfb.log" 2>&1 &
  xvfb_pid=$!
  tries=0
  while [ ! -s "$1/display" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ]; then
      echo "FAIL: Xvfb did not start"; cat "$1/xvfb.log"; exit 1
    fi
    sleep 0.1
  done
  DISPLAY=:$(cat "$1/display")
  export DISPLAY
}

start_game() {
  log=$1
  shift
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$@" >"$log" 2>&1 &
  game_pid=$!
  window=
  tries=0
  # Up to 30 s: a sanitizer build on a busy machine can take a while to open its window.
  while [ -z "$window" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 300 ] || ! kill -0 "$game_pid" 2>/dev/null; then
      echo "FAIL: no game window"; cat "$log"; exit 1
    fi
    window=$(xdotool search --name '^Inkleap$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] || sleep 0.1
  done
}
