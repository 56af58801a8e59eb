#pragma once
// The shop: three tabs — pens, effects and coins. Pens and effects are bought once with coins at
// their catalogue price and can then be put in use (exactly one of each is in use); a purchase the
// coins do not reach is refused with "SORRY!" and changes nothing. The coins tab offers free coins
// for a rewarded video, at most once per "Total_Seconds_To_FreeCoin" seconds after the last.

#include <array>
#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "shop/ShopCatalogue.h"
#include "shop/ShopKeys.h"
#include "retention/LevelInputHold.h"
#include "shop/CoinCounter.h"
#include "ui/Panel.h"

namespace inkleap {

class Animator;
class Button;
class CoinPanel;
class Canvas;
class GameObject;
class Image;
class PenButton;
class RectTransform;
class Text;

class ShopManager : public Panel {
 public:
  // The scene's shop (the first created), or null.
  inline static ShopManager* Instance = nullptr;

  // Tabs.
  static constexpr int PEN_TAB = 1, EFFECT_TAB = 2, COIN_TAB = 3;
  // A free-coin video: coins at once, and coins that fly in (one per icon) from FREE_COIN_FROM.
  static constexpr int FREE_COINS_AT_ONCE = 80;
  static constexpr int FREE_COIN_ICONS = 20;
  static constexpr Vec2 FREE_COIN_FROM{0, -150};
  // The refusal.
  static constexpr std::string_view SORRY_HEADER = "SORRY!";
  static constexpr std::string_view SORRY_BODY = "You have not enough coin.";
  static constexpr std::string_view SORRY_FOOTER = "Please buy coin to do it.";

  // The catalogues (listPens, listEffects): index = id.
  std::shared_ptr<const ShopCatalogue> catalogue;
  std::vector<Handle<PenButton>> listPenButtons, listEffectButtons;
  // Scroll contents of the two lists, and the row templates' builder.
  Handle<RectTransform> penViewTf, effectViewTf;
  Handle<Text> coinText;
  // The shop's coin counter, where the free coins fly.
  Handle<CoinPanel> coinCounter;
  Handle<GameObject> penView, effectView, coinView;
  Handle<Animator> penTabAnimator, effectTabAnimator, coinTabAnimator;
  Handle<Image> boder;
  // Frame colour per tab (index 1..3), and the tabs' faces, lips and labels, which wear it while
  // their tab is open.
  std::array<Color, 4> borderColor{};
  std::array<Handle<Image>, 4> tabFaces, tabLips;
  std::array<Handle<Text>, 4> tabLabels;
  // Coins as last read.
  int coin = 0;
  int currentTab = PEN_TAB;
  bool isPenInit = false, isEffectInit = false;
  // The free-coin button and its line (the wait left, or what it gives).
  Handle<Button> freeCoinButton;
  Handle<Text> freeCoinText;

  void Init() override;
  // Opens on the current tab.
  void Active() override;
  // Opens on the coins tab.
  void CoinHome();
  void ChangeTab(int id);
  void FillListPen();
  void FillListEffect();
  void InitPen();
  void InitEffect();
  void SetPenButton(PenButton& button, int index);
  void SetEffectButton(PenButton& button, int index);
  void UpdateUsingPen(int oldPen, int newPen);
  void UpdateUsingEffect(int oldEffect, int newEffect);
  // Greys the prices the coins do not reach.
  void UpdateStateBuy();
  void UpdateStateBuyEffect();
  // Spends `coin` coins on a pen (type 0) or an effect (1) and refreshes the prices.
  void UpdateCoin(int coin, int type);
  // The free-coin button: a rewarded video (when the wait is over).
  void RewardAds();
  // The video was watched: 80 coins at once and 20 that fly in.
  void FreeCoin();
  // A row was tapped: buys or puts in use item `id` of `kind`.
  void Choose(ShopKind kind, int id);
  // Seconds until the next free coins (0: now).
  int FreeCoinSecondsLeft() const;

  // Hides the panel and gives the level its input back.
  void Deactive() override;

  std::string_view ClassName() const override { return "ShopManager"; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  LevelInputHold input_;
  FlightTarget flights_;
  // The rows of `kind` built the first time (from the catalogue), refreshed later.
  void BuildRows(ShopKind kind);
  void RefreshRow(PenButton& button, ShopKind kind, int index, bool firstTime);
  void UpdateUsing(ShopKind kind, int oldId, int newId);
  void UpdateState(ShopKind kind);
  std::vector<Handle<PenButton>>& Rows(ShopKind kind);
  int Price(ShopKind kind, int id) const;
  void ShowCoin();
  void ShowFreeCoin();
};

// Builds the hidden shop "ShopManager" on `canvas` over `catalogue`.
ShopManager& CreateShopManager(Canvas& canvas, std::shared_ptr<const ShopCatalogue> catalogue);

}  // namespace inkleap
