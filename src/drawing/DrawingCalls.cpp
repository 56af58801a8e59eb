#include "drawing/DrawingCalls_internal.h"

#include "play/GameController.h"
#include "play/GameUI.h"
#include "play/LevelMap.h"
#include "scene/Controller.h"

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

void ReportInk(float currentInk) {
  if (GameController* controller = GameController::Instance) controller->SetInk(currentInk);
}

Color AreaColor(BlockType type) {
  const Controller* root = Controller::Instance;
  if (!root || root->themeMaterials.empty()) return DEFAULT_INK;
  if (type == BlockType::None) {
    const PlayedTheme theme = CurrentTheme();
    return root->GetThemeColor(theme.themeId, theme.mode);
  }
  return root->GetThemeColor(static_cast<int>(type) - 1, GameMode::normal);
}

std::string AreaGlyph(BlockType type) {
  const Controller* root = Controller::Instance;
  if (!root) return {};
  // A level's theme id is already its theme material's index (its chapter, or the mode's own theme).
  const int index = type == BlockType::None ? CurrentTheme().themeId : static_cast<int>(type) - 1;
  if (index < 0 || index >= static_cast<int>(root->themeMaterials.size())) return {};
  return root->themeMaterials[static_cast<size_t>(index)].glyph;
}

}  // namespace inkleap::drawing
