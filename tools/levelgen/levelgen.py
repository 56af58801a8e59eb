#!/usr/bin/env python3
"""Candidate levels from templates, solved, graded, kept inside a difficulty band, on a contact sheet.

    tools/levelgen/levelgen.py --template seesaw --count 24 --out /tmp/gen [--seed 1]
        [--luck 0:0.05] [--effort 20:100000] [--trials 500] [--jobs N] [--sim build/release/bin/inkleap-sim]

See docs/level-generator.md. Every candidate is written, solved (`inkleap-sim solve`), given the
search's cheapest win as its hint lines and a budget of 3.5 times that win's ink (at least 5), then
graded (`inkleap-sim grade --json`). Those that pass every gate with their unthinking win rate and
search effort inside the band are kept, numbered, and drawn on OUT/sheet.png with a legend in
OUT/sheet.md.
"""

import argparse
import json
import math
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngsheet  # noqa: E402
import templates  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUDGET_FACTOR = 3.5  # maxInk over the hint's ink: the hint keeps 3 medals with a little to spare
MIN_BUDGET = 5
HINT_POINT_SPACING = 0.2  # hint lines keep a point every this many units, as the hand-made ones do


def span(text):
    low, high = text.split(":")
    return float(low), float(high)


def run_sim(sim, args):
    done = subprocess.run([sim] + args, capture_output=True, text=True)
    if done.returncode not in (0, 1):
        raise SystemExit(f"inkleap-sim {' '.join(args[:2])} failed: {done.stderr.strip()}")
    return [line for line in done.stdout.splitlines() if line.strip()]


def thinned(stroke):
    """A hint line from a search stroke: its ends and a point every HINT_POINT_SPACING between."""
    if len(stroke) <= 2:
        return stroke if len(stroke) == 2 else [stroke[0], [round(stroke[0][0] + 0.01, 3), stroke[0][1]]]
    kept, walked = [stroke[0]], 0.0
    for a, b in zip(stroke, stroke[1:]):
        walked += math.dist(a, b)
        if walked >= HINT_POINT_SPACING:
            kept.append(b)
            walked = 0.0
    if kept[-1] != stroke[-1]:
        kept.append(stroke[-1])
    return kept


def write(path, level):
    with open(path, "w") as f:
        json.dump(level, f, indent=1)
        f.write("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--template", required=True, choices=sorted(templates.TEMPLATES))
    parser.add_argument("--count", type=int, default=24)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--out", required=True)
    parser.add_argument("--luck", type=span, default=(0.0, 0.05), help="unthinking win rate band, LOW:HIGH")
    parser.add_argument("--effort", type=span, default=(1, 100000), help="search trials to a first win, LOW:HIGH")
    parser.add_argument("--trials", type=int, default=500, help="each search's budget")
    parser.add_argument("--jobs", type=int, default=0)
    parser.add_argument("--sim", default=os.path.join(ROOT, "build", "release", "bin", "inkleap-sim"))
    args = parser.parse_args()

    cand_dir = os.path.join(args.out, "candidates")
    kept_dir = os.path.join(args.out, "kept")
    os.makedirs(cand_dir, exist_ok=True)
    os.makedirs(kept_dir, exist_ok=True)
    rng = random.Random(args.seed)
    make = templates.TEMPLATES[args.template]
    files = []
    for n in range(args.count):
        path = os.path.join(cand_dir, f"{args.template}-{n:03d}.json")
        write(path, make(rng))
        files.append(path)
    common = ["--trials", str(args.trials), "--seed", str(args.seed)] + (["--jobs", str(args.jobs)] if args.jobs else [])

    print(f"solving {len(files)} candidates", file=sys.stderr)
    solved = []
    for line in run_sim(args.sim, ["solve", "--from-hint"] + files + common):
        if " FAILED: " in line:
            print(line, file=sys.stderr)
            continue
        answer = json.loads(line)
        if not answer["won"]:
            continue
        with open(answer["level"]) as f:
            level = json.load(f)
        level["content"]["hints"] = [{"kind": "Hint", "number": i + 1, "isTutorial": False, "points": thinned(s)}
                                     for i, s in enumerate(answer["strokes"])]
        level["maxInk"] = max(MIN_BUDGET, math.ceil(BUDGET_FACTOR * answer["ink"]))
        write(answer["level"], level)
        solved.append(answer["level"])
    print(f"{len(solved)} solved; grading", file=sys.stderr)

    kept = []
    grades = open(os.path.join(args.out, "grades.jsonl"), "w")
    for line in run_sim(args.sim, ["grade", "--json"] + solved + common) if solved else []:
        if " FAILED: " in line:
            print(line, file=sys.stderr)
            continue
        grades.write(line + "\n")
        grade = json.loads(line)
        luck, effort = grade["unthinking"]["rate"], grade["solver"]["firstWin"]
        inside = args.luck[0] <= luck <= args.luck[1] and args.effort[0] <= effort <= args.effort[1]
        if grade["pass"] and inside:
            kept.append(grade)
    grades.close()
    print(f"{len(kept)} kept; every candidate's grade is in {os.path.join(args.out, 'grades.jsonl')}", file=sys.stderr)

    legend = ["| # | candidate | unthinking | effort | hint ink | maxInk | solver ink | sturdy |", "|---|---|---|---|---|---|---|---|"]
    pictures = []
    for n, grade in enumerate(kept, 1):
        source = grade["level"]
        target = os.path.join(kept_dir, f"{n:02d}-{os.path.basename(source)}")
        with open(source) as f:
            level = json.load(f)
        write(target, level)
        picture = target[:-5] + ".png"
        run_sim(args.sim, ["render", target, "--hint", "--at", "1.2", "--out", picture])
        pictures.append(picture)
        legend.append(f"| {n} | {os.path.basename(target)} | {100 * grade['unthinking']['rate']:.1f}% | "
                      f"{grade['solver']['firstWin']} | {grade['hint']['ink']:.2f} | {grade['hint']['maxInk']} | "
                      f"{grade['solver']['ink']:.2f} | {grade['sturdy']['wins']}/8 |")
    with open(os.path.join(args.out, "sheet.md"), "w") as f:
        f.write(f"# {args.template}: {len(kept)} of {args.count} candidates kept (seed {args.seed})\n\n")
        f.write("Cells of sheet.png run left to right, top to bottom, in this order.\n\n")
        f.write("\n".join(legend) + "\n")
    if pictures:
        pngsheet.contact_sheet(pictures, os.path.join(args.out, "sheet.png"))
    print(os.path.join(args.out, "sheet.md"))


if __name__ == "__main__":
    main()
