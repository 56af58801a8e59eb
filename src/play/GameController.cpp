/*
 * Carries a level from set-up through its win and back to the menu. SetUp resolves the level map
 * before touching anything, then passes the level to the generator, the collector and the HUD, and
 * records it in selectedLevelData, which the win steps read later. Wins and skips meet in
 * OnFinished, which deals with test-plays and the challenge hint before FinishWin stores the
 * progress and starts the HUD's result wait. PrepareGame and PrepareMenu hand over to the app root
 * when there is one and otherwise do the work here.
 */
#include "play/GameController.h"

#include <optional>

#include "drawing/DrawingManager.h"
#include "hints/HintManager.h"
#include "menu/ThemeManager.h"
#include "objects/Collector.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "play/GameUI.h"
#include "play/ITestPlayHost.h"
#include "play/TutorialOverlays.h"
#include "play/LevelGenerator.h"
#include "play/LevelMap.h"
#include "play/PlayServices_internal.h"
#include "progress/PrefInfo.h"
#include "results/ResultPanel.h"
#include "retention/DailyChallengeManager.h"
#include "retention/GiftBox.h"
#include "scene/Controller.h"
#include "services/CloudSavingController.h"
#include "services/FacebookManager.h"
#include "shop/CoinManager.h"
#include "ui/BackButton.h"
#include "ui/MessagePanel.h"
#include "theme/SceneTheme.h"
#include "progress/Catalogue.h"

