// The level's own settings as properties: its idea, goal, ink budget, flags, height and theme.

#include <algorithm>
#include <cstdio>

#include "editor/FieldRows_internal.h"
#include "editor/FieldTable.h"

namespace inkleap {

namespace {

// The texts offered for goal.mode. They match the numbers 1 to 4 that its setter accepts, so the
// two must change together.
constexpr std::string_view MODES[] = {"1", "2", "3", "4"};

// The goal of `mode` with targets the level can meet as it stands.
LevelGoal GoalOfMode(const LevelFile& level, int mode) {
  // The counts are taken at the moment of the switch, and a target starts at 1 even where the
  // count is 0: a level with 5 stars and no star boxes gets 5 in mode 1 and 1 in mode 3.
  const int stars = static_cast<int>(level.content.stars.size());
  const int boxes = static_cast<int>(level.content.starBoxes.size());
  switch (mode) {
    case 1: return Mode1Goal{std::max(1, stars)};
    case 2: return Mode2Goal{};
    case 3: return Mode3Goal{std::max(1, boxes)};
    // The stars are held to the same 1 to MAX_MEDALS range as the goal.totalStar row of this mode.
    // The default branch also takes numbers outside 1 to 4, so the caller checks the range first.
    default: return Mode4Goal{1, std::clamp(stars, 1, MAX_MEDALS)};
  }
}

// Appends a row and returns a reference into `rows`, so that the caller can fill in limits or
// choices. The next Add may reallocate the vector and leave that reference dangling, so finish
// with one row before adding another.
FieldSpec& Add(std::vector<FieldSpec>& rows, std::string key, FieldKind kind, std::function<std::string(const LevelFile&)> get,
               std::function<Result<void>(LevelFile&, std::string_view)> set) {
  FieldSpec& row = rows.emplace_back();
  row.key = std::move(key);
  row.kind = kind;
  row.get = std::move(get);
  row.set = std::move(set);
  return row;
}

// A whole-number target of the goal of type `Goal`.
template <class Goal>
void Target(std::vector<FieldSpec>& rows, std::string key, int Goal::*member, int low, int high) {
  // Both closures read the goal as `Goal` with std::get, which throws if the level holds another
  // goal type by then. After goal.mode changes, the list of rows has to be built again.
  FieldSpec& row = Add(
      rows, std::move(key), FieldKind::Integer,
      [member](const LevelFile& l) { return std::to_string(std::get<Goal>(l.goal).*member); },
      [member](LevelFile& l, std::string_view text) -> Result<void> {
        const std::optional<int> v = ParseInt(text);
        if (!v) return Error{"not a whole number: " + std::string(text)};
        std::get<Goal>(l.goal).*member = *v;
        return {};
      });
  row.low = low;
  row.high = high;
  row.step = 1;
}

// The flag is written only once the text has parsed, so a failed edit leaves the old value in
// place.
Result<void> SetFlag(bool& flag, std::string_view text) {
  const std::optional<bool> v = ParseBool(text);
  if (!v) return Error{"not true or false: " + std::string(text)};
  flag = *v;
  return {};
}

// Writes a colour as #RRGGBB and leaves out alpha. Adding 0.5 before the cast rounds instead of
// cutting off: a channel of 0.5 gives 127.5 + 0.5 = 128, written as 80.
std::string HexText(Color c) {
  const auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  // Seven characters and the closing zero fill this exactly; the clamp above keeps each channel to
  // two digits.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

}  // namespace

// Builds the rows for the level as it stands: which goal rows appear depends on the goal type it
// holds now. The closures do not keep `level`; they work on the level passed to them.
std::vector<FieldSpec> LevelFields(const LevelFile& level) {
  std::vector<FieldSpec> rows;
  Add(rows, "description", FieldKind::Text, [](const LevelFile& l) { return l.description; },
      [](LevelFile& l, std::string_view text) -> Result<void> {
        l.description = std::string(text);
        return {};
      });
  FieldSpec& mode = Add(
      rows, "goal.mode", FieldKind::Enum, [](const LevelFile& l) { return std::to_string(GoalModeNumber(l.goal)); },
      [](LevelFile& l, std::string_view text) -> Result<void> {
        const std::optional<int> m = ParseInt(text);
        if (!m || *m < 1 || *m > 4) return Error{"the goal mode is 1 to 4, not " + std::string(text)};
        // Choosing the mode already set keeps the goal and its targets. Only a real change
        // replaces them with the starting values of GoalOfMode.
        if (*m != GoalModeNumber(l.goal)) l.goal = GoalOfMode(l, *m);
        return {};
      });
  mode.choices = MODES;
  // These counts cap the target rows. With 4 stars goal.totalStar runs from 1 to 4; with none,
  // std::max makes it 1 to 1 rather than an empty range. The limits are fixed when the rows are
  // built, so they go stale once stars or boxes are added or removed.
  const int stars = static_cast<int>(level.content.stars.size());
  const int boxes = static_cast<int>(level.content.starBoxes.size());
  if (std::holds_alternative<Mode1Goal>(level.goal)) {
    Target<Mode1Goal>(rows, "goal.totalStar", &Mode1Goal::totalStar, 1, std::max(1, stars));
  } else if (std::holds_alternative<Mode2Goal>(level.goal)) {
    Target<Mode2Goal>(rows, "goal.totalMass", &Mode2Goal::totalMass, 1, 100);
    FieldSpec& type = Add(
        rows, "goal.type", FieldKind::Enum, [](const LevelFile& l) { return std::string(EnumName(std::get<Mode2Goal>(l.goal).type)); },
        [](LevelFile& l, std::string_view text) -> Result<void> {
          const std::optional<BlockType> v = EnumFromName<BlockType>(text);
          if (!v) return Error{"not a BlockType: " + std::string(text)};
          std::get<Mode2Goal>(l.goal).type = *v;
          return {};
        });
    type.choices = EnumNames<BlockType>();
  } else if (std::holds_alternative<Mode3Goal>(level.goal)) {
    Target<Mode3Goal>(rows, "goal.totalStarBox", &Mode3Goal::totalStarBox, 1, std::max(1, boxes));
  } else {
    // This branch takes whatever goal is left and reads it as Mode4Goal, so a further goal type
    // would need a branch of its own above.
    Target<Mode4Goal>(rows, "goal.totalStarBox", &Mode4Goal::totalStarBox, 1, std::max(1, boxes));
    Target<Mode4Goal>(rows, "goal.totalStar", &Mode4Goal::totalStar, 1, MAX_MEDALS);
  }
  FieldSpec& ink = Add(
      rows, "maxInk", FieldKind::Integer, [](const LevelFile& l) { return std::to_string(l.maxInk); },
      [](LevelFile& l, std::string_view text) -> Result<void> {
        const std::optional<int> v = ParseInt(text);
        if (!v) return Error{"not a whole number: " + std::string(text)};
        l.maxInk = *v;
        return {};
      });
  ink.low = 1;
  ink.high = MAX_INK_LIMIT;
  ink.step = 1;
  Add(rows, "isTutorial", FieldKind::Bool, [](const LevelFile& l) { return std::string(l.isTutorial ? "true" : "false"); },
      [](LevelFile& l, std::string_view text) { return SetFlag(l.isTutorial, text); });
  Add(rows, "sliceLimit", FieldKind::Bool, [](const LevelFile& l) { return std::string(l.sliceLimit ? "true" : "false"); },
      [](LevelFile& l, std::string_view text) { return SetFlag(l.sliceLimit, text); });
  FieldSpec& height = Add(
      rows, "levelHeight", FieldKind::Number,
      [](const LevelFile& l) { return l.levelHeight ? NumberText(*l.levelHeight) : std::string(); },
      [](LevelFile& l, std::string_view text) -> Result<void> {
        // Empty text clears the height, and the getter writes a cleared height as empty text, so
        // the two agree. An empty string must be caught here, before it is parsed as a number.
        if (text.empty()) {
          l.levelHeight.reset();
          return {};
        }
        const std::optional<float> v = ParseFloat(text);
        if (!v) return Error{"not a number: " + std::string(text)};
        l.levelHeight = *v;
        return {};
      });
  height.low = 0;
  height.high = MAX_LEVEL_HEIGHT;
  height.lowOpen = true;
  // Goes with the setter above, which takes empty text as a way to clear the value.
  height.optional = true;
  height.step = 1;
  FieldSpec& theme = Add(
      rows, "theme.themeId", FieldKind::Integer,
      [](const LevelFile& l) { return l.theme.themeId ? std::to_string(*l.theme.themeId) : std::string(); },
      [](LevelFile& l, std::string_view text) -> Result<void> {
        if (text.empty()) {
          l.theme.themeId.reset();
          return {};
        }
        const std::optional<int> v = ParseInt(text);
        if (!v) return Error{"not a whole number: " + std::string(text)};
        l.theme.themeId = *v;
        return {};
      });
  theme.low = 0;
  // Ids count from 0, so with 5 themes the highest would be 4.
  theme.high = THEME_COUNT - 1;
  theme.optional = true;
  theme.step = 1;
  FieldSpec& background = Add(
      rows, "theme.background", FieldKind::Text,
      [](const LevelFile& l) { return l.theme.background ? HexText(*l.theme.background) : std::string(); },
      [](LevelFile& l, std::string_view text) -> Result<void> {
        if (text.empty()) {
          l.theme.background.reset();
          return {};
        }
        // Seven characters is the length of #RRGGBB, the form HexText writes. Text of another
        // length is refused before Color::FromHex is called, whatever other forms that might
        // accept.
        const std::optional<Color> c = text.size() == 7 ? Color::FromHex(text) : std::nullopt;
        if (!c) return Error{"a background is #RRGGBB, not " + std::string(text)};
        l.theme.background = *c;
        return {};
      });
  background.optional = true;
  return rows;
}

}  // namespace inkleap
