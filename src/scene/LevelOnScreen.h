#pragma once
// What drivers and tools read of the level being played: its state for `dump level` and the
// simulator, whether it takes strokes yet, and its hint lines as world points to draw.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "progress/GameTypes.h"

namespace inkleap {

class Scene;

// The state of the level on screen.
struct LevelReport {
  GameMode mode = GameMode::normal;
  int level = 0;
  float ink = 0.0f;  // ink left, units of stroke length
  int maxInk = 0;    // the level's budget
  bool won = false;
  int medals = 0;    // medals of the win (0 before it)
  int strokes = 0;   // finished strokes of this attempt
};

// The level being played, or nothing while none is on screen (the menu, or between attempts).
std::optional<LevelReport> CurrentLevelReport();
// `dump level`'s line: {"mode","level","ink","maxInk","won","medals","strokes"}, or null.
std::string LevelReportJson(const std::optional<LevelReport>& report);
// The mode's word in level names and dumps ("normal", "hardest", "challenge", ...).
std::string_view ModeWord(GameMode mode);

// The level on screen takes strokes now: slid in, its start pause over, the HUD's input open.
bool LevelTakesStrokes(const Scene& scene);
// The message box is shown (over a level it holds the HUD's input until closed).
bool MessageBoxShown();

// The hint lines of the level on screen in drawing order (by number), as world points; empty
// without a level.
std::vector<std::vector<Vec2>> CurrentHintLines();

}  // namespace inkleap
