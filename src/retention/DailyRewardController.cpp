#include "retention/DailyRewardController.h"

#include <string>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/Clock.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PrefInfo.h"
#include "results/PrizeGrant.h"
#include "results/Reward.h"
#include "results/RewardEffect.h"
#include "retention/DailyRewardTable.h"
#include "shop/CoinPanel.h"
#include "sound/SoundManager.h"
#include "ui/BackButton.h"

namespace inkleap {

namespace {

// The line under a card: claimed days and today in red, the days to come in black.
constexpr Color CLAIMED_LINE = Color::FromRgb(0xF94141);
constexpr Color COMING_LINE = Color::FromRgb(0x33304D);
// Today's card glows gold; the others are quiet.
constexpr Color TODAY_FACE = Color::FromRgb(0xFFE9A8);
constexpr Color OTHER_FACE = Color::FromRgb(0xE6E8EF);

}  // namespace

void DailyRewardController::Awake() {
  if (!Instance) Instance = this;
}

void DailyRewardController::OnDestroy() {
  // The game goes before the second is over: the reward is granted now rather than lost.
  if (pendingDay_ != 0) {
    const int pending = pendingDay_;
    pendingDay_ = 0;
    Grant(pending);
  }
  if (Instance == this) Instance = nullptr;
}

bool DailyRewardController::IsNewDay(const DateTime& last, const DateTime& now) {
  return std::tie(now.year, now.month, now.day) > std::tie(last.year, last.month, last.day);
}

void DailyRewardController::CheckDailyActive() {
  const int stored = PrefInfo::GetCurrentDaily();
  currentDaily = stored == 7 ? 0 : stored;
  const IClock* clock = GetScene().Services().Find<IClock>();
  if (!clock) return;
  const DateTime today = clock->LocalNow();
  const DateTime last = PrefInfo::GetLastDailyReward();
  // A new player's first day is not a day come back: the reward starts with the next date.
  if (last == PrefInfo::DefaultTime()) {
    PrefInfo::SetLastDailyReward(today);
    return;
  }
  if (!IsNewDay(last, today)) return;
  currentDaily += 1;
  Active();
  PrefInfo::SetLastDailyReward(today);
  PrefInfo::SetCurrentDaily(currentDaily);
}

void DailyRewardController::Active() {
  if (SoundManager::Instance) SoundManager::Instance->PauseMusic();
  if (BackButton::Instance) BackButton::Instance->SetUp(*this);
  Show();
  input_.Take();
  if (CoinPanel* counter = coinCounter.Get()) flights_.Take(*counter);
  Init();
}

void DailyRewardController::Close() {
  if (IsClosing()) return;
  Panel::Close();
  if (SoundManager::Instance) SoundManager::Instance->ContinueMusic();
}

void DailyRewardController::Deactive() {
  Panel::Deactive();
  input_.Give();
  flights_.Give();
}

void DailyRewardController::Update() { input_.Keep(); }

void DailyRewardController::Init() {
  if (!Instance) Instance = this;
  const int day = currentDaily;
  for (int i = 0; i < static_cast<int>(listDaily.size()); ++i) {
    Reward* card = listDaily[static_cast<size_t>(i)].Get();
    if (!card) continue;
    Animator* animator = card->GetGameObject().GetComponent<Animator>();
    const bool claimed = i < day - 1;
    const bool today = i == day - 1;
    if (today) ClaimReward(day);
    if (Text* title = card->title.Get()) {
      title->SetText(today ? std::string(TODAY_TITLE) : "DAY " + std::to_string(i + 1));
    }
    if (Image* line = card->line.Get()) line->SetColor(claimed || today ? CLAIMED_LINE : COMING_LINE);
    if (GameObject* face = card->GetGameObject().Child(0)) {
      if (Image* image = face->GetComponent<Image>()) image->SetColor(today ? TODAY_FACE : OTHER_FACE);
    }
    if (GameObject* check = card->lockObj.Get()) check->SetActive(claimed);
    if (animator) animator->SetTrigger(today ? "Active" : claimed ? "Open" : "Close");
  }
}

void DailyRewardController::ClaimReward(int day) {
  if (day < 1 || day > static_cast<int>(DAILY_REWARDS.size())) return;
  pendingDay_ = day;
  // A delayed call, not a routine: it happens even if the panel is closed within the second.
  Invoke("ClaimReward", CLAIM_DELAY_SECONDS, [this] {
    const int pending = pendingDay_;
    pendingDay_ = 0;
    Grant(pending);
  });
}

void DailyRewardController::Grant(int day) {
  if (day < 1 || day > static_cast<int>(DAILY_REWARDS.size())) return;
  const DayReward& reward = DAILY_REWARDS[static_cast<size_t>(day - 1)];
  if (reward.coins > 0) GrantPrize(PrizeType::Coin, reward.coins);
  if (reward.hints > 0) GrantPrize(PrizeType::Hint, reward.hints);
  for (int i = 0; i < reward.skips; ++i) GrantPrize(PrizeType::Skip, 1);
  if (!reward.flight) return;
  if (RewardEffect* effect = RewardEffect::Instance) {
    // The coins fly from the day's card (the table's point when the card is missing).
    const Reward* card = listDaily[static_cast<size_t>(day - 1)].Get();
    const RectTransform* rect = card ? card->GetGameObject().GetComponent<RectTransform>() : nullptr;
    effect->SetUp(FLIGHT_ICONS, PrizeType::Coin, rect ? effect->PointOf(rect) : reward.from, false, false);
  } else {
    GrantPrize(PrizeType::Coin, FLIGHT_ICONS);
  }
}

void DailyRewardController::OnBack() {
  if (IsClosing()) return;
  Panel::OnBack();
  if (SoundManager::Instance) SoundManager::Instance->ContinueMusic();
}

}  // namespace inkleap
