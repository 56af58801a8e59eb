/*
 * Turns argv into a SimArgs in two passes. ParseSimArgs walks the arguments once, filling fields
 * and checking each value by itself; CheckCommand then judges the combination, which needs the
 * whole line because flags and levels may come in any order. The first error ends the parse, so a
 * malformed value is reported before an unknown command. Numbers go through std::from_chars, which
 * ignores the locale and reports where it stopped.
 */
#include "SimArgs.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace inkleap::sim {

namespace {

// Longest play a command may ask for, seconds: an hour of frames.
constexpr double MAX_SECONDS = 3600.0;

// Accepts the text only when from_chars consumes all of it: "1.5" gives 1.5, while "1.5s" stops at
// the s and is refused, as is an empty text.
Result<double> Seconds(std::string_view flag, std::string_view text) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also reads "nan" and "inf". A NaN would slip past both range comparisons, since
  // each is false for it, so isfinite has to catch it.
  if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) || value < 0 ||
      value > MAX_SECONDS) {
    // The message spells out the limit, so it must change together with MAX_SECONDS.
    return Error{std::string(flag) + " needs seconds from 0 to 3600, not " + std::string(text)};
  }
  return value;
}

// The unknown-command test comes first, so the later rules can assume a known name. --hint,
// --seconds, --at, --seed, --jobs, --levels and --log are not tied to particular commands here.
Result<void> CheckCommand(const SimArgs& args) {
  const std::string& c = args.command;
  if (c != "list" && c != "play" && c != "verify" && c != "sturdy" && c != "render" && c != "redraw" &&
      c != "bench" && c != "fix-hinges" && c != "fix-ropes" && c != "solve" && c != "grade") {
    return Error{"unknown command " + c};
  }
  if (c == "list" && !args.levels.empty()) return Error{"list takes no levels"};
  // The prefix covers fix-hinges and fix-ropes. RunPlay and RunRender take args.levels.front()
  // without a test of their own, so this rule must hold before they run.
  if ((c == "play" || c == "render" || c.starts_with("fix-")) && args.levels.size() != 1) {
    return Error{c + " takes one level"};
  }
  if (args.strokes && args.hint) return Error{"--strokes and --hint exclude each other"};
  if (args.strokes && c != "play" && c != "render") return Error{"--strokes belongs to play and render"};
  if (c == "render" && !args.out) return Error{"render needs --out FILE.png"};
  if (args.out && c != "render" && c != "solve") return Error{"--out belongs to render and solve"};
  // One output file can hold the strokes of one level only. This runs before the next rule, so
  // solve with --out and no level gets this message, not the one about needing at least one.
  if (c == "solve" && args.out && args.levels.size() != 1) return Error{"solve --out takes one level"};
  if (c == "solve" && args.levels.empty()) return Error{"solve needs at least one level"};
  if (args.json && c != "grade") return Error{"--json belongs to grade"};
  // tries and trials start at 0 and the parser refuses values below 1, so nonzero means the flag
  // was given.
  if (args.tries && c != "grade") return Error{"--tries belongs to grade"};
  if ((args.trials || args.fromHint) && c != "solve" && c != "grade") return Error{"--trials and --from-hint belong to solve and grade"};
  return {};
}

}  // namespace

