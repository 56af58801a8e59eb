#!/usr/bin/env bash
# Runs one scenario of the game against a real inkleap-cloud on 127.0.0.1 (a free port):
#   run-cloud-scenario.sh INKLEAP INKLEAP_CLOUD WORK NAME.sh
# NAME.sh is sourced with these helpers; game scripts say @CLOUD@ for the server's address.
#   play DEVICE SCRIPT [ARGS...]   runs the game headless over the data directory WORK/DEVICE
#                                  (seed 1, the play fixture levels), its output in WORK/DEVICE.out
#   seed DEVICE KEY VALUE          stores an int preference in DEVICE's store before it plays
#   expect_line FILE N REGEX       line N of FILE matches REGEX
#   refuse_line FILE N REGEX       line N of FILE does not match REGEX
set -euo pipefail
INKLEAP=$1 CLOUD=$2 WORK=$3 SCENARIO=$4
HERE=$(cd "$(dirname "$SCENARIO")" && pwd)
LEVELS=$(cd "$HERE/../../fixtures/levels/play" && pwd)
rm -rf "$WORK"
mkdir -p "$WORK"

"$CLOUD" --data "$WORK/server" --host 127.0.0.1 --port 0 --password-cost test >"$WORK/server.log" 2>&1 &
SERVER=$!
trap 'kill "$SERVER" 2>/dev/null; wait "$SERVER" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  ADDRESS=$(grep -o 'http://127.0.0.1:[0-9]*' "$WORK/server.log" || true)
  [ -n "$ADDRESS" ] && break
  sleep 0.05
done
[ -n "$ADDRESS" ] || { echo "inkleap-cloud did not start:"; cat "$WORK/server.log"; exit 1; }

fail() { echo "FAILED: $*"; exit 1; }

play() {
  local device=$1 script=$2
  shift 2
  sed "s|@CLOUD@|$ADDRESS|g" "$HERE/$script" >"$WORK/$device-$script"
  mkdir -p "$WORK/$device"
  "$INKLEAP" --headless --seed 1 --data-dir "$WORK/$device" --levels "$LEVELS" --screenshots "$WORK" \
    --script "$WORK/$device-$script" "$@" >"$WORK/$device.out" 2>"$WORK/$device.err" ||
    fail "$device: $script exited $?: $(tail -3 "$WORK/$device.err")"
}

seed() {
  local device=$1 key=$2 value=$3
  mkdir -p "$WORK/$device"
  # A first run makes the store; then the value goes in.
  [ -f "$WORK/$device/prefs.sqlite3" ] || "$INKLEAP" --headless --data-dir "$WORK/$device" --levels "$LEVELS" >/dev/null 2>&1
  sqlite3 "$WORK/$device/prefs.sqlite3" "INSERT OR REPLACE INTO prefs (key, type, value) VALUES ('$key', 'int', $value)"
}

expect_line() {
  local line
  line=$(sed -n "${2}p" "$1")
  [[ "$line" =~ $3 ]] || fail "line $2 of $(basename "$1") does not match $3: $line"
}

refuse_line() {
  local line
  line=$(sed -n "${2}p" "$1")
  [[ ! "$line" =~ $3 ]] || fail "line $2 of $(basename "$1") matches $3: $line"
}

source "$SCENARIO"
echo "passed: $(basename "$SCENARIO" .sh)"
