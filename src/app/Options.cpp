#include "app/Options.h"

#include <charconv>
#include <string_view>

namespace inkleap {

std::string UsageText() {
  return "usage: inkleap [--headless] [--script FILE] [--data-dir DIR] [--seed N] [--screenshots DIR]\n"
         "               [--gallery] [--dev]\n"
         "  --headless         run without a window (frames of exactly 1/60 s)\n"
         "  --script FILE      drive the game with a scenario script (implies --headless)\n"
         "  --data-dir DIR     keep progress and logs in DIR instead of the user's data directory\n"
         "  --seed N           seed of every random choice (default 1)\n"
         "  --screenshots DIR  write screenshots into DIR\n"
         "  --gallery          show the developer gallery of icons, colours and effects\n"
         "  --dev              authoring aids (hint recorder keys)\n";
}

Result<Options> ParseOptions(int argc, const char* const* argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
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
    } else if (flag == "--help" || flag == "-h") {
      options.help = true;
    } else if (flag == "--script") {
      Result<std::string> v = value(flag);
      if (!v) return Error{v.ErrorMessage()};
      options.script = *v;
      options.engine.headless = true;
    } else if (flag == "--data-dir") {
      Result<std::string> v = value(flag);
      if (!v) return Error{v.ErrorMessage()};
      options.engine.dataDir = *v;
    } else if (flag == "--screenshots") {
      Result<std::string> v = value(flag);
      if (!v) return Error{v.ErrorMessage()};
      options.engine.screenshotsDir = *v;
    } else if (flag == "--seed") {
      Result<std::string> v = value(flag);
      if (!v) return Error{v.ErrorMessage()};
      uint64_t seed = 0;
      auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
      if (ec != std::errc{} || end != v->data() + v->size()) return Error{"--seed needs a whole number, not " + *v};
      options.engine.seed = seed;
    } else {
      return Error{"unknown option " + std::string(flag)};
    }
  }
  return options;
}

}  // namespace inkleap