namespace inkleap {

namespace {

// Normal levels that open the first-level and the ink tutorials.
constexpr int FIRST_LEVEL_TUTORIAL = 1;
constexpr int INK_TUTORIAL = 2;

}  // namespace

void GameController::Awake() {
  if (!Instance) Instance = this;
  GetTime().SetTargetFrameRate(TARGET_FRAME_RATE);
}

void GameController::OnDestroy() {
  // A second controller never took the slot, so destroying it leaves the first one registered.
  if (Instance == this) Instance = nullptr;
}

void GameController::SetShown(const Handle<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

bool GameController::CanPlay(const LevelData& levelData) {
  return levelGenerator && levelGenerator->GetLevelMap(levelData) != nullptr;
}

bool GameController::PastTheLastLevel(const LevelData& levelData) const {
  // A mode without any level file (halloween) has no grid to open one from.
  const int last = levelGenerator ? levelGenerator->PlayableLevels(levelData.mode) : 0;
  // With 30 playable levels, level 31 is past the last and level 30 is not.
  return last > 0 && levelData.level > last;
}

LevelMap* GameController::CurrentLevelMap() const {
  return levelGenerator ? levelGenerator->selectedLevelMap : nullptr;
}

bool GameController::HasNextLevel() const {
  return levelGenerator && selectedLevelData.level < levelGenerator->PlayableLevels(selectedLevelData.mode);
}

void GameController::SetUp(const LevelData& levelData) {
  // A level that cannot be loaded changes nothing (its file's fault is already in the log).
  LevelMap* map = levelGenerator ? levelGenerator->GetLevelMap(levelData) : nullptr;
  if (!map) return;

  playAttemp += 1;
  if (DrawingManager* drawing = play::Drawing()) drawing->ClearLineList();

  selectedLevelData = levelData;
  // A level that defines no collector gets the default one, so the previous level's placement does
  // not carry over.
  if (collector) collector->Place(map->tempMap->content.collector.value_or(CollectorDef{}));
  levelGenerator->SetUp(*this, levelData);
  if (collector) collector->selectedLevelMap = map;

  const GameMode mode = levelData.mode;
  // The level's own background wins over its chapter's colour; with neither, the camera keeps the
  // colour it has.
  std::optional<Color> colour = map->tempMap->theme.background;
  if (!colour && SceneTheme::Instance) {
    colour = SceneTheme::Instance->ChapterBackground(Catalogue::Game().ChapterIndex(levelData.level, mode), mode);
  }
  if (colour) {
    if (Camera* camera = Camera::Main(GetScene())) camera->SetBackgroundColor(*colour);
  }
  if (mode == GameMode::challenge) {
    SetShown(topPanelImage, true);
  } else {
    if (ThemeManager::Instance) ThemeManager::Instance->ChangeTheme(mode);
    SetShown(topPanelImage, false);
    // Coloured after ChangeTheme, so the level's colour has the last word on this image.
    if (Image* image = backGroundImage.Get(); image && colour) image->SetColor(*colour);
  }

  // An author's test-play knows its tutorials: no message box holds it up.
  if (MessagePanel* panel = MessagePanel::Instance; panel && mode == GameMode::normal && !testHost) {
    if (levelData.level == FIRST_LEVEL_TUTORIAL) {
      panel->Mode1Tut();
      panel->Active();
    } else if (levelData.level == INK_TUTORIAL && !retrying_) {
      // Explained once as the level opens; a retry goes straight back to drawing.
      panel->InkTut();
      panel->Active();
    }
  }
  // Retry raises this flag for one set-up only; left raised, it would suppress the ink tutorial
  // when level 2 is next opened normally.
  retrying_ = false;

  SetShown(tut, true);
  const bool normal = mode == GameMode::normal;
  // A TutorialCards component on the overlay takes over the choice of tutorial; the separate
  // per-level overlays are switched only when it is absent.
  if (TutorialCards* cards = tut ? tut->GetComponent<TutorialCards>() : nullptr) {
    cards->ShowFor(levelData.level, normal);
  } else {
    SetShown(tutLv4, normal && levelData.level == 4);
    SetShown(tutLv7, normal && levelData.level == 7);
    SetShown(tutLv10, normal && levelData.level == 10);
    SetShown(tutLv14, normal && levelData.level == 14);
    SetShown(tutLv18, normal && levelData.level == 18);
    SetShown(tutLv25, normal && levelData.level == 25);
  }

  if (DrawingManager* drawing = play::Drawing()) drawing->currentInk = static_cast<float>(map->maxInk);
  if (ui) ui->SetUp(levelData);
}

void GameController::Clean() {
  if (levelGenerator) levelGenerator->Clean();
  if (ui) ui->Clean();
  if (collector) collector->Clean();
}

void GameController::SetInk(float per) {
  if (ui) ui->SetInk(per);
}

void GameController::SkipLevel() {
  LevelMap* map = CurrentLevelMap();
  // The finish must be claimed before the win steps run; a refused claim ends the skip here, with
  // no progress stored.
  if (!map || !map->ClaimFinish()) return;
  map->totalEarnedStar = 0;
  // Zero stars still marks the level finished, but earns neither the gift box step nor the free
  // hint.
  OnFinished(*map, 0);
}

void GameController::PrepareGame(const LevelData& levelData) {
  if (Controller::Instance && !testHost) {
    Controller::Instance->PrepareGame(levelData);
    return;
  }
  // Without an app root (tools, tests) the controller sets the level up itself, as the root would.
  Clean();
  SetUp(levelData);
  CheckAd();
}

void GameController::OnFinished(LevelMap& levelMap, int totalStar) {
  // A test-play's win goes to its host and stops here, so no progress, hint or gift is recorded
  // for it.
  if (testHost) {
    if (ui) ui->canPress = false;
    testHost->OnTestWon(levelMap, totalStar);
    return;
  }
  const int level = selectedLevelData.level;
  const GameMode mode = selectedLevelData.mode;
  if (mode == GameMode::hardest) CloudSavingController::MarkHardest(level, true);
  if (mode == GameMode::challenge) {
    if (!PrefInfo::IsThisLevelUnlocked(level, mode) && Controller::Instance &&
        Controller::Instance->dailyChallengeManager) {
      Controller::Instance->dailyChallengeManager->UnlockLevel(selectedLevelData);
    }
    // The received mark is kept per level and mode, so winning the same challenge with three stars
    // again grants nothing more.
    if (totalStar == 3 && !PrefInfo::GetReceivedFreeHint(level, mode)) {
      if (ResultPanel::Instance) SetShown(ResultPanel::Instance->freeHintNotify, true);
      GrantFreeHint();
      PrefInfo::SetReceivedFreeHint(level, mode);
      // The rest follows a frame later, with the notice left showing.
      if (StartRoutine(FinishNextFrame(totalStar)) == 0) FinishWin(totalStar, false);
      return;
    }
  }
  FinishWin(totalStar, true);
}

Routine GameController::FinishNextFrame(int totalStar) {
  co_await NextFrame();
  FinishWin(totalStar, false);
}

void GameController::GrantFreeHint() {
  // Exactly one branch runs, so one hint is added; the stored total is written directly only when
  // neither manager exists.
  if (HintManager::Instance) {
    HintManager::Instance->GetMoreHint(1);
  } else if (CoinManager::Instance) {
    CoinManager::Instance->SetHint(1);
  } else {
    PrefInfo::SetTotalHint(PrefInfo::GetTotalHint() + 1);
  }
}

void GameController::FinishWin(int totalStar, bool hideFreeHintNotice) {
  const int level = selectedLevelData.level;
  const GameMode mode = selectedLevelData.mode;
  CheckStuck();

  // Read once, before anything is written, so the count and the gift box follow the same answer: a
  // first win takes a count of 12 to 13, a repeat leaves it at 12.
  const bool firstFinish = !PrefInfo::IsThisLevelUnlocked(level, mode);
  // Captures the locals by reference, so it must run before this function returns.
  auto store = [&] {
    if (firstFinish) PrefInfo::SetTotalUnlockedLevel(PrefInfo::GetTotalUnlockedLevel(mode) + 1, mode);
    PrefInfo::SetLevelFinished(level, mode);
    // A level won (not skipped) for the first time fills the gift box a step.
    if (firstFinish && totalStar > 0) GiftBox::LevelWonFirstTime();
  };
  // One change of the progress: both keys land together.
  if (PreferenceStore* prefs = GetScene().Services().Find<PreferenceStore>()) {
    prefs->Transaction(store);
  } else {
    store();
  }

  if (ui) {
    ui->retryCount = 0;
    ui->canPress = false;
    ui->didShowMaxSlice = false;
    ui->WaitShowResult(level, totalStar);
  }
  // The free-hint path passes false to keep its notice on screen; other wins clear one left from
  // earlier.
  if (hideFreeHintNotice && ResultPanel::Instance) SetShown(ResultPanel::Instance->freeHintNotify, false);
  FacebookManager::LogLevelEnd(level, mode);
}

void GameController::Active() {
  // Leaving early when already active avoids registering with the back button twice.
  if (GetGameObject().ActiveSelf()) return;
  GetGameObject().SetActive(true);
  if (BackButton::Instance) BackButton::Instance->SetUp(*this);
}

void GameController::Deactive() {
  GetGameObject().SetActive(false);
  if (BackButton::Instance) BackButton::Instance->Done();
}

void GameController::Show() {
  Active();
  // An inactive parent still keeps this object inactive in the hierarchy, and then no slide is
  // started.
  if (!GetGameObject().ActiveInHierarchy()) return;
  // Both slides move the same transform, so the running one is stopped first; otherwise they would
  // pull it in opposite directions.
  StopRoutine(slide_);
  slide_ = StartRoutine(SlideIn());
}

void GameController::Hide() {
  if (!GetGameObject().ActiveInHierarchy()) return;
  StopRoutine(slide_);
  slide_ = StartRoutine(SlideOut());
}

void GameController::PrepareMenu() {
  if (testHost) {
    testHost->OnTestLeft();
    return;
  }
  if (Controller::Instance) {
    Controller::Instance->PrepareMenu(false);
    return;
  }
  // Without an app root: what returning to the menu does to play.
  if (DrawingManager* drawing = play::Drawing()) drawing->ClearLineList();
  // Hide only starts the slide out; Clean follows without waiting for it to end.
  if (ui) ui->Hide();
  Hide();
  Clean();
}

void GameController::Close() {
  play::PlaySfx(SFX::backhome, 1.0f);
  // The upper bound is exclusive, as in CheckStuck, so this draws 6 to 8. Retry subtracts one
  // before testing, so a draw of 6 reaches zero on the sixth retry.
  countHint = GetRandom().Range(6, 9);
  SetShown(tut, false);
  if (BackButton::Instance) BackButton::Instance->Back(false);
  PrepareMenu();
}

void GameController::OnBack() {
  // SlideIn holds canBack false until shortly after the slide ends, so a back press during the
  // slide is ignored.
  if (!canBack) return;
  play::PlaySfx(SFX::backhome, 1.0f);
  countHint = GetRandom().Range(6, 9);
  PrepareMenu();
  SetShown(tut, false);
}

}  // namespace inkleap
