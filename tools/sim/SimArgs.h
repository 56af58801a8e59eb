#pragma once
// The simulator's command line: a command, its levels and its flags.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace inkleap::sim {

struct SimArgs {
  std::string command;                           // list, play, verify, sturdy, render, bench, solve, grade, …
  std::vector<std::string> levels;               // "normal/7", "hardest/3", "challenge/1" or a path
  std::optional<std::filesystem::path> strokes;  // --strokes FILE (play)
  bool hint = false;                             // --hint: draw the level's hint lines
  double seconds = 20.0;                         // --seconds S: longest play after the level opens
  bool secondsGiven = false;                     //   (solve, grade: the search's wall-clock bound per level)
  int trials = 0;                                // --trials N: solve's budget (0: the command's default)
  int tries = 0;                                 // --tries N: grade's unthinking strokes (0: default)
  int jobs = 0;                                  // --jobs N: processes at once (0: INKLEAP_JOBS or half the cores)
  bool json = false;                             // --json: grade prints one JSON object per level
  bool fromHint = false;                         // --from-hint: solve also refines the hint lines
  std::optional<std::filesystem::path> out;      // --out FILE.png (render), FILE.json (solve's strokes)
  double at = 2.0;                               // --at S: when render takes its picture
  uint64_t seed = 1;                             // --seed N
  std::optional<std::filesystem::path> levelsFolder;  // --levels DIR instead of assets/levels
  bool log = false;                              // --log: show the game's debug log
};

// Parses argv and checks what each command needs; an error says what is wrong.
Result<SimArgs> ParseSimArgs(int argc, const char* const* argv);

// The usage text.
std::string SimUsage();

}  // namespace inkleap::sim
