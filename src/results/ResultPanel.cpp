/*
 * Runs the panel shown after a level: it stores the result, pops in the medals, counts up the
 * coins and offers rewarded videos. SetUp resets the panel, compares the new medals with the
 * stored best, draws the multiplier and starts two routines. PrepareMedal plays the medals and
 * sets medalsDone_, which OfferInterstitialWhenSettled awaits, along with the flying coins, before
 * it sets settled_. Next and Retry set `press`, which ends both routines early. All ways out pass
 * through Back, which shows an interstitial only once settled_ is set.
 */
#include "results/ResultPanel.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "effects/EffectManager.h"
#include "hints/HintManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "progress/PrefInfo.h"
#include "results/RewardEffect.h"
#include "results/SparkBurst.h"
#include "scene/Controller.h"
#include "services/FacebookPanel.h"
#include "services/FireBaseManager.h"
#include "services/MasterAdsController.h"
#include "services/MasterControl.h"
#include "shop/CoinManager.h"
#include "shop/CoinPanel.h"
#include "sound/SoundManager.h"
#include "ui/BackButton.h"
#include "ui/MessagePanel.h"
#include "ui/Panel.h"

namespace inkleap {

namespace {

// A medal pops in from this scale, closing a fixed share of the way each frame.
constexpr Vec2 POP_START_SCALE{2, 2};
// From 2 the scale goes to 1.8, then 1.64; the excess over 1 shrinks by a fifth each frame and
// falls below 0.02 after 18 frames. The step is per frame, so the pop's duration depends on the
// frame rate.
constexpr float POP_RATE = 0.2f;
// The approach slows as it nears 1, so the loop ends here and the final scale is set outright.
constexpr float POP_SNAP = 1.02f;
constexpr const char* NO_MEDAL_TEXT = "Try again later";
// The multiplier texts' colours: x2 and x3 in black, x5 in red.
constexpr Color MULTI_PLAIN = Color{0, 0, 0, 1};
constexpr Color MULTI_TOP = Color{1, 0, 0, 1};
constexpr const char* ACTIVE = "Active";
// The free-hint message.
constexpr const char* FREE_HINT_HEADER = "CONGRATULATION!";
constexpr const char* FREE_HINT_BODY = "You received 1 hint.";
constexpr const char* FREE_HINT_FOOTER = "Have a good time!";

// Null when no game controller exists, so callers must check the result.
GameUI* Hud() { return GameController::Instance ? GameController::Instance->ui : nullptr; }

GameMode CurrentMode() {
  return GameController::Instance ? GameController::Instance->selectedLevelData.mode : GameMode::normal;
}

void Play(SFX name, float volume) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(name, volume);
}

// Videos may stand in for hints (with no hint manager nothing forbids them).
bool CanWatchAd() { return !HintManager::Instance || HintManager::Instance->canWatchAd; }

void CheckConnection() {
  if (MasterControl::Instance) MasterControl::Instance->CheckConnection();
}

void ShowRewardedAd(RewardType type) {
  if (MasterControl::Instance) {
    MasterControl::Instance->ShowRewardedAd(type);
  } else {
    DebugLog("ResultPanel: no advertising hub for a rewarded video");
  }
}

}  // namespace

// Cuts the text at each dash, so "70-25-5" gives 70, 25 and 5. A missing or unreadable piece
// leaves its weight at 0, and pieces after the third are ignored. No weight can be negative, since
// a dash is always taken as a separator.
std::array<int, 3> ResultPanel::ParseMultiRewardWeights(std::string_view weights) {
  std::array<int, 3> list{};
  for (int& weight : list) {
    if (weights.empty()) break;
    const size_t dash = weights.find('-');
    const std::string_view piece = weights.substr(0, dash);
    int value = 0;
    if (std::from_chars(piece.data(), piece.data() + piece.size(), value).ec == std::errc{}) weight = value;
    weights = dash == std::string_view::npos ? std::string_view{} : weights.substr(dash + 1);
  }
  return list;
}

// The first panel to wake keeps the Instance slot; OnDestroy clears it only for that same panel,
// so destroying a duplicate leaves the slot intact.
void ResultPanel::Awake() {
  if (!Instance) Instance = this;
  multiRewardList = ParseMultiRewardWeights(MULTI_REWARD_WEIGHTS);
}

void ResultPanel::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ResultPanel::Active() {
  if (BackButton::Instance) BackButton::Instance->SetUp(*this);
  GetGameObject().SetActive(true);
  if (GameUI* hud = Hud()) hud->canPress = false;
  if (CoinPanel* counter = coinCounter.Get(); counter && counter->coinText) {
    const int coins = CoinManager::Instance ? CoinManager::Instance->GetCoin() : PrefInfo::GetCoin();
    counter->coinText->SetText(std::to_string(coins));
  }
  // The opening animation starts the fireworks with the panel. Its interstitial waits until the
  // medals and coins have landed (OfferInterstitialWhenSettled).
  WinStartEffect();
}

