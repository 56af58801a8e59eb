/*
 * Lets level objects reach the theme, sound, effects and progress through singletons that may be
 * absent. Each function tests the instance it needs and falls back to a neutral colour, an empty
 * name, normal mode, chapter 0 or doing nothing.
 */
#include "objects/ObjectServices_internal.h"

#include "play/GameController.h"
#include "progress/PrefInfo.h"
#include "progress/Catalogue.h"
#include "sound/SoundManager.h"
#include "theme/SceneTheme.h"

namespace inkleap {

// Class None returns the caller's colour even without a theme. For other classes that colour is
// handed to the theme, but with no theme the result is NO_THEME_COLOR instead.
Color ClassColorOf(BlockType type, Color none) {
  if (type == BlockType::None) return none;
  return SceneTheme::Instance ? SceneTheme::Instance->ClassColor(static_cast<int>(type), none) : NO_THEME_COLOR;
}

Color ThemeMaterialColorOf(int index) {
  return SceneTheme::Instance ? SceneTheme::Instance->MaterialColor(index) : NO_THEME_COLOR;
}

std::string ClassGlyphOf(BlockType type) {
  return SceneTheme::Instance ? SceneTheme::Instance->ClassGlyph(static_cast<int>(type)) : std::string{};
}

GameMode PlayedMode() {
  return GameController::Instance ? GameController::Instance->selectedLevelData.mode : GameMode::normal;
}

int PlayedChapterIndex() {
  // The level-play controller exists only in a scene whose app root bound the progress store.
  if (!GameController::Instance) return 0;
  // The mode picks both which selected level is read and how the catalogue maps it to a chapter.
  const GameMode mode = PlayedMode();
  return Catalogue::Game().ChapterIndex(PrefInfo::GetSelectedLevel(mode), mode);
}

Color PlayedThemeColor() {
  return SceneTheme::Instance ? SceneTheme::Instance->ChapterColor(PlayedChapterIndex(), PlayedMode())
                               : NO_THEME_COLOR;
}

void PlaySfx(SFX name, float volume) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(name, volume);
}

void PlayEffect(EffectType type, Vec2 position, std::optional<Color> color) {
  if (!EffectManager::Instance) return;
  // The manager may have no effect to give, in which case the request is dropped.
  EffectAbstract* effect = EffectManager::Instance->GetEffect(type);
  if (!effect) return;
  if (color) {
    effect->Active(position, *color);
  } else {
    effect->Active(position);
  }
}

}  // namespace inkleap
