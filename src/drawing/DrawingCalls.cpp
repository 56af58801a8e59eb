#include "drawing/DrawingCalls_internal.h"

#include "play/GameController.h"
#include "play/GameUI.h"
#include "play/LevelMap.h"
#include "play/PlayCues.h"
#include "theme/SceneTheme.h"

namespace inkleap::drawing {

namespace {

// The theme material of the level being played and its mode (chapter 0 of normal mode without one).
struct PlayedTheme {
  int themeId = 0;
  GameMode mode = GameMode::normal;
};

PlayedTheme CurrentTheme() {
  PlayedTheme theme;
  if (const GameController* controller = GameController::Instance) {
    theme.mode = controller->selectedLevelData.mode;
    if (const LevelMap* map = controller->CurrentLevelMap()) theme.themeId = map->themeId;
  }
  return theme;
}

}  // namespace

bool InputAllowed() {
  const GameController* controller = GameController::Instance;
  return !controller || !controller->ui || controller->ui->canPress;
}

void CueOutsideArea(Vec2 screenPixels) {
  if (PlayCues* cues = PlayCues::Instance) cues->OutsideArea(screenPixels);
}

void ReportInk(float currentInk) {
  if (GameController* controller = GameController::Instance) controller->SetInk(currentInk);
}

Color AreaColor(BlockType type) {
  const SceneTheme* scene = SceneTheme::Instance;
  if (!scene || scene->colors.materials.empty()) return DEFAULT_INK;
  if (type == BlockType::None) {
    const PlayedTheme theme = CurrentTheme();
    return scene->ChapterColor(theme.themeId, theme.mode);
  }
  return scene->ClassColor(static_cast<int>(type), DEFAULT_INK);
}

std::string AreaGlyph(BlockType type) {
  const SceneTheme* scene = SceneTheme::Instance;
  if (!scene) return {};
  // A level's theme id is already its theme material's index (its chapter, or the mode's own theme).
  return scene->ClassGlyph(type == BlockType::None ? CurrentTheme().themeId + 1 : static_cast<int>(type));
}

}  // namespace inkleap::drawing
