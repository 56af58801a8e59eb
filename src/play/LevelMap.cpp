#include "play/LevelMap.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "drawing/DrawingManager.h"
#include "hints/Hint.h"
#include "objects/LevelContent.h"
#include "objects/StarBox.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "play/CameraTarget.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "play/PlayCues.h"
#include "play/IOnLevelFinished.h"
#include "play/PlayServices_internal.h"
#include "progress/PrefInfo.h"
#include "scene/Controller.h"

namespace inkleap {

namespace {

// Percent of the budget left from which a win earns 3 medals, and below which it earns 1.
constexpr int THREE_MEDALS_PERCENT = 70;
constexpr int TWO_MEDALS_PERCENT = 30;
// Levels of normal mode whose hint shows by itself from the fourth attempt of a run.
constexpr int EARLY_LEVELS = 5;
constexpr int ATTEMPTS_BEFORE_HINT = 3;

}  // namespace

void LevelMap::Load(std::shared_ptr<const LevelFile> file) {
  assert(file && "a level map needs its level file");
  tempMap = std::move(file);
  maxInk = tempMap->maxInk;
  isTutorial = tempMap->isTutorial;
  sliceLimit = tempMap->sliceLimit;
}

void LevelMap::SetUp(const LevelData& data, IOnLevelFinished& listener) {
  playCount += 1;
  Clean();
  levelData = data;
  listenner = &listener;
  won_ = false;

  AttachContent();
  InitTheme(themeId);
  SetRequirement();

  if (isTutorial && Controller::Instance) {
    std::vector<int>& tutorials = Controller::Instance->tutorialLevelList;
    if (std::find(tutorials.begin(), tutorials.end(), levelData.level) == tutorials.end()) {
      tutorials.push_back(levelData.level);
    }
  }

  bool autoHint = false;
  if (levelData.mode == GameMode::challenge) {
    autoHint = PrefInfo::GetTotalStarForLevel(levelData.level, levelData.mode) == 0 &&
               PrefInfo::GetLevelSingleHint(levelData.level, levelData.mode) != -1;
  } else if (levelData.mode == GameMode::normal && levelData.level <= EARLY_LEVELS &&
             playCount > ATTEMPTS_BEFORE_HINT) {
    autoHint = true;
  } else {
    autoHint = isTutorial;
  }
  CancelInvoke("ShowHint");
  if (autoHint) Invoke("ShowHint", 0.0f, [this] { ShowHint(); });
}

void LevelMap::AttachContent() {
  assert(tempMap && "Load the level map before setting it up");
  GameObject& copy = BuildLevelContent(GetGameObject(), *tempMap, "map" + std::to_string(t));
  t += 1;
  copy.SetActive(true);
  content = &copy;
  isAttached = true;

  // A star box carried out of the field restarts the level; on a tall level the camera also
  // follows it up and down (on a one-screen level the camera stays put).
  const bool tall = tempMap->levelHeight.has_value();
  for (const auto& holder : copy.Children()) {
    if (holder->Name() != STAR_BOX_HOLDER) continue;
    for (const auto& box : holder->Children()) {
      if (!box->GetComponent<StarBox>() || box->GetComponent<CameraTarget>()) continue;
      box->AddComponent<CameraTarget>().followCamera = tall;
    }
  }
}

void LevelMap::Active() {
  GetGameObject().SetActive(true);
  WeighBlocks();
  EndStartPause();
  pauseRoutine_ = StartRoutine(StartPause());
}

void LevelMap::Deactive() {
  EndStartPause();
  GetGameObject().SetActive(false);
}

Routine LevelMap::StartPause() {
  pausing_ = true;
  GetTime().SetTimeScale(0.0f);
  co_await RealSeconds(START_PAUSE_SECONDS);
  // The daily level's opening pan shows the goal and the way to it before anything moves.
  while (true) {
    const GameController* game = GameController::Instance;
    if (!game || !game->ui || !game->ui->isOpeningPan) break;
    co_await NextFrame();
  }
  GetTime().SetTimeScale(1.0f);
  pausing_ = false;
}

void LevelMap::EndStartPause() {
  if (!pausing_) return;
  pausing_ = false;
  StopRoutine(pauseRoutine_);
  pauseRoutine_ = 0;
  GetTime().SetTimeScale(1.0f);
}

void LevelMap::OnDisable() { EndStartPause(); }

void LevelMap::OnDestroy() { EndStartPause(); }

void LevelMap::Clean() {
  if (GameObject* copy = content.Get()) {
    // Off at once, so nothing of the old attempt runs in the rest of this frame.
    copy->SetActive(false);
    GetScene().Destroy(*copy);
  }
  content = nullptr;
  hint.clear();
  cameraTarget = nullptr;
  totalMass.clear();
  isAttached = false;
  OnClean();
}

int LevelMap::MedalsForInk(float currentInk, int maxInkValue) {
  // Multiplying first keeps exact percentages exact (139 of 200 is 69.5, which rounds to 70).
  const double percent = maxInkValue > 0 ? static_cast<double>(currentInk) * 100.0 / maxInkValue : 100.0;
  const double rounded = std::nearbyint(percent);  // the default rounding mode: halves to even
  if (rounded >= THREE_MEDALS_PERCENT) return 3;
  if (rounded < TWO_MEDALS_PERCENT) return 1;
  return 2;
}

void LevelMap::CalculateMedal() {
  if (won_) return;  // the medals were settled at the finish (a skip's are none)
  const DrawingManager* drawing = play::Drawing();
  totalEarnedStar = MedalsForInk(drawing ? drawing->currentInk : static_cast<float>(maxInk), maxInk);
}

void LevelMap::OnStarBoxLost(StarBox& starBox) {
  // Only the goals that need their boxes (star boxes, stars then a box) are lost with one. A box
  // that already popped was delivered: its pop counts whatever becomes of it, so neither a card nor
  // a restart may race its count.
  if (won_ || starBox.isDestroyed || (ModeNumber() != 3 && ModeNumber() != 4)) return;
  if (PlayCues* cues = PlayCues::Instance) cues->BoxLost();
  // Only this attempt restarts: a retry meanwhile has already started a new one.
  const Handle<GameObject> attempt = content;
  CancelInvoke("RestartLostBox");
  Invoke("RestartLostBox", LOST_BOX_RESTART_SECONDS, [this, attempt] {
    if (!attempt || content.Get() != attempt.Get() || won_) return;
    if (GameController::Instance) GameController::Instance->Retry();
  });
}

bool LevelMap::ClaimFinish() {
  if (won_) return false;
  won_ = true;
  return true;
}

void LevelMap::Finish() {
  // One win per attempt, whichever goal object reports last.
  if (!ClaimFinish()) return;
  if (listenner) listenner->OnFinished(*this, totalEarnedStar);
}

bool LevelMap::ShowHint() {
  if (levelData.mode == GameMode::challenge) {
    const int stored = PrefInfo::GetLevelSingleHint(levelData.level, levelData.mode);
    return ShowHint(std::min(stored, GetHintCount() - 1));
  }
  auto first = std::find_if(hint.begin(), hint.end(), [](const Handle<Hint>& h) { return static_cast<bool>(h); });
  if (first == hint.end()) return false;
  (*first)->Active();
  for (const Handle<Hint>& h : hint) {
    if (h) h->Show();
  }
  return true;
}

bool LevelMap::ShowHint(int index) {
  for (const Handle<Hint>& h : hint) {
    if (h) h->Active();
  }
  for (int i = 0; i < GetHintCount(); ++i) {
    Hint* line = hint[i].Get();
    if (!line) continue;
    if (i <= index) {
      line->Show();
    } else {
      line->Hide();
    }
  }
  return true;
}

void LevelMap::HideHint() {
  for (const Handle<Hint>& h : hint) {
    if (!h) continue;
    h->Deactive();
    h->Hide();
  }
}

}  // namespace inkleap
