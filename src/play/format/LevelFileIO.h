#pragma once
// Reading, checking and writing level files. A bad file yields one message naming the file, the
// JSON path of the fault (`content.stars[2].position`) and what is wrong; the format is in
// docs/level-format.md.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "play/format/LevelFile.h"

namespace inkleap {

// Checks that depend on where a level is used.
struct LevelRules {
  bool requireHints = false;  // catalogue levels must ship solution lines
};

// Reads, parses and checks the level file at `file`.
Result<LevelFile> LoadLevelFile(const std::filesystem::path& file, const LevelRules& rules = {});

// Parses and checks the JSON text of a level; `fileName` only names the file in messages.
Result<LevelFile> ParseLevelFile(std::string_view json, std::string_view fileName, const LevelRules& rules = {});

// Parses the JSON text of a level and checks its fields, types and names, but not its content
// (shapes, ranges, bounds, references): what the level editor opens, to show those faults on the
// objects they concern.
Result<LevelFile> ParseLevelFileUnchecked(std::string_view json, std::string_view fileName);

// Checks a level built in code (shapes, ranges, field bounds, references) as the loader would.
Result<void> ValidateLevelFile(const LevelFile& level, std::string_view fileName, const LevelRules& rules = {});

// The level as pretty JSON text in the current schema, keys in a fixed order; parsing it gives the
// level back unchanged.
std::string SerializeLevelFile(const LevelFile& level);

}  // namespace inkleap
