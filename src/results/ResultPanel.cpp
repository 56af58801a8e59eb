#include "results/ResultPanel.h"

#include <cctype>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "progress/PrefInfo.h"
#include "scene/Controller.h"
#include "sound/SoundManager.h"
#include "ui/BackButton.h"
#include "ui/Panel.h"

namespace inkleap {

namespace {

// A medal pops in from this scale, closing a fixed share of the way each frame.
constexpr Vec2 POP_START_SCALE{2, 2};
constexpr float POP_RATE = 0.2f;
constexpr float POP_SNAP = 1.02f;
constexpr const char* NO_MEDAL_TEXT = "Try again later";

GameUI* Hud() { return GameController::Instance ? GameController::Instance->ui : nullptr; }

GameMode CurrentMode() {
  return GameController::Instance ? GameController::Instance->selectedLevelData.mode : GameMode::normal;
}

void Play(SFX name, float volume) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(name, volume);
}

}  // namespace

void ResultPanel::Awake() {
  if (!Instance) Instance = this;
}

void ResultPanel::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ResultPanel::Active() {
  if (BackButton::Instance) BackButton::Instance->SetUp(*this);
  GetGameObject().SetActive(true);
  if (GameUI* hud = Hud()) hud->canPress = false;
}

void ResultPanel::SetUp(int level, int totalStar) {
  Clean();
  const GameMode mode = CurrentMode();
  if (Text* t = levelText.Get()) t->SetText("level " + std::to_string(level));

  const int column = GetRandom().Range(0, static_cast<int>(Controller::congratTexts[0].size()));
  std::string congrat = NO_MEDAL_TEXT;
  if (totalStar >= 1 && totalStar <= static_cast<int>(Controller::congratTexts.size())) {
    congrat = std::string(Controller::congratTexts[totalStar - 1][column]);
    for (char& c : congrat) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  if (Text* t = congratText.Get()) t->SetText(congrat);

  currentStar = PrefInfo::GetTotalStarForLevel(level, mode);
  if ((PrefInfo::IsLevelPassed(level, mode) != 0 && currentStar >= totalStar) || mode == GameMode::challenge) {
    // No new medal to reward.
    currentStar = 3;
  } else {
    PrefInfo::SetLevelPassed(level, mode);
  }
  PrefInfo::SetTotalStarForLevel(level, totalStar, mode);

  StartRoutine(PrepareMedal(totalStar));
  currentLevel = level;
}

Routine ResultPanel::PrepareMedal(int totalStar) {
  co_await Seconds(MEDAL_DELAY_SECONDS);
  co_await Seconds(FIRST_MEDAL_SECONDS);
  SFX sound = SFX::star1;
  for (int i = 0; i < totalStar && i < static_cast<int>(medalImages2.size()); ++i) {
    Play(sound, MEDAL_VOLUME);
    co_await Seconds(POP_DELAY_SECONDS);
    StartRoutine(MedalPop(i));
    sound = static_cast<SFX>(static_cast<int>(sound) + 1);
    const double until = GetTime().TimeSinceStart() + NEXT_MEDAL_SECONDS;
    while (GetTime().TimeSinceStart() < until) {
      if (press) co_return;
      co_await NextFrame();
    }
    if (press) co_return;
  }
}

Routine ResultPanel::MedalPop(int index) {
  Image* medal = medalImages2[index].Get();
  if (!medal) co_return;
  const Handle<Image> handle(medal);
  medal->GetGameObject().SetActive(true);
  const Color shown = medal->GetColor().WithAlpha(1);
  medal->SetAlpha(0);
  medal->GetTransform().SetLocalScale(POP_START_SCALE);
  while (handle && handle->GetTransform().LocalScale().x > POP_SNAP) {
    Transform& t = handle->GetTransform();
    t.SetLocalScale(Lerp(t.LocalScale(), Vec2{1, 1}, POP_RATE));
    handle->SetColor(Lerp(handle->GetColor(), shown, POP_RATE));
    co_await NextFrame();
  }
  if (handle) {
    handle->GetTransform().SetLocalScale({1, 1});
    handle->SetAlpha(1);
  }
}

void ResultPanel::NextLevel() {
  if (!canPress) return;
  canPress = false;
  if (GameController::Instance) GameController::Instance->NextLevel();
  Close();
  press = true;
}

void ResultPanel::Retry() {
  if (!canPress) return;
  canPress = false;
  if (GameController::Instance) GameController::Instance->Retry();
  Close();
  press = true;
}

void ResultPanel::OnBack() {
  Back();
  if (GameUI* hud = Hud()) hud->BackToHome();
}

void ResultPanel::Back() {
  Panel::PlayClose(GetGameObject(), closeStepAdded_, [this] { Deactive(); });
}

void ResultPanel::Close() {
  Play(SFX::clickSFX, 1);
  Back();
  if (BackButton::Instance) BackButton::Instance->Back(false);
}

void ResultPanel::Deactive() {
  if (BackButton::Instance) BackButton::Instance->Done();
  GetGameObject().SetActive(false);
}

void ResultPanel::Clean() {
  press = false;
  canPress = true;
  for (const Handle<Image>& medal : medalImages2) {
    if (Image* m = medal.Get()) {
      m->GetGameObject().SetActive(false);
      m->SetColor(Color::White());
      m->GetTransform().SetLocalScale({1, 1});
    }
  }
}

bool ResultPanel::IsActive() const { return GetGameObject().ActiveSelf(); }

}  // namespace inkleap
