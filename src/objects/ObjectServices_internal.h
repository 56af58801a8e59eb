#pragma once
// What the level objects ask of the rest of the game, each call safe while the manager it needs is
// missing (a test scene, a tool): class colours and glyphs from the app root, the chapter of the
// level being played, sounds and pooled effects.

#include <optional>
#include <string>

#include "effects/EffectManager.h"
#include "platform/core/Math.h"
#include "play/format/LevelEnums.h"
#include "progress/GameTypes.h"
#include "sound/SFX.h"

namespace inkleap {

// Colour shown for theme entries while the scene has no app root.
inline constexpr Color NO_THEME_COLOR = Color::FromRgb(0x9AA0AE);

// The colour of class `type`: theme material type - 1, or `none` for class None.
Color ClassColorOf(BlockType type, Color none);
// Theme material `index`'s colour (the raw list entry).
Color ThemeMaterialColorOf(int index);
// The class glyph icon of `type`; empty for class None (the theme colour needs none) or without an app root.
std::string ClassGlyphOf(BlockType type);

// The mode of the level being played (normal without a level-play controller).
GameMode PlayedMode();
// The chapter of the level being played: from the mode's selected level and its levels per chapter;
// 0 without a level-play controller or for a mode without chapters.
int PlayedChapterIndex();
// The theme colour of the level being played, from its chapter and mode.
Color PlayedThemeColor();

// Plays a sound through the scene's sound manager, when there is one.
void PlaySfx(SFX name, float volume);
// Plays an idle pooled effect at `position`, tinted when a colour is given; nothing without a pool.
void PlayEffect(EffectType type, Vec2 position, std::optional<Color> color = std::nullopt);

}  // namespace inkleap
