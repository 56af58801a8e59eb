/*
 * Runs the shop panel: opening it, switching tabs, painting rows, buying items and granting free
 * coins. Ownership and the item in use are read through ShopKeys, while the member coin is a
 * snapshot of the balance that prices are compared with, so whole-list repaints re-read it first.
 * Choose handles a tapped row, then UpdateCoin and UpdateUsing bring the rows in line with the
 * change. The coins tab works out its wait from a stored time, and RewardAds only requests the
 * video: the coins themselves come through FreeCoin.
 */
#include "shop/ShopManager.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Clock.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/GameUIKit.h"
#include "progress/PrefInfo.h"
#include "results/RewardEffect.h"
#include "retention/TimeFromToGoogle.h"
#include "services/FireBaseManager.h"
#include "services/MasterControl.h"
#include "shop/CoinManager.h"
#include "shop/CoinPanel.h"
#include "shop/PenButton.h"
#include "shop/PenControl.h"
#include "sound/SoundManager.h"
#include "ui/BackButton.h"
#include "ui/MessagePanel.h"

namespace inkleap {

namespace {

void Play(SFX name) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(name, 1);
}

// A closed tab's face, lip and label.
constexpr Color QUIET_TAB = Color::FromRgb(0xE6E8EF);
constexpr Color QUIET_TAB_LIP = Color::FromRgb(0xC3C7D3);
constexpr Color QUIET_TAB_TEXT = Color::FromRgb(0x878787);

// Falls back to the saved balance when there is no CoinManager; UpdateCoin makes the same choice
// when it writes.
int Coins() { return CoinManager::Instance ? CoinManager::Instance->GetCoin() : PrefInfo::GetCoin(); }

void SetShown(const Handle<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

// Hours do not wrap at 24: 3725 gives 01:02:05, and the longest wait, 604800 seconds, gives
// 168:00:00, which still fits the buffer.
std::string Clock(int seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

}  // namespace

void ShopManager::Awake() {
  if (!Instance) Instance = this;
}

// Only the registered shop clears the pointer, so destroying another one leaves it valid.
void ShopManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ShopManager::Init() {
  if (!Instance) Instance = this;
}

std::vector<Handle<PenButton>>& ShopManager::Rows(ShopKind kind) {
  return kind == ShopKind::Pen ? listPenButtons : listEffectButtons;
}

// Row index, item id and catalogue index are the same number. A missing catalogue or an id outside
// the list gives 0 instead of reading past the vector.
int ShopManager::Price(ShopKind kind, int id) const {
  if (!catalogue || id < 0) return 0;
  if (kind == ShopKind::Pen) {
    return id < static_cast<int>(catalogue->pens.size()) ? catalogue->pens[static_cast<size_t>(id)].coinPrice : 0;
  }
  return id < static_cast<int>(catalogue->effects.size()) ? catalogue->effects[static_cast<size_t>(id)].coinPrice : 0;
}

void ShopManager::ShowCoin() {
  coin = Coins();
  if (Text* label = coinText.Get()) label->SetText(std::to_string(coin));
}

void ShopManager::Active() {
  FireBaseManager::LogPressPremium();
  Play(SFX::popUpOpen);
  if (BackButton::Instance) BackButton::Instance->SetUp(*this);
  Show();
  // The input and the flight target taken here are given back in Deactive, so the two methods must
  // stay paired.
  input_.Take();
  if (CoinPanel* counter = coinCounter.Get()) flights_.Take(*counter);
  ShowCoin();
  if (isPenInit) {
    InitPen();
  } else {
    FillListPen();
  }
  // If the pen tab is current this paints the pens a second time, but isPenInit is already set, so
  // the row in use is not switched twice.
  ChangeTab(currentTab);
}

void ShopManager::CoinHome() {
  Active();
  ChangeTab(COIN_TAB);
}

void ShopManager::ChangeTab(int id) {
  // Clamping keeps the index inside the four-element tab arrays: 0 opens the pens, 7 opens the
  // coins.
  currentTab = std::clamp(id, PEN_TAB, COIN_TAB);
  SetShown(penView, currentTab == PEN_TAB);
  SetShown(effectView, currentTab == EFFECT_TAB);
  SetShown(coinView, currentTab == COIN_TAB);
  if (Animator* a = penTabAnimator.Get()) a->SetBool("isActive", currentTab == PEN_TAB);
  if (Animator* a = effectTabAnimator.Get()) a->SetBool("isActive", currentTab == EFFECT_TAB);
  if (Animator* a = coinTabAnimator.Get()) a->SetBool("isActive", currentTab == COIN_TAB);
  if (Image* frame = boder.Get()) frame->SetColor(borderColor[static_cast<size_t>(currentTab)]);
  for (int tab = PEN_TAB; tab <= COIN_TAB; ++tab) {
    const size_t t = static_cast<size_t>(tab);
    const bool open = tab == currentTab;
    if (Image* face = tabFaces[t].Get()) face->SetColor(open ? borderColor[t] : QUIET_TAB);
    if (Image* lip = tabLips[t].Get()) lip->SetColor(open ? Lerp(borderColor[t], Color::Black(), 0.2f) : QUIET_TAB_LIP);
    if (Text* label = tabLabels[t].Get()) label->SetColor(open ? Color::White() : QUIET_TAB_TEXT);
  }
  Play(SFX::button1);
  // A list already built is still repainted, because a purchase refreshes only the rows of its own
  // kind and can leave the other list's prices out of date.
  if (currentTab == PEN_TAB) {
    if (isPenInit) InitPen(); else FillListPen();
  } else if (currentTab == EFFECT_TAB) {
    if (isEffectInit) InitEffect(); else FillListEffect();
  } else {
    ShowFreeCoin();
  }
}

void ShopManager::FillListPen() {
  // Must come before InitPen, since the rows are painted from what the keys hold at that moment.
  ShopKeys(GetScene()).GrantFirst(ShopKind::Pen);
  InitPen();
}

void ShopManager::FillListEffect() {
  ShopKeys(GetScene()).GrantFirst(ShopKind::Effect);
  InitEffect();
}

// The balance is read before BuildRows because for-sale rows are compared with it. The flag is set
// afterwards, so the entire first pass counts as the first time.
void ShopManager::InitPen() {
  coin = Coins();
  BuildRows(ShopKind::Pen);
  isPenInit = true;
}

void ShopManager::InitEffect() {
  coin = Coins();
  BuildRows(ShopKind::Effect);
  isEffectInit = true;
}

void ShopManager::BuildRows(ShopKind kind) {
  std::vector<Handle<PenButton>>& rows = Rows(kind);
  const bool firstTime = kind == ShopKind::Pen ? !isPenInit : !isEffectInit;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (PenButton* row = rows[i].Get()) RefreshRow(*row, kind, static_cast<int>(i), firstTime);
  }
}

void ShopManager::SetPenButton(PenButton& button, int index) { RefreshRow(button, ShopKind::Pen, index, !isPenInit); }

void ShopManager::SetEffectButton(PenButton& button, int index) {
  RefreshRow(button, ShopKind::Effect, index, !isEffectInit);
}

void ShopManager::RefreshRow(PenButton& button, ShopKind kind, int index, bool firstTime) {
  const ShopKeys keys(GetScene());
  button.id = index;
  if (!keys.IsOwned(kind, index)) {
    button.ShowForSale(Price(kind, index), coin >= Price(kind, index));
    return;
  }
  const bool inUse = keys.Current(kind) == index;
  button.ShowOwned(inUse);
  // Later changes of use get their SwitchState from UpdateUsing, so an ordinary repaint must not
  // call it again.
  if (inUse && firstTime) button.SwitchState();
}

void ShopManager::UpdateUsingPen(int oldPen, int newPen) { UpdateUsing(ShopKind::Pen, oldPen, newPen); }

void ShopManager::UpdateUsingEffect(int oldEffect, int newEffect) { UpdateUsing(ShopKind::Effect, oldEffect, newEffect); }

// Touches just the two rows involved and saves nothing; Choose writes the keys. Going from 0 to 3
// releases row 0 and marks row 3, while an old id of -1 finds no row and is skipped.
void ShopManager::UpdateUsing(ShopKind kind, int oldId, int newId) {
  std::vector<Handle<PenButton>>& rows = Rows(kind);
  auto row = [&](int id) -> PenButton* {
    return id >= 0 && id < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(id)].Get() : nullptr;
  };
  if (PenButton* old = row(oldId); old && oldId != newId) {
    old->ShowOwned(false);
    old->SwitchState();
  }
  if (PenButton* chosen = row(newId)) {
    chosen->ShowOwned(true);
    chosen->SwitchState();
  }
}

