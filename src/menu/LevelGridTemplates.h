#pragma once
// The level grid's templates: the face of a normal, hardest, themed and daily button, a chapter
// header and a hardest chapter's lock. Each builds one fresh object under a holder, in the menu's
// units (the grid is 170 units wide; buttons 60 apart).

#include "platform/core/Scene.h"
#include "play/GameUIKit.h"

namespace inkleap {

// Where a grid's row sits: the middle of the normal grid's rows, in the holder's frame.
inline constexpr float GRID_MIDDLE_X = 85.6f;
// A header's card: its height and how far its middle sits above the header's place.
inline constexpr float HEADER_HEIGHT = 64.0f;
inline constexpr float HEADER_RAISE = 18.0f;
// The width every header and lock spans (the normal grid's four buttons and their edges).
inline constexpr float GRID_SPAN = 234.0f;

// Button templates; each object carries its LevelButton kind and a Button whose tap calls Select.
ObjectTemplate NormalButtonTemplate(const HudPalette& palette);
ObjectTemplate HardestButtonTemplate(const HudPalette& palette);
ObjectTemplate ThemedButtonTemplate(const HudPalette& palette);
// A day of the daily challenge (DailyChallengeLevelButton): "day N" and its medals on the left,
// "completed", "READY" or the countdown on the right, the players counter in the corner.
ObjectTemplate DailyButtonTemplate(const HudPalette& palette);
// A chapter header (ChapterInfo) and a hardest chapter's lock (ChapterLockPanel).
ObjectTemplate ChapterHeaderTemplate(const HudPalette& palette);
ObjectTemplate ChapterLockTemplate(const HudPalette& palette);

}  // namespace inkleap
