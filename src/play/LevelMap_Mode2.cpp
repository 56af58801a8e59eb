#include "play/LevelMap_Mode2.h"

#include <exception>
#include <variant>

#include "objects/Block.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "play/GameUI.h"
#include "play/PlayServices_internal.h"
#include "ui/MessagePanel.h"
#include "play/DropMarker.h"
#include "theme/SceneTheme.h"

namespace inkleap {

void LevelMap_Mode2::Load(std::shared_ptr<const LevelFile> file) {
  LevelMap::Load(file);
  if (const auto* goal = std::get_if<Mode2Goal>(&tempMap->goal)) {
    totalMass = goal->totalMass;
    type = goal->type;
  }
}

void LevelMap_Mode2::OnBlockDetroyed(Block& block, float mass) {
  if (block.type != type) return;
  currentTotalMass = mass;
  play::PlaySfx(SFX::magical, DROP_VOLUME);
  Check();
}

void LevelMap_Mode2::Check() {
  SetRequirement();
  if (currentTotalMass >= static_cast<float>(totalMass) && !isWon) {
    isWon = true;
    CalculateMedal();
    Finish();
  }
}

void LevelMap_Mode2::OnClean() {
  currentTotalMass = 0.0f;
  isWon = false;
}

void LevelMap_Mode2::SetRequirement() {
  if (GameUI* ui = play::Hud()) ui->SetRequirement_Mode2(maxInk, currentTotalMass, totalMass, type, sliceLimit);
  // The collector lies under the screen: each attempt's content shows the way down to it.
  if (GameObject* copy = content.Get(); copy && !copy->Find("DropMarker")) AddDropMarker(*copy, DropColor());
  if (play::ReadPref(GetScene(), TUTORIAL_KEY) == 0) ShowTutorial();
}

Color LevelMap_Mode2::DropColor() const {
  // The colour of the blocks to drop; class None wears the level's theme.
  const SceneTheme* theme = SceneTheme::Instance;
  const Color none = theme ? theme->MaterialColor(themeId) : Color::White();
  return theme ? theme->ClassColor(static_cast<int>(type), none) : none;
}

void LevelMap_Mode2::ShowTutorial() {
  // The tutorial is optional: without a message box, or when preparing it fails, it is skipped
  // (and offered again on the next drop level).
  MessagePanel* panel = MessagePanel::Instance;
  if (!panel) return;
  try {
    // The colour of the blocks to drop; class None wears the level's theme.
    panel->Mode2Tut(totalMass, DropColor());
    panel->Active();
    play::WritePref(GetScene(), TUTORIAL_KEY, 1);
  } catch (const std::exception& e) {
    DebugLog(std::string("drop tutorial skipped: ") + e.what());
  }
}

}  // namespace inkleap
