/*
 * Spends, grants and applies hints and skips for the level in play. UseHint and UseSkip reread the
 * stored totals, then serve the request from stock or ask MasterControl for a rewarded video. The
 * hooks set in Start bring the video's reward back to OnHint and OnSkip, which work on the game
 * controller's current map and not on the one passed in earlier. The stored totals lead; totalHint
 * and totalSkip are copies refreshed before each use.
 */
#include "hints/HintManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "play/LevelMap.h"
#include "progress/PrefInfo.h"
#include "services/FireBaseManager.h"
#include "services/MasterControl.h"
#include "shop/CoinManager.h"
#include "sound/SoundManager.h"

namespace inkleap {

namespace {

LevelMap* CurrentMap() { return GameController::Instance ? GameController::Instance->CurrentLevelMap() : nullptr; }

}  // namespace

HintManager& HintManager::Create(Scene& scene) {
  return scene.CreateObject("HintManager").AddComponent<HintManager>();
}

void HintManager::Awake() {
  if (!Instance) Instance = this;
  totalHint = PrefInfo::GetTotalHint();
  totalSkip = PrefInfo::GetTotalSkip();
}

void HintManager::Start() {
  // The hub sits below the game and cannot call us itself: its grants for hint and skip videos
  // come back through these hooks.
  if (Instance != this || !MasterControl::Instance) return;
  // The hooks may be called after this manager is gone, so they hold a handle they can test and
  // not a bare `this`.
  const Handle<HintManager> self(this);
  MasterControl::Instance->onHint = [self] {
    if (self) self->OnHint(true);
  };
  MasterControl::Instance->onSkip = [self] {
    if (self) self->OnSkip();
  };
}

void HintManager::OnDestroy() {
  // A duplicate that never registered must leave the first manager's hooks in place.
  if (Instance != this) return;
  Instance = nullptr;
  if (MasterControl::Instance) {
    MasterControl::Instance->onHint = nullptr;
    MasterControl::Instance->onSkip = nullptr;
  }
}

bool HintManager::UseHint(LevelMap& levelMap) {
  totalHint = PrefInfo::GetTotalHint();
  selectedLevelMap = &levelMap;
  const LevelData& level = levelMap.levelData;
  if (PrefInfo::IsHintUsedForThisLevel(level.level, level.mode)) {
    // A level already marked shows its hint without touching the stock, and `false` keeps a
    // challenge level's counter where it is.
    OnHint(false);
    return true;
  }
  if (totalHint > 0) {
    // The charge comes after the hint has shown, so a missing map or a refusal by ShowHint costs
    // nothing.
    if (!OnHint(true)) return false;
    totalHint -= 1;
    StoreHints(totalHint);
    return true;
  }
  if (canWatchAd && MasterControl::Instance) {
    MasterControl::Instance->CheckConnection();
    MasterControl::Instance->ShowRewardedAd(RewardType::Hint);
    // True here means that the request was passed on; the hint itself waits for the onHint hook.
    return true;
  }
  return false;
}

bool HintManager::UseSkip(LevelMap& levelMap) {
  totalSkip = PrefInfo::GetTotalSkip();
  selectedLevelMap = &levelMap;
  if (totalSkip > 0) {
    OnSkip();
    totalSkip -= 1;
    PrefInfo::SetTotalSkip(totalSkip);
    return true;
  }
  if (canWatchAd && MasterControl::Instance) {
    MasterControl::Instance->CheckConnection();
    MasterControl::Instance->ShowRewardedAd(RewardType::Skip);
    return true;
  }
  return false;
}

// `ad` is true for a hint paid from stock as well as for one earned by a video: it marks a new
// hint, which raises the counter of a challenge level.
bool HintManager::OnHint(bool ad) {
  LevelMap* map = CurrentMap();
  selectedLevelMap = map;
  if (!map) {
    DebugLog("HintManager: no level on screen to show a hint for");
    return false;
  }
  const LevelData& level = map->levelData;
  const bool challenge = level.mode == GameMode::challenge;
  if (ad && challenge) {
    PrefInfo::SetLevelSingleHint(level.level, level.mode, PrefInfo::GetLevelSingleHint(level.level, level.mode) + 1);
  }
  if (!map->ShowHint()) return false;
  // Other modes are marked by their first hint. A challenge level waits for its counter: with a
  // hint count of 3 the mark comes at 2.
  if (!challenge || PrefInfo::GetLevelSingleHint(level.level, level.mode) >= map->GetHintCount() - 1) {
    PrefInfo::SetLevelHint(level.level, level.mode);
  }
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(SFX::hint, 1);
  FireBaseManager::LogUseHint(level.level);
  return true;
}

void HintManager::OnSkip() {
  LevelMap* map = CurrentMap();
  selectedLevelMap = map;
  if (!map || !GameController::Instance) {
    DebugLog("HintManager: no level on screen to skip");
    return;
  }
  // Copied before SkipLevel, so the log names the skipped level whatever happens to the map.
  const int level = map->levelData.level;
  GameController::Instance->SkipLevel();
  FireBaseManager::LogUseSkip(level);
}

void HintManager::GetMoreHint(int total) {
  // Adds to the stored total, since the copy here may be out of date.
  totalHint = PrefInfo::GetTotalHint() + total;
  StoreHints(totalHint);
  RefreshHud();
}

void HintManager::GetMoreSkip(int total) {
  totalSkip = PrefInfo::GetTotalSkip() + total;
  PrefInfo::SetTotalSkip(totalSkip);
  RefreshHud();
}

void HintManager::StoreHints(int hints) {
  // While a coin manager exists, hint totals go through it; the direct write is the fallback.
  // Skips are written straight to PrefInfo.
  if (CoinManager::Instance) {
    CoinManager::Instance->UpdateHint(hints);
  } else {
    PrefInfo::SetTotalHint(hints);
  }
}

void HintManager::RefreshHud() {
  if (GameController::Instance && GameController::Instance->ui) GameController::Instance->ui->UpdateHintAndSkipInfo();
}

}  // namespace inkleap
