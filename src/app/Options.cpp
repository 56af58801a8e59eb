/*
 * Reads the command line into an Options value and holds the text that --help prints. The words
 * are taken once from left to right, so a flag given twice keeps its last value. The first word
 * that is wrong ends the parsing with an error, and the options read up to there are dropped.
 * Nothing is opened or started here: flags such as --help and --version are only noted for the
 * caller to act on.
 */
#include "app/Options.h"

#include <charconv>
#include <string_view>

namespace inkleap {

// Written by hand beside the branches of ParseOptions, so a new flag needs a line here and a
// branch there.
std::string UsageText() {
  return "usage: inkleap [FLAG ...]\n"
         "  --headless            run without a window (frames of exactly 1/60 s)\n"
         "  --script FILE         drive the game with a scenario script (implies --headless)\n"
         "  --data-dir DIR        keep progress and other files in DIR instead of the user's data directory\n"
         "  --seed N              seed of every random choice (default 1)\n"
         "  --screenshots DIR     write screenshots into DIR\n"
         "  --level MODE/N        start in a level: normal/7, hardest/3, challenge/1\n"
         "  --levels DIR          play the level files in DIR (normal/001.json ...) instead of the shipped ones\n"
         "  --cloud-server URL    the game's server for sign-in and cloud saves (kept as the setting)\n"
         "  --network-clock URL   web server whose Date answers give the daily challenge's time (kept as the setting)\n"
         "  --renderer KIND       draw the window with the GPU (hardware) or our own rasterizer (software)\n"
         "  --edit [LEVEL|FILE]   open the level editor on a level (normal/7), a level file, or a new level\n"
         "  --gallery             show the developer gallery of icons, colours and effects\n"
         "  --dev                 authoring aids (hint recorder keys)\n"
         "  --notify-due          post the reminders that are due (while the game is closed) and exit\n"
         "  --version             print the game's version and exit\n"
         "  --help, -h            print this list and exit\n";
}

Result<LevelChoice> ParseLevelChoice(std::string_view text) {
  const size_t slash = text.find('/');
  // Without a slash the position is npos and this takes the whole text. "normal" alone thus looks
  // like a good mode, and only the npos test below refuses it.
  const std::string_view mode = text.substr(0, slash);
  if (slash == std::string_view::npos || (mode != "normal" && mode != "hardest" && mode != "challenge")) {
    return Error{"--level needs MODE/N with MODE normal, hardest or challenge, not " + std::string(text)};
  }
  // A slash at the very end leaves an empty number, which from_chars refuses.
  const std::string_view number = text.substr(slash + 1);
  int level = 0;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), level);
  // from_chars stops at the first character that is no digit, so the end has to be compared as
  // well: "7x" reads as 7 but stops before the x. A number too large for int comes back as an
  // error code, and 0 or -3 fail the last test. How many levels a mode has is not checked here.
  if (ec != std::errc{} || end != number.data() + number.size() || level < 1) {
    return Error{"--level needs a level number from 1, not " + std::string(text)};
  }
  return LevelChoice{std::string(mode), level};
}

Result<Options> ParseOptions(int argc, const char* const* argv) {
  Options options;
  // Starts at 1 because argv[0] is the program's name.
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    // Takes the word after the flag and moves i onto it, so the loop does not read the value as a
    // flag next. The word is taken as it stands, even when it begins with dashes.
    auto value = [&](std::string_view name) -> Result<std::string> {
      if (i + 1 >= argc) return Error{std::string(name) + " needs a value"};
      return std::string(argv[++i]);
    };
    if (flag == "--headless") {
      options.engine.headless = true;
    } else if (flag == "--dev") {
      options.engine.dev = true;
    } else if (flag == "--gallery") {
      options.gallery = true;
    } else if (flag == "--notify-due") {
      options.notifyDue = true;
    } else if (flag == "--help" || flag == "-h") {
      options.help = true;
    } else if (flag == "--version") {
      options.version = true;
    } else if (flag == "--script") {
      Result<std::string> v = value(flag);
      if (!v) return Error{v.ErrorMessage()};
      options.script = *v;
      // Setting this here makes --script enough by itself, in whatever order the flags come, since
      // no branch sets it back to false.
      options.engine.headless = true;
    } else if (flag == "--data-dir") {
      Result<std::string> v = value(flag);
      if (!v) return Error{v.ErrorMessage()};
      // An empty value would quietly mean the player's own data directory.
      if (v->empty()) return Error{"--data-dir needs a directory, not an empty text"};
      options.engine.dataDir = *v;
    } else if (flag == "--network-clock") {
      Result<std::string> v = value(flag);
      if (!v) return Error{v.ErrorMessage()};
      // Only the scheme is looked at; the rest of the address is taken as given.
      if (!v->starts_with("https://") && !v->starts_with("http://")) {
        return Error{"--network-clock needs an https:// address, not " + *v};
      }
      options.engine.networkClockUrl = *v;
    } else if (flag == "--screenshots") {
      Result<std::string> v = value(flag);
      if (!v) return Error{v.ErrorMessage()};
      options.engine.screenshotsDir = *v;
    } else if (flag == "--level") {
      Result<std::string> v = value(flag);
      if (!v) return Error{v.ErrorMessage()};
      Result<LevelChoice> choice = ParseLevelChoice(*v);
      if (!choice) return Error{choice.ErrorMessage()};
      options.level = *choice;
    } else if (flag == "--cloud-server") {
      Result<std::string> v = value(flag);
      if (!v) return Error{v.ErrorMessage()};
      options.engine.cloudServer = *v;
    } else if (flag == "--edit") {
      // The level is optional: a following word that is no flag names it.
      const bool named = i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--");
      // The option is set either way: an empty text asks for a new level, while an unset option
      // means no editor. In `--edit --dev` i stays on --edit, so --dev is read as a flag in the
      // next round.
      options.edit = named ? std::string(argv[++i]) : std::string();
    } else if (flag == "--levels") {
      Result<std::string> v = value(flag);
      if (!v) return Error{v.ErrorMessage()};
      options.levels = *v;
    } else if (flag == "--renderer") {
      Result<std::string> v = value(flag);
      if (!v) return Error{v.ErrorMessage()};
      if (*v == "hardware") options.engine.renderer = RendererChoice::hardware;
      else if (*v == "software") options.engine.renderer = RendererChoice::software;
      else return Error{"--renderer needs hardware or software, not " + *v};
    } else if (flag == "--seed") {
      Result<std::string> v = value(flag);
      if (!v) return Error{v.ErrorMessage()};
      uint64_t seed = 0;
      auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
      // An unsigned target makes from_chars refuse "-1", and the end test refuses "12abc". An
      // empty text or a number past 64 bits comes back as an error code.
      if (ec != std::errc{} || end != v->data() + v->size()) return Error{"--seed needs a whole number, not " + *v};
      options.engine.seed = seed;
    } else {
      // Words without dashes end up here too, since the game takes no bare arguments.
      return Error{"unknown flag " + std::string(flag)};
    }
  }
  return options;
}

}  // namespace inkleap
