/*
 * Shows one day of the grid as finished, next or locked, and decides what a tap on it does. SetUp
 * picks the look, but for the next day it leaves the time and state panels to RefreshTimer, whose
 * countdown also sets canPlay. Select reads both to open the day, show the wait message or do
 * nothing.
 */
#include "retention/DailyChallengeLevelButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/PrefInfo.h"
#include "retention/DailyChallengeManager.h"
#include "scene/Controller.h"
#include "ui/MessagePanel.h"

namespace inkleap {

namespace {

void SetShown(const Handle<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void DailyChallengeLevelButton::SetUp(const LevelData& data, IOnButtonSelected* listener, Color color,
                                      GameMode buttonMode) {
  if (!ReadState(data, listener, buttonMode)) return;
  const bool finished = isUnlocked;
  const bool next = isLatest;
  Image* face = panel.Get();
  Image* cornerImage = corner.Get();
  if (finished) {
    if (face) {
      face->SetColor(color);
      if (!(face->GetSprite() == finishedSprite)) face->SetSprite(finishedSprite);
    }
    if (cornerImage) cornerImage->SetColor(color);
    SetShown(timePanel, false);
    if (Text* status = statusText.Get()) status->SetText(std::string(COMPLETED_TEXT));
    SetShown(statePanel, true);
    canPlay = true;
    SetShown(starBackHolder, true);
    // With totalStar 2, stars 0 and 1 show and star 2 is hidden.
    for (int i = 0; i < 3; ++i) SetShown(stars[static_cast<size_t>(i)], i < totalStar);
  } else {
    if (face && !(face->GetSprite() == defaultSprite)) face->SetSprite(defaultSprite);
    const Color tint = next ? color : LOCKED_GREY;
    if (face) face->SetColor(tint);
    if (cornerImage) cornerImage->SetColor(tint);
    SetShown(starBackHolder, false);
    for (const Handle<GameObject>& star : stars) SetShown(star, false);
    // The next day skips this: its panels and canPlay stay as they are until RefreshTimer is
    // called.
    if (!next) {
      SetShown(timePanel, false);
      SetShown(statePanel, false);
      canPlay = false;
    }
  }
  isInit = true;
}

std::string DailyChallengeLevelButton::PlayerPassedFigure() const {
  const Controller* root = Controller::Instance;
  // Days count from 1 and the figures from 0, so day 3 reads entry 2. Level 0 would wrap to a huge
  // index; the level check below rejects it.
  const size_t index = static_cast<size_t>(level - 1);
  if (root && level >= 1 && index < root->dailyPlayerPassedTotal.size()) return root->dailyPlayerPassedTotal[index];
  return DEFAULT_PLAYER_PASSED;
}

void DailyChallengeLevelButton::Active(int currentLevel) {
  UpdatePlayerPassed(PlayerPassedFigure());
  LevelButton::Active(currentLevel);
}

void DailyChallengeLevelButton::Refresh(int currentLevel) {
  UpdatePlayerPassed(PlayerPassedFigure());
  LevelButton::Refresh(currentLevel);
}

void DailyChallengeLevelButton::UpdatePlayerPassed(const std::string& total) {
  ShowPlayersPassed(playerPassedTotalText.Get(), total, PrefInfo::IsThisLevelUnlocked(level, mode));
}

void DailyChallengeLevelButton::RefreshTimer(int t) {
  timeLeft = t;
  // Zero and below both mean open, so the -1 that the manager's count can end on also shows as
  // ready.
  if (t < 1) {
    SetShown(timePanel, false);
    if (Text* status = statusText.Get()) status->SetText(std::string(READY_TEXT));
    SetShown(statePanel, true);
    canPlay = true;
    return;
  }
  canPlay = false;
  SetShown(timePanel, true);
  SetShown(statePanel, false);
  if (Text* time = timeText.Get()) time->SetText(DailyChallengeManager::TimeText(t));
}

// Shows the manager's countdown at the moment of the tap, not this button's own timeLeft.
void DailyChallengeLevelButton::ShowWaitMessage() const {
  MessagePanel* message = MessagePanel::Instance;
  const DailyChallengeManager* manager = Controller::Instance ? Controller::Instance->dailyChallengeManager : nullptr;
  if (!message || !manager) return;
  message->SetUp(WAIT_HEADER, "<size=20>" + manager->GetTimeLeft() + "</size>", WAIT_FOOTER);
  message->Active();
}

void DailyChallengeLevelButton::Select() {
  // True for a day that is neither finished nor selected and whose previous day is not finished; a
  // tap then shows the wait message at most, whatever canPlay says.
  const bool later = !isUnlocked && PrefInfo::GetSelectedLevel(mode) != level &&
                     !PrefInfo::IsThisLevelUnlocked(level - 1, mode);
  if (later) {
    if (timeLeft >= 1) ShowWaitMessage();
    return;
  }
  if (timeLeft > 0) {
    ShowWaitMessage();
    return;
  }
  if (canPlay) {
    isSelected = false;
    if (listenner) listenner->OnSelected(*this);
  }
}

}  // namespace inkleap