void ShopManager::UpdateStateBuy() { UpdateState(ShopKind::Pen); }

void ShopManager::UpdateStateBuyEffect() { UpdateState(ShopKind::Effect); }

// Owned rows are passed over so that their in-use marks survive; only prices still on offer are
// checked against the fresh balance.
void ShopManager::UpdateState(ShopKind kind) {
  coin = Coins();
  const ShopKeys keys(GetScene());
  std::vector<Handle<PenButton>>& rows = Rows(kind);
  for (size_t i = 0; i < rows.size(); ++i) {
    PenButton* row = rows[i].Get();
    const int id = static_cast<int>(i);
    if (row && !keys.IsOwned(kind, id)) row->ShowForSale(Price(kind, id), coin >= Price(kind, id));
  }
  ShowCoin();
}

void ShopManager::UpdateCoin(int spent, int type) {
  if (CoinManager::Instance) {
    // CoinManager takes a change, PrefInfo a new total: spending 300 of 500 passes -300 here but
    // 200 in the other branch.
    CoinManager::Instance->SetCoin(-spent);
  } else {
    PrefInfo::SetCoin(PrefInfo::GetCoin() - spent);
  }
  if (type != 0) {
    UpdateStateBuyEffect();
  } else {
    UpdateStateBuy();
  }
}

