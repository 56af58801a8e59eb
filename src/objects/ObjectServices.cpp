/*
 * Answers each question by reading the Instance pointer of a manager at call time and gives a
 * neutral result when that pointer is null. No result is cached, so the same call can answer
 * differently once a manager appears. The played theme colour chains the lookups: mode, selected
 * level of that mode, chapter, then colour.
 */
#include "objects/ObjectServices_internal.h"

#include "play/GameController.h"
#include "progress/PrefInfo.h"
#include "scene/Controller.h"
#include "sound/SoundManager.h"

namespace inkleap {

Color ClassColorOf(BlockType type, Color none) {
  if (type == BlockType::None) return none;
  return Controller::Instance ? Controller::Instance->ClassColor(static_cast<int>(type), none) : NO_THEME_COLOR;
}

Color ThemeMaterialColorOf(int index) {
  return Controller::Instance ? Controller::Instance->ThemeMaterialColor(index) : NO_THEME_COLOR;
}

std::string ClassGlyphOf(BlockType type) {
  // Type value 1 reads palette entry 0 and value 3 entry 2; value 0 gives -1, which returns an
  // empty name.
  const int index = static_cast<int>(type) - 1;
  if (index < 0 || !Controller::Instance) return {};
  const std::vector<PaletteEntry>& materials = Controller::Instance->themeMaterials;
  // A palette shorter than the class number yields an empty name instead of a read past its end.
  return index < static_cast<int>(materials.size()) ? materials[static_cast<size_t>(index)].glyph : std::string{};
}

GameMode PlayedMode() {
  return GameController::Instance ? GameController::Instance->selectedLevelData.mode : GameMode::normal;
}

int PlayedChapterIndex() {
  // The level-play controller exists only in a scene whose app root bound the progress store.
  if (!GameController::Instance) return 0;
  const GameMode mode = PlayedMode();
  return Controller::ChapterOf(PrefInfo::GetSelectedLevel(mode), mode);
}

Color PlayedThemeColor() {
  return Controller::Instance ? Controller::Instance->GetThemeColor(PlayedChapterIndex(), PlayedMode())
                              : NO_THEME_COLOR;
}

void PlaySfx(SFX name, float volume) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(name, volume);
}

void PlayEffect(EffectType type, Vec2 position, std::optional<Color> color) {
  if (!EffectManager::Instance) return;
  EffectAbstract* effect = EffectManager::Instance->GetEffect(type);
  if (!effect) return;
  if (color) {
    effect->Active(position, *color);
  } else {
    effect->Active(position);
  }
}

}  // namespace inkleap
