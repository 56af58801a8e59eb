#pragma once
// One level as its file describes it: goal mode and targets, ink budget, flags and the pristine
// content in the level map's holders. Plain, immutable-once-loaded data; docs/level-format.md
// documents the JSON form.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "play/format/LevelEnums.h"
#include "play/format/LevelObjects.h"

namespace inkleap {

// The version of the JSON layout this build reads and writes.
inline constexpr int LEVEL_SCHEMA_VERSION = 1;

// Mode 1: collect `totalStar` stars.
struct Mode1Goal {
  int totalStar = 1;
  bool operator==(const Mode1Goal&) const = default;
};
// Mode 2: drop `totalMass` percent of the mass of colour class `type`'s blocks into the collector.
struct Mode2Goal {
  int totalMass = 100;
  BlockType type = BlockType::None;
  bool operator==(const Mode2Goal&) const = default;
};
// Mode 3: pop all `totalStarBox` star boxes.
struct Mode3Goal {
  int totalStarBox = 1;
  bool operator==(const Mode3Goal&) const = default;
};
// Mode 4: collect up to `totalStar` stars, then pop a star box; the medals are the stars collected.
struct Mode4Goal {
  int totalStarBox = 1;
  int totalStar = 3;
  bool operator==(const Mode4Goal&) const = default;
};
using LevelGoal = std::variant<Mode1Goal, Mode2Goal, Mode3Goal, Mode4Goal>;

// The goal's mode number, 1 to 4.
inline int GoalModeNumber(const LevelGoal& goal) { return static_cast<int>(goal.index()) + 1; }

// Theme choices a level may make instead of those of its mode and chapter.
struct LevelTheme {
  std::optional<int> themeId;       // theme material index for the level's `None` colour class
  std::optional<Color> background;  // background colour (opaque)
  bool operator==(const LevelTheme&) const = default;
};

// The scene names of the level map's holders, for whoever builds the content's objects.
inline constexpr std::string_view BLOCK_HOLDER = "Slice-able Objects";
inline constexpr std::string_view STATIC_HOLDER = "Static";
inline constexpr std::string_view STAR_HOLDER = "StarHolder";
inline constexpr std::string_view STAR_BOX_HOLDER = "StarBox";
inline constexpr std::string_view GOAL_HOLDER = "Goal";
inline constexpr std::string_view HINT_HOLDER = "Hint";

// The pristine content, holder by holder; each list keeps its file (child) order.
struct LevelContent {
  std::vector<DrawAreaDef> drawAreas;     // draw areas (loose children of the content)
  std::vector<GroundDef> scenery;         // "Static": ground pieces
  std::vector<BlockDef> blocks;           // "Slice-able Objects": level blocks
  std::vector<StarHolderEntry> stars;     // "StarHolder": stars and ghosts
  std::vector<StarBoxDef> starBoxes;      // "StarBox"
  std::vector<DeliverZoneDef> goals;      // "Goal": delivery zones
  std::vector<HintLineDef> hints;         // "Hint": solution lines, numbered from 1
  std::vector<LevelObjectDef> objects;    // everything else: dead zones, coins, ...
  std::optional<CollectorDef> collector;  // the catch area, when the level has one

  bool operator==(const LevelContent&) const = default;
};

// One level file.
struct LevelFile {
  std::string description;  // the level's one idea, for authors; never shown
  LevelGoal goal = Mode1Goal{};
  int maxInk = 20;                   // ink budget, world units of stroke length
  bool isTutorial = false;           // shows its hint by itself; registered as a tutorial level
  bool sliceLimit = false;           // shown by the HUD's requirement display
  std::optional<float> levelHeight;  // units the level reaches above the standard field (tall levels)
  LevelTheme theme;
  LevelContent content;

  bool operator==(const LevelFile&) const = default;
};

}  // namespace inkleap
