#!/usr/bin/env bash
# inkleap-sim solve on a fixture level: it finds a win, the strokes file it writes replays as that
# same win (won, medals and ink left as solve reported them), and the same seed gives the same answer whether one process or three play the
# trials.   sim_solve.sh SIM LEVELS_DIR WORK_DIR
set -euo pipefail
sim=$1 levels=$2 work=$3
mkdir -p "$work"
# The budget is the 40 trials alone: a wall-clock limit would cut a run short on a busy machine
# (a sanitizer build beside other builds) and make the two answers differ for no fault of the solver.
solve() { "$sim" solve hardest/1 --levels "$levels" --trials 40 --seconds 3600 --seed 7 "$@" | sed 's/"seconds":[0-9.]*,//'; }
one=$(solve --jobs 1 --out "$work/solve.strokes.json")
three=$(solve --jobs 3)
echo "$one"
[[ $one == *'"won":true'* ]] || { echo "no win found"; exit 1; }
[[ $one == "$three" ]] || { echo "one and three processes differ:"; echo "$three"; exit 1; }
played=$("$sim" play hardest/1 --levels "$levels" --seed 7 --strokes "$work/solve.strokes.json")
echo "$played"
# The replay is the very run solve scored: the same win, medals and ink to the last digit.
field() { [[ $2 =~ \"$1\":([^,]*), ]] && echo "${BASH_REMATCH[1]}"; }
for f in won medals inkLeft; do
  [[ $(field $f "$one") == "$(field $f "$played")" ]] || { echo "play's $f differs from solve's"; exit 1; }
done
