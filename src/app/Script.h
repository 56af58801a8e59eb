#pragma once
// A scenario script for the headless driver: one command a line, `#` starts a comment,
// arguments separated by spaces, "double quotes" around an argument with spaces.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace inkleap {

struct ScriptCommand {
  int line = 0;                    // 1-based line in the script
  std::string verb;                // "wait", "tap", "dump" ...
  std::vector<std::string> args;   // the rest, unquoted
};

// Splits one line into words (quotes removed, \" and \\ unescaped); an unclosed quote is an error.
Result<std::vector<std::string>> SplitScriptLine(std::string_view line);

// Reads a script: every non-empty line becomes a command. Errors name the line.
Result<std::vector<ScriptCommand>> ParseScript(std::string_view text);
Result<std::vector<ScriptCommand>> LoadScript(const std::filesystem::path& file);

}  // namespace inkleap
