#pragma once
// The game's command line.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "platform/runtime/EngineConfig.h"

namespace inkleap {

// A level named on the command line: "normal/7" is {"normal", 7}.
struct LevelChoice {
  std::string mode;  // "normal", "hardest" or "challenge"
  int level = 1;     // from 1
};

struct Options {
  EngineConfig engine;
  std::optional<std::filesystem::path> script;  // --script FILE (headless driver)
  std::optional<LevelChoice> level;             // --level MODE/N: the level start-up enters
  std::optional<std::filesystem::path> levels;  // --levels DIR: level files instead of the shipped ones
  std::optional<std::string> edit;              // --edit [LEVEL|FILE]: the level editor ("" a new level)
  bool gallery = false;                         // --gallery
  bool notifyDue = false;                       // --notify-due: post the due notifications and exit
  bool help = false;
  bool version = false;                         // --version: print the version and exit
};

// Parses "MODE/N" (mode normal, hardest or challenge; N a whole number from 1).
Result<LevelChoice> ParseLevelChoice(std::string_view text);

// Parses argv; an unknown flag or a missing value is an error naming it.
Result<Options> ParseOptions(int argc, const char* const* argv);

// The usage text printed by --help: one line per flag.
std::string UsageText();

}  // namespace inkleap