// The defaults quoted here for --seconds, --at and --seed repeat the initialisers in SimArgs, so a
// change to one needs the other.
std::string SimUsage() {
  return "usage: inkleap-sim COMMAND [LEVEL ...] [flags]\n"
         "  list                                   every catalogue level and its file\n"
         "  play LEVEL [--strokes FILE | --hint] [--seconds S]\n"
         "                                         one JSON line: level, won, medals, inkLeft, maxInk, time, strokes\n"
         "  verify [LEVEL ...]                     replay the hint lines of each level (default: all)\n"
         "  sturdy [LEVEL ...]                     replay them moved and turned a little: how many still win\n"
         "  render LEVEL --out FILE.png [--at S] [--strokes FILE | --hint]\n"
         "                                         a picture of the level S seconds after it opens (default 2)\n"
         "  redraw [LEVEL ...]                     draw each frame of the hint replay region by region as the\n"
         "                                         window does and compare it with its full redraw\n"
         "  bench [LEVEL ...]                      simulated frames per CPU second of each hint replay\n"
         "  fix-hinges LEVEL                       reset the level file's stale hinge anchors; rewrites the file\n"
         "  fix-ropes LEVEL                        give the level file's ropes their standard end pins; rewrites it\n"
         "  solve LEVEL... [--out FILE] [--seconds S] [--trials N] [--from-hint]\n"
         "                                         search for the cheapest win; one JSON line per level\n"
         "  grade LEVEL... [--json] [--seconds S] [--trials N] [--tries N]\n"
         "                                         difficulty and fairness in figures, gate by gate\n"
         "LEVEL is normal/7, hardest/3, challenge/1 or a path to a level file.\n"
         "flags:\n"
         "  --strokes FILE    play or render these strokes (a JSON array of strokes of [x, y] points)\n"
         "  --hint            play or render the level's hint lines\n"
         "  --seconds S       longest play after the level opens (default 20; solve and grade: 600, the search's bound)\n"
         "  --at S            when render takes its picture (default 2)\n"
         "  --out FILE        render's picture, or solve's winning strokes\n"
         "  --seed N          seed of every random choice (default 1)\n"
         "  --trials N        solve's and grade's search budget\n"
         "  --tries N         grade's unthinking strokes\n"
         "  --from-hint       solve and grade also refine the hint lines\n"
         "  --json            grade prints one JSON object per level\n"
         "  --jobs N          processes at once (default INKLEAP_JOBS or half the cores)\n"
         "  --levels DIR      the level files in DIR instead of the shipped ones\n"
         "  --log             show the game's debug log\n"
         "  --version         print the version and exit\n"
         "  --help, -h        print this text and exit\n";
}

// The argument after the program name is taken as the command whatever it looks like. A flag given
// twice keeps its last value, while levels add up in the order given.
Result<SimArgs> ParseSimArgs(int argc, const char* const* argv) {
  SimArgs args;
  if (argc < 2) return Error{"no command"};
  args.command = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string_view flag = argv[i];
    // Advances i past the value, so the loop does not read it again as a flag or level. The next
    // argument is taken as it stands, even if it begins with dashes.
    auto value = [&]() -> Result<std::string> {
      if (i + 1 >= argc) return Error{std::string(flag) + " needs a value"};
      return std::string(argv[++i]);
    };
    // Everything without two leading dashes counts as a level name; whether such a level exists is
    // found out only when it is resolved.
    if (!flag.starts_with("--")) {
      args.levels.emplace_back(flag);
    } else if (flag == "--hint") {
      args.hint = true;
    } else if (flag == "--log") {
      args.log = true;
    } else if (flag == "--json") {
      args.json = true;
    } else if (flag == "--from-hint") {
      args.fromHint = true;
    } else if (flag == "--trials" || flag == "--tries" || flag == "--jobs") {
      Result<std::string> v = value();
      if (!v) return Error{v.ErrorMessage()};
      int n = 0;
      auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
      // Zero is refused because SimArgs uses 0 for "not given" in all three fields. A number too
      // large for int comes back as an error in ec, not as a wrapped value.
      if (ec != std::errc{} || end != v->data() + v->size() || n < 1 || n > 100000) {
        return Error{std::string(flag) + " needs a whole number from 1 to 100000, not " + *v};
      }
      (flag == "--trials" ? args.trials : flag == "--tries" ? args.tries : args.jobs) = n;
    } else if (flag == "--strokes" || flag == "--out" || flag == "--levels") {
      Result<std::string> v = value();
      if (!v) return Error{v.ErrorMessage()};
      if (flag == "--strokes") args.strokes = *v;
      if (flag == "--out") args.out = *v;
      if (flag == "--levels") args.levelsFolder = *v;
    } else if (flag == "--seconds" || flag == "--at") {
      Result<std::string> v = value();
      if (!v) return Error{v.ErrorMessage()};
      Result<double> s = Seconds(flag, *v);
      if (!s) return Error{s.ErrorMessage()};
      (flag == "--seconds" ? args.seconds : args.at) = *s;
      // Records that the flag was given, which the value alone cannot show: --seconds 20 equals
      // the default. --at needs no such mark.
      if (flag == "--seconds") args.secondsGiven = true;
    } else if (flag == "--seed") {
      Result<std::string> v = value();
      if (!v) return Error{v.ErrorMessage()};
      // The target is unsigned 64-bit, so "-1" is refused, and so is anything above
      // 18446744073709551615.
      auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), args.seed);
      if (ec != std::errc{} || end != v->data() + v->size()) return Error{"--seed needs a whole number, not " + *v};
    } else {
      return Error{"unknown flag " + std::string(flag)};
    }
  }
  if (Result<void> checked = CheckCommand(args); !checked) return Error{checked.ErrorMessage()};
  return args;
}

}  // namespace inkleap::sim
