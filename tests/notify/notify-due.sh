#!/usr/bin/env bash
# notify-due.sh INKLEAP FAKE_SERVER DIR — `inkleap --notify-due` on a desktop session: a headless
# start schedules the come-back reminder (three days after the scripted clock's start, long past
# on this machine's clock); on a private session bus with a stand-in notification service,
# --notify-due shows it exactly once and a second run finds nothing due. Skipped (77) without
# dbus-run-session.
set -euo pipefail
inkleap=$1 server=$2 dir=$3
command -v dbus-run-session >/dev/null || { echo "dbus-run-session missing: skipped"; exit 77; }
rm -rf "$dir"
mkdir -p "$dir"
# The start-up that schedules it runs after the loading screen's 2.5 s.
printf 'wait 3\n' > "$dir/start.script"
"$inkleap" --script "$dir/start.script" --data-dir "$dir/data" >/dev/null 2>&1

export INKLEAP=$inkleap SERVER=$server DIR=$dir
dbus-run-session -- bash -c '
  set -euo pipefail
  "$SERVER" --count 1 > "$DIR/server.out" &
  for _ in $(seq 100); do grep -q READY "$DIR/server.out" 2>/dev/null && break; sleep 0.05; done
  "$INKLEAP" --notify-due --data-dir "$DIR/data" > "$DIR/first.out"
  "$INKLEAP" --notify-due --data-dir "$DIR/data" > "$DIR/second.out"
  wait
'
cat "$dir/server.out"
grep -Eq $'^NOTIFY\tInkleap\t(It has been a while|Did you finish the game\\?|Draw now!)\t(Where are you\\?|Or just get bored\\?|Play now!)\tinkleap$' "$dir/server.out"
[ "$(grep -c '^NOTIFY' "$dir/server.out")" -eq 1 ]
grep -q '^posted 10 ' "$dir/first.out"
[ ! -s "$dir/second.out" ]
echo "notify-due: shown once"