void ShopManager::Choose(ShopKind kind, int id) {
  ShopKeys keys(GetScene());
  // Read before anything is written, because UpdateUsing needs the id that is being replaced.
  const int current = keys.Current(kind);
  if (keys.IsOwned(kind, id)) {
    if (current == id) return;
    UpdateUsing(kind, current, id);
    keys.SetCurrent(kind, id);
  } else {
    const int price = Price(kind, id);
    // Compares the live balance, not the snapshot in coin. A balance equal to the price is enough;
    // a refusal returns before any key or coin changes.
    if (Coins() < price) {
      if (MessagePanel* message = MessagePanel::Instance) {
        message->SetUp(SORRY_HEADER, SORRY_BODY, SORRY_FOOTER);
        message->Active();
      }
      return;
    }
    // The coins, the item and its use are one change of the progress.
    auto buy = [&] {
      // The item is not yet owned at this point, so this refresh still paints its row as for sale;
      // UpdateUsing after the purchase turns it into the owned row in use.
      UpdateCoin(price, kind == ShopKind::Pen ? 0 : 1);
      keys.SetOwned(kind, id);
      keys.SetCurrent(kind, id);
    };
    if (PreferenceStore* store = GetScene().Services().Find<PreferenceStore>()) {
      store->Transaction(buy);
    } else {
      buy();
    }
    UpdateUsing(kind, current, id);
    Play(SFX::unboxPresent);
    if (kind == ShopKind::Pen) {
      FireBaseManager::LogBuyPen(id);
    } else {
      FireBaseManager::LogBuyEffect(id);
    }
  }
  // Reached after a purchase or a switch, once the new current id is stored; tapping the item
  // already in use returns earlier.
  if (PenControl::Instance) PenControl::Instance->SetInfor();
}

// Without a clock the wait counts as over. Otherwise the configured wait is limited to seven days
// before the elapsed time is subtracted.
int ShopManager::FreeCoinSecondsLeft() const {
  const IClock* clock = GetScene().Services().Find<IClock>();
  if (!clock) return 0;
  const DateTime now = clock->ToLocal(DailyNow(*this));
  const int total = std::clamp(PrefInfo::GetTotalSecondToFreeCoin(), 0, 7 * 86400);
  // A clock set back before the last free coins waits the whole time, never longer.
  const double elapsed = std::max(0.0, DateTime::SecondsBetween(PrefInfo::GetLastFreeShopCoinTime(), now));
  // The cast drops fractions: with a wait of 3600 and 3599.5 seconds elapsed, the remaining 0.5
  // becomes 0 and the button opens.
  return static_cast<int>(std::max(0.0, total - elapsed));
}

void ShopManager::ShowFreeCoin() {
  const int left = FreeCoinSecondsLeft();
  if (Button* button = freeCoinButton.Get()) {
    button->SetInteractable(left == 0);
    ShowLipButtonAvailable(*button, left == 0);
  }
  if (Text* line = freeCoinText.Get()) {
    line->SetText(left == 0 ? std::string("Watch a video for 100 coins") : "Next free coins in " + Clock(left));
  }
}

void ShopManager::Update() {
  input_.Keep();
  // Repainting on each update keeps the countdown moving and enables the button when it reaches 0.
  if (currentTab == COIN_TAB) ShowFreeCoin();
}

void ShopManager::RewardAds() {
  // Checks the wait itself, so a call that does not come from the button is held to it too.
  if (FreeCoinSecondsLeft() > 0) return;
  if (MasterControl* hub = MasterControl::Instance) {
    hub->CheckConnection();
    hub->ShowRewardedAd(RewardType::CoinInShop);
  }
  FireBaseManager::LogFreeCoinInShop();
}

void ShopManager::FreeCoin() {
  // The next ones come "Total_Seconds_To_FreeCoin" seconds from now.
  if (const IClock* clock = GetScene().Services().Find<IClock>()) {
    // Restarts the wait, stored in the same local time that FreeCoinSecondsLeft subtracts from.
    PrefInfo::SetLastFreeShopCoinTime(clock->ToLocal(DailyNow(*this)));
  }
  if (RewardEffect* effect = RewardEffect::Instance) {
    effect->SetUp(FREE_COIN_ICONS, PrizeType::Coin, FREE_COIN_FROM, false, false);
  } else if (CoinManager::Instance) {
    // With no effect to fly the icons, their 20 coins are added directly, making 100 with the 80
    // below.
    CoinManager::Instance->SetCoin(FREE_COIN_ICONS);
  }
  if (CoinManager::Instance) {
    CoinManager::Instance->SetCoin(FREE_COINS_AT_ONCE);
  } else {
    PrefInfo::SetCoin(PrefInfo::GetCoin() + FREE_COINS_AT_ONCE);
  }
  // A larger balance can bring prices within reach in both lists, so both are refreshed.
  UpdateStateBuy();
  UpdateStateBuyEffect();
  ShowFreeCoin();
}

void ShopManager::Deactive() {
  Panel::Deactive();
  input_.Give();
  flights_.Give();
}

}  // namespace inkleap
