// What follows a level: the next level (with the hardest-mode notice or the rating prompt first),
// the end of a mode, retries and the stuck prompt, and the controller's slides.

#include <exception>
#include <string>
#include <string_view>

#include "hints/HintPanel_Stuck.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "play/DataLoader.h"
#include "drawing/DrawingManager.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "play/LevelGenerator.h"
#include "play/PlayServices_internal.h"
#include "progress/PrefInfo.h"
#include "scene/Controller.h"
#include "services/FacebookManager.h"
#include "services/FireBaseManager.h"
#include "ui/BackButton.h"
#include "ui/ConfirmPanel.h"
#include "ui/MessagePanel.h"
#include "ui/Rate.h"

namespace inkleap {

namespace {

constexpr float NEXT_LEVEL_VOLUME = 0.35f;
constexpr float RESTART_VOLUME = 0.4f;
// The controller slides in from x = 8 toward -0.5 and out toward 8.5, 30 % of the way a frame.
constexpr Vec2 HIDDEN_POSITION{8.0f, 0.0f};
// The targets lie half a unit past the resting places because a Lerp by a fixed share only creeps
// up on its target. From 8 towards -0.5, x after n steps is -0.5 + 8.5 * 0.7^n, which passes 0 on
// the eighth step.
constexpr Vec2 SLIDE_IN_TARGET{-0.5f, 0.0f};
constexpr Vec2 SLIDE_OUT_TARGET{8.5f, 0.0f};
constexpr float SLIDE_RATE = 0.3f;
// Seconds after the slide-in before the back key may leave the level.
constexpr float BACK_LOCK_SECONDS = 0.1f;

constexpr std::string_view THANKS = "Thank you for playing this game";
constexpr std::string_view MORE_LEVELS = "We're working on more levels for a future update.";
constexpr std::string_view KEEP_PLAYING_NORMAL = "You can still continue playing normal mode";

// The record after `current` in its mode's chain (a bare record when there is no chain).
LevelData NextOf(const LevelData& current) {
  // The record's own link comes first, then the loader's chain. The bare record has no link, so
  // the step after it comes through here again.
  if (current.next) return *current.next;
  if (DataLoader::Instance) {
    const std::vector<Data>& chains = DataLoader::Instance->Load();
    const size_t m = static_cast<size_t>(ModeValue(current.mode));
    if (m < chains.size()) {
      if (const LevelData* next = chains[m].Get(current.level + 1)) return *next;
    }
  }
  return LevelData{current.level + 1, current.mode, nullptr};
}

}  // namespace

void GameController::NextLevel() {
  if (Controller::Instance) Controller::Instance->ChangeBackGround();
  const LevelData current = selectedLevelData;
  if (current.mode == GameMode::hardest) FireBaseManager::LogLevelPassed(current.level, current.mode);
  try {
    FacebookManager::LogLevel(current.level, current.mode);
  } catch (const std::exception& e) {
    DebugLog(std::string("level event not logged: ") + e.what());
  }

  if (!HasNextLevel()) {
    Close();
    ShowEndOfMode(current.mode);
    return;
  }
  const LevelData next = NextOf(current);
  if (!CanPlay(next)) {
    // The next level's file is broken: the player stays on this level.
    StartRoutine(WaitForPrepareGame(current));
    return;
  }
  selectedLevelData = next;

  switch (next.mode) {
    case GameMode::normal: {
      const int phase = PrefInfo::GetHardestModePhase();
      if (phase < Catalogue::Game().GetTotalChapter(GameMode::hardest) &&
          next.level - 1 >= Controller::GetHardestLevelModeUnlockedLevel(phase) &&
          !PrefInfo::DidShowHardestModeNotification(phase)) {
        PrefInfo::SetHardestModePhase(phase + 1);
        PrefInfo::SetShowHardestModeNotification(phase);
        if (confirmPanel) {
          confirmPanel->SetUp(phase);
          confirmPanel->Active();
          StartRoutine(WaitForConfirm());
        } else {
          NextLevelTransition();
        }
        return;
      }
      // The latest step the player has reached and not been asked at: a player who came past a
      // step some other way (a restored record, replays) is asked once at the next win.
      const std::string_view rateKey =
          next.level >= RATE_LEVEL_SECOND && play::ReadPref(GetScene(), RATE_AT_111_KEY) == 0 ? RATE_AT_111_KEY
          : next.level >= RATE_LEVEL_FIRST && play::ReadPref(GetScene(), RATE_AT_35_KEY) == 0 ? RATE_AT_35_KEY
                                                                                                : std::string_view{};
      if (!rateKey.empty() && play::ReadPref(GetScene(), RATE_KEY) == 0) {
        // Asked at the later step, the earlier one is past as well.
        play::WritePref(GetScene(), RATE_AT_35_KEY, 1);
        play::WritePref(GetScene(), rateKey, 1);
        if (Rate::Instance) Rate::Instance->Active(false);
      }
      if (Rate::Instance) {
        StartRoutine(WaitForRate());
      } else {
        NextLevelTransition();
      }
      return;
    }
    case GameMode::hardest:
      if (PrefInfo::GetTotalUnlockedLevel(GameMode::normal) <
          Controller::GetHardestLevelModeUnlockedLevel(Catalogue::Game().ChapterIndex(next.level, GameMode::hardest))) {
        Close();
        return;
      }
      NextLevelTransition();
      return;
    case GameMode::challenge:
      Close();
      if (MessagePanel::Instance) {
        MessagePanel::Instance->SetUp("Awesome", "You've finished today puzzle", "Come back later to continue playing");
        MessagePanel::Instance->Active();
      }
      return;
    default:
      // Halloween, and modes without levels of their own, go straight on.
      NextLevelTransition();
      return;
  }
}

void GameController::ShowEndOfMode(GameMode mode) {
  MessagePanel* panel = MessagePanel::Instance;
  if (!panel) return;
  switch (mode) {
    case GameMode::normal:
      panel->SetUp(THANKS, MORE_LEVELS, "But have you played <color=#F94141>Hardest Mode</color>???");
      break;
    case GameMode::hardest:
    case GameMode::challenge: panel->SetUp(THANKS, MORE_LEVELS, KEEP_PLAYING_NORMAL); break;
    case GameMode::halloween: panel->SetUp("HAPPY HALLOWEEN!!!", "...", KEEP_PLAYING_NORMAL); break;
    default: return;  // a mode without levels of its own has no end message
  }
  panel->Active();
}

void GameController::NextLevelTransition() {
  play::PlaySfx(SFX::nextLevel, NEXT_LEVEL_VOLUME);
  play::FlashScreen();
  StartRoutine(WaitForPrepareGame(selectedLevelData));
}

// Takes the level by value: the routine outlives its caller, and a reference could dangle or
// change during the wait.
Routine GameController::WaitForPrepareGame(LevelData levelData) {
  co_await Seconds(PREPARE_WAIT_SECONDS);
  PrepareGame(levelData);
}

Routine GameController::WaitForRate() {
  co_await NextFrame();
  // A prompt destroyed while waiting counts as closed, so the routine cannot hang on it.
  co_await Until([] { return !Rate::Instance || !Rate::Instance->IsActive(); });
  NextLevelTransition();
}

Routine GameController::WaitForConfirm() {
  co_await NextFrame();
  co_await Until([this] { return !confirmPanel || !confirmPanel->IsActive(); });
  NextLevelTransition();
}

void GameController::Retry() {
  // Nothing drawn from here on reaches the next attempt: the open stroke goes, the gate closes
  // until the set-up opens it again, and a stroke needs a fresh touch after it.
  retrying_ = true;
  if (ui) ui->canPress = false;
  if (DrawingManager* drawing = play::Drawing()) drawing->CancelStroke();
  if (testHost) {
    play::FlashScreen();
    play::PlaySfx(SFX::restart, RESTART_VOLUME);
    StartRoutine(WaitForPrepareGame(selectedLevelData));
    return;
  }
  countHint -= 1;
  if (countHint > 0 || didShowStuck) {
    play::FlashScreen();
    play::PlaySfx(SFX::restart, RESTART_VOLUME);
    StartRoutine(WaitForPrepareGame(selectedLevelData));
  } else {
    countHint = STUCK_SHOWN;
    didShowStuck = true;
    StartRoutine(WaitForStuckHIntPanel());
  }
  FacebookManager::LogLevelEnd(selectedLevelData.level, selectedLevelData.mode);
}

Routine GameController::WaitForStuckHIntPanel() {
  countTilAd += 1;
  // Without a stuck prompt in the scene the level simply restarts (the prompt counts as shown).
  if (HintPanel_Stuck::Instance) {
    HintPanel_Stuck::Instance->Active();
    co_await Until([] { return !HintPanel_Stuck::Instance || !HintPanel_Stuck::Instance->IsActive(); });
  }
  // If the player took an option in the prompt, the level is left as it is; closing the prompt
  // without one restarts it.
  if (!isUsingHint) {
    play::FlashScreen();
    StartRoutine(WaitForPrepareGame(selectedLevelData));
  }
  // Reset for the next prompt, which would otherwise skip its restart.
  isUsingHint = false;
}

void GameController::CheckStuck() {
  // The allowance is redrawn only after the prompt was shown; otherwise the count carries over to
  // the next level.
  if (!didShowStuck) return;
  const int level = selectedLevelData.level;
  int fewest = 10, most = 13;
  if (selectedLevelData.mode == GameMode::hardest) {
    fewest = 11;
    most = 15;
  } else if (selectedLevelData.mode == GameMode::normal && level > 200) {
    fewest = 14;
    most = 18;
  } else if (selectedLevelData.mode == GameMode::normal && level > 100) {
    fewest = 13;
    most = 15;
  }
  // Range leaves out its upper end, hence most + 1: normal level 150 calls Range(13, 16) and gets
  // 13 to 15.
  countHint = GetRandom().Range(fewest, most + 1);
  didShowStuck = false;
}

Routine GameController::SlideIn() {
  canBack = false;
  if (BackButton::Instance) BackButton::Instance->canPress = false;
  Transform& transform = GetTransform();
  transform.SetLocalPosition(HIDDEN_POSITION);
  while (transform.LocalPosition().x > 0.0f) {
    transform.SetLocalPosition(Lerp(transform.LocalPosition(), SLIDE_IN_TARGET, SLIDE_RATE));
    co_await NextFrame();
  }
  // The last step overshoots to about -0.01, so the position is set to exactly 0.
  transform.SetLocalPosition({0.0f, 0.0f});
  co_await Seconds(BACK_LOCK_SECONDS);
  canBack = true;
  if (BackButton::Instance) BackButton::Instance->canPress = true;
}

Routine GameController::SlideOut() {
  Transform& transform = GetTransform();
  while (transform.LocalPosition().x < HIDDEN_POSITION.x) {
    transform.SetLocalPosition(Lerp(transform.LocalPosition(), SLIDE_OUT_TARGET, SLIDE_RATE));
    co_await NextFrame();
  }
  transform.SetLocalPosition(HIDDEN_POSITION);
  // Comes last, since an inactive object would no longer show the slide.
  Deactive();
}

}  // namespace inkleap