// Clean must come first, because the branches below set coinAdd only in some cases and rely on it
// being 0 otherwise.
void ResultPanel::SetUp(int level, int totalStar) {
  Clean();
  const GameMode mode = CurrentMode();
  if (Text* t = levelText.Get()) t->SetText("level " + std::to_string(level));

  const int column = GetRandom().Range(0, static_cast<int>(Controller::congratTexts[0].size()));
  std::string congrat = NO_MEDAL_TEXT;
  // Medal counts start at 1 and the table's rows at 0. A count outside the table, such as 0, keeps
  // NO_MEDAL_TEXT.
  if (totalStar >= 1 && totalStar <= static_cast<int>(Controller::congratTexts.size())) {
    congrat = std::string(Controller::congratTexts[totalStar - 1][column]);
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (char& c : congrat) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  if (Text* t = congratText.Get()) t->SetText(congrat);

  // Must be read before SetTotalStarForLevel below, since the medals earned now are rewarded
  // against the earlier best.
  currentStar = PrefInfo::GetTotalStarForLevel(level, mode);
  if ((PrefInfo::IsLevelPassed(level, mode) != 0 && currentStar >= totalStar) || mode == GameMode::challenge) {
    // No new medal to reward.
    coinAdd = COINS_WITHOUT_MEDAL;
    // Pretends that all three medals were already held, so PrepareMedal treats none of them as new
    // and pays the flat amount.
    currentStar = 3;
    if (Animator* a = x2RewardAnimator.Get()) a->SetBool(ACTIVE, true);
  } else {
    PrefInfo::SetLevelPassed(level, mode);
    if (currentStar < totalStar) {
      if (GameObject* tab = coinTab.Get()) tab->SetActive(true);
    } else {
      // Nothing better than before (a skip): one coin flies, and the panel says so.
      coinAdd = COINS_WITHOUT_MEDAL;
    }
  }
  // With a stored best of 1 and 3 medals now, this is 2 * COINS_PER_MEDAL. It is the full sum
  // before any multiplier, and the ceiling for the running count in PrepareMedal.
  resultCoins = currentStar < totalStar ? (totalStar - currentStar) * COINS_PER_MEDAL : COINS_WITHOUT_MEDAL;

  // The first two weights set the limits; the third is not consulted, as x5 takes what remains.
  // With weights 70, 25 and 5, a draw up to 70 gives x2, 71 to 95 gives x3 and anything above 95
  // gives x5.
  const int draw = GetRandom().Range(0, 101);
  std::string multiText = "x3";
  Color multiColor = MULTI_PLAIN;
  multiReward = 3;
  if (draw <= multiRewardList[0]) {
    multiText = "x2";
    multiReward = 2;
  } else if (draw > multiRewardList[0] + multiRewardList[1]) {
    multiText = "x5";
    multiColor = MULTI_TOP;
    multiReward = 5;
  }
  if (Text* t = doubleRewardText.Get()) {
    t->SetText(multiText);
    t->SetColor(multiColor);
  }
  if (Animator* a = x2RewardAnimator.Get()) a->SetBool(ACTIVE, true);

  PrefInfo::SetTotalStarForLevel(level, totalStar, mode);
  ShowAdButtons();
  // Started only after currentStar and resultCoins are final, because the routine reads both.
  StartRoutine(PrepareMedal(totalStar));
  StartRoutine(OfferInterstitialWhenSettled());
  currentLevel = level;
  // The social offer shows itself when one is due.
  if (FacebookPanel::Instance) FacebookPanel::Instance->Show();
}

void ResultPanel::ShowAdButtons() {
  // The free hint is offered while the hint manager takes videos for hints.
  if (Button* b = freeHintButton.Get()) b->GetGameObject().SetActive(CanWatchAd());
}

void ResultPanel::SetCoin() {
  // The multiplier counts only after the video was rewarded: with coinAdd 20 and multiReward 3 the
  // text goes from "+20" to "+60".
  if (Text* t = coinText.Get()) t->SetText("+" + std::to_string(coinAdd * (rewarded ? multiReward : 1)));
}

void ResultPanel::PopCoinPanel() {
  if (Animator* a = coinPanel.Get()) a->SetTrigger(ACTIVE);
}

Routine ResultPanel::OfferInterstitialWhenSettled() {
  // Polls each frame until both the medals and the coins are done. With no RewardEffect there are
  // no flying coins to wait for, so the medals alone decide.
  while (!medalsDone_ || (RewardEffect::Instance && RewardEffect::Instance->UncreditedCoins() > 0)) {
    // Leaving early ends the routine with settled_ still false, so the interstitial is not shown
    // from here.
    if (press) co_return;
    co_await NextFrame();
  }
  settled_ = true;
  if (MasterAdsController::Instance) MasterAdsController::Instance->ShowInterstitial();
}

Routine ResultPanel::PrepareMedal(int totalStar) {
  co_await Seconds(MEDAL_DELAY_SECONDS);
  if (RewardEffect* effect = RewardEffect::Instance) {
    // Sends off the same amount that SetUp stored in resultCoins; the on-screen count is kept
    // separately in coinAdd.
    if (currentStar < totalStar) {
      effect->SetUp((totalStar - currentStar) * COINS_PER_MEDAL, PrizeType::Coin, COIN_FROM, false, false);
    } else {
      effect->SetUp(COINS_WITHOUT_MEDAL, PrizeType::Coin, COIN_FROM, false, false);
    }
  }
  // With no new medal the count would never rise in the loop below, so the flat amount is shown at
  // once.
  if (currentStar >= totalStar) SetCoin();
  co_await Seconds(FIRST_MEDAL_SECONDS);
  SFX sound = SFX::star1;
  for (int i = 0; i < totalStar && i < static_cast<int>(medalImages2.size()); ++i) {
    Play(sound, MEDAL_VOLUME);
    // Only medals beyond the earlier best add coins. With currentStar 1 and totalStar 3, index 0
    // just pops, while 1 and 2 each raise the count.
    if (i > currentStar - 1) {
      // The cap matters when UpdateRewarded has already raised coinAdd to the full sum while
      // medals are still popping; without it they would add their coins a second time.
      coinAdd = std::min(coinAdd + COINS_PER_MEDAL, resultCoins);
      SetCoin();
      PopCoinPanel();
    }
    co_await Seconds(POP_DELAY_SECONDS);
    StartRoutine(MedalPop(i));
    // Steps to the next sound by number, so the star sounds must stay consecutive in SFX, starting
    // at star1.
    sound = static_cast<SFX>(static_cast<int>(sound) + 1);
    const double until = GetTime().TimeSinceStart() + NEXT_MEDAL_SECONDS;
    // Waits frame by frame instead of in one long pause, so that a press ends the routine
    // promptly.
    while (GetTime().TimeSinceStart() < until) {
      if (press) co_return;
      co_await NextFrame();
    }
    if (press) co_return;
  }
  // Reached only when no press cut the sequence short. With no medals the loop is skipped and this
  // follows the opening delays.
  medalsDone_ = true;
}

Routine ResultPanel::MedalPop(int index) {
  Image* medal = medalImages2[index].Get();
  if (!medal) co_return;
  // The image may be destroyed while the routine is suspended, so after each frame it is reached
  // through the handle and not the raw pointer.
  const Handle<Image> handle(medal);
  medal->GetGameObject().SetActive(true);
  // Taken before the alpha is cleared, as this is the colour the fade works towards.
  const Color shown = medal->GetColor().WithAlpha(1);
  medal->SetAlpha(0);
  medal->GetTransform().SetLocalScale(POP_START_SCALE);
  if (effectStar) {
    // Behind the medal: the burst is the medal's slot's first child.
    GameObject* slot = medal->GetGameObject().Parent();
    GameObject& burst = GetScene().Instantiate(effectStar, slot);
    burst.SetSiblingIndex(0);
    if (SparkBurst* sparks = burst.GetComponent<SparkBurst>()) sparks->Play();
    // The burst may be gone before the delayed call runs, so the call keeps a handle and destroys
    // only what still exists.
    const Handle<GameObject> clone(&burst);
    Invoke("DestroyMedalBurst", MEDAL_BURST_SECONDS, [clone] {
      if (clone) clone->GetScene().Destroy(*clone.Get());
    });
  }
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

void ResultPanel::StoreRewardCoin(int coins) {
  PreferenceStore* store = GetScene().Services().Find<PreferenceStore>();
  if (!store) {
    DebugLog("ResultPanel: no preference store for the multiplied coins");
    return;
  }
  store->SetInt(MasterControl::CURRENT_REWARD_COIN_KEY, coins);
}

void ResultPanel::X2CoinReward() {
  CheckConnection();
  // The plain result is already handed to RewardEffect by PrepareMedal, so only the extra share is
  // stored: 20 coins at x3 store 40, for 60 in all. It is written before the video is requested,
  // so the amount is in place when the video ends.
  StoreRewardCoin(resultCoins * (multiReward - 1));
  ShowRewardedAd(RewardType::X2Coin);
  FireBaseManager::LogMultiRewardPress();
}

void ResultPanel::UpdateRewarded() {
  // Every coin of the result shows at once, multiplied; medals still popping add none.
  coinAdd = resultCoins;
  // Must be set before SetCoin, which applies the multiplier only when this flag is on.
  rewarded = true;
  SetCoin();
  PopCoinPanel();
  // The multiplier can be taken once per result; Clean enables the button again for the next one.
  if (Button* b = x2RewardButton.Get()) b->SetInteractable(false);
  if (Animator* a = x2RewardAnimator.Get()) a->SetBool(ACTIVE, false);
}

void ResultPanel::WatchAdFreeHint() {
  if (!CanWatchAd()) return;
  CheckConnection();
  FireBaseManager::LogFreeHint();
  ShowRewardedAd(RewardType::FreeHint);
}

void ResultPanel::OnWatchAd() {
  // The result stays as it was (medals, coins, multiplier); only the used offer goes.
  if (Button* b = freeHintButton.Get()) b->GetGameObject().SetActive(false);
  // Exactly one hint is granted, by the first of the three that is available; the store is written
  // directly only when both managers are missing.
  if (HintManager::Instance) {
    HintManager::Instance->GetMoreHint(1);
  } else if (CoinManager::Instance) {
    CoinManager::Instance->SetHint(1);
  } else {
    PrefInfo::SetTotalHint(PrefInfo::GetTotalHint() + 1);
  }
  if (MessagePanel* message = MessagePanel::Instance) {
    message->SetUp(FREE_HINT_HEADER, FREE_HINT_BODY, FREE_HINT_FOOTER);
    message->Active();
  }
}

void ResultPanel::WinStartEffect() {
  if (EffectManager::Instance) EffectManager::Instance->FireWork();
}

void ResultPanel::NextLevel() {
  // Next and Retry share this flag, so a double tap or a press on both acts once. Clean sets it
  // again.
  if (!canPress) return;
  canPress = false;
  const int perChapter = Catalogue::Game().GetTotalLevelPerChapter(CurrentMode());
  // The first test also guards the remainder against division by zero. With 50 levels per chapter,
  // level 100 ends a chapter and goes to WaitForMessage instead of straight to the next level.
  if (perChapter > 0 && currentLevel % perChapter == 0) {
    StartRoutine(WaitForMessage());
    return;
  }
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
  // Off the back stack before leaving: leaving the level pops the stack's top, which must then be
  // the level's own entry, or the level stays under the menu and the next press dies on it.
  if (BackButton::Instance) BackButton::Instance->Back(false);
  if (GameUI* hud = Hud()) hud->BackToHome();
}

// Closes the panel, after an interstitial if the result has settled. The closing step may run
// later, as the advert's callback, so it holds a handle and does nothing if the panel is gone by
// then.
void ResultPanel::Back() {
  const Handle<ResultPanel> self(this);
  auto close = [self] {
    if (self) Panel::PlayClose(self->GetGameObject(), self->closeStepAdded_, [self] {
        if (self) self->Deactive();
      });
  };
  // Leaving before the medals and coins have landed: no ad over them.
  if (MasterAdsController::Instance && settled_) {
    // The closing step goes along as a callback, leaving its timing to the ads controller.
    MasterAdsController::Instance->ShowInterstitial(close);
  } else {
    close();
  }
}

void ResultPanel::Close() {
  Play(SFX::clickSFX, 1);
  Back();
  // Also takes the panel's entry off the back stack, which Back alone does not do; OnBack does
  // this step for itself.
  if (BackButton::Instance) BackButton::Instance->Back(false);
}

// The last step of closing, passed to Panel::PlayClose as its callback.
void ResultPanel::Deactive() {
  if (BackButton::Instance) BackButton::Instance->Done();
  GetGameObject().SetActive(false);
}

// Returns the panel to its state before a result. It leaves currentStar, multiReward and
// currentLevel alone, as SetUp assigns all three afterwards.
void ResultPanel::Clean() {
  press = false;
  canPress = true;
  if (Button* b = x2RewardButton.Get()) b->SetInteractable(true);
  coinAdd = 0;
  resultCoins = 0;
  medalsDone_ = false;
  settled_ = false;
  rewarded = false;
  if (Text* t = coinText.Get()) t->SetText("+0");
  if (GameObject* tab = coinTab.Get()) tab->SetActive(false);
  for (const Handle<Image>& medal : medalImages2) {
    if (Image* m = medal.Get()) {
      m->GetGameObject().SetActive(false);
      // An interrupted pop can leave a medal half faded and oversized, so colour and scale are
      // both restored.
      m->SetColor(Color::White());
      m->GetTransform().SetLocalScale({1, 1});
    }
  }
}

bool ResultPanel::IsActive() const { return GetGameObject().ActiveSelf(); }

std::string ResultPanel::HexConverter(Color c) { return MessagePanel::HexConverter(c); }

}  // namespace inkleap
