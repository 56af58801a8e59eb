#pragma once
// The game's command line.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Result.h"
#include "platform/runtime/EngineConfig.h"

namespace inkleap {

struct Options {
  EngineConfig engine;
  std::optional<std::filesystem::path> script;  // --script FILE (headless driver)
  bool gallery = false;                         // --gallery
  bool help = false;
};

// Parses argv; an unknown flag or a missing value is an error naming it.
Result<Options> ParseOptions(int argc, const char* const* argv);

// The usage text printed by --help and after a bad flag.
std::string UsageText();

}  // namespace inkleap
