#!/usr/bin/env bash
# inkleap-sim solve on a fixture level: it finds a win, the strokes file it writes wins the level
# when played back, and the same seed gives the same answer whether one process or three play the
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
played=$("$sim" play hardest/1 --levels "$levels" --strokes "$work/solve.strokes.json")
echo "$played"
[[ $played == *'"won":true'* ]] || { echo "the written strokes do not win"; exit 1; }
