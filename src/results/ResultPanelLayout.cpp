// The result panel's layout: the level and the congratulation line over three medal slots (the
// middle one raised), the coins earned with the multiplier beside them, then retry, the free hint
// and next; home in the card's corner, the coin counter in the screen's corner.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenClip.h"
#include "play/GameUIKit.h"
#include "results/ResultPanel.h"
#include "results/RewardLook_internal.h"
#include "results/SparkBurst.h"
#include "shop/CoinPanel.h"

namespace inkleap {

namespace {

// The bottom row is fitted to this width. From the card's centre, retry spans -206 to -122, the
// hint -110 to -26 and next -6 to 206, which leaves 24 units free at either side. A change to the
// width or to a button size has to keep these apart.
constexpr Vec2 CARD_SIZE{460, 500};
// Each medal slot: centre (from the card's centre) and size.
struct Slot {
  Vec2 centre;
  float size;
};
// The side slots end 78 units from the centre and the middle one 62, so 16 units separate them.
// The order is that of medalImages2: left, middle, right.
constexpr Slot SLOTS[3] = {{{-128, 34}, 100}, {{0, 60}, 124}, {{128, 34}, 100}};
// Shared by the coin display and the multiplier so that they stay on one line. The display spans
// -188 to -12 across and the multiplier 31 to 181.
constexpr float ROW_Y = -76;
constexpr Vec2 COIN_DISPLAY_SIZE{176, 60};
constexpr Vec2 MULTIPLIER_SIZE{150, 64};
constexpr Vec2 SMALL_BUTTON_SIZE{84, 72};
constexpr Vec2 NEXT_SIZE{212, 72};
constexpr float HOME_SIZE = 52;
constexpr float BOTTOM = 26;
constexpr float SIDE = 24;
constexpr Vec2 COUNTER_SIZE{150, 52};
// The medal burst: sparks, their size and reach, units.
constexpr int MEDAL_SPARKS = 10;
constexpr float MEDAL_SPARK_SIZE = 18;
constexpr float MEDAL_SPARK_REACH = 92;

// "+0" beside a coin on a pale gold pill; its animator pops it as the coins change.
void AddCoinDisplay(GameObject& card, ResultPanel& panel, const RewardLook& look) {
  GameObject& display =
      AddRect(card, "CoinDisplay", {0.5f, 0.5f}, {0.5f, 0.5f}, {-100, ROW_Y}, COIN_DISPLAY_SIZE);
  // A corner radius of half the height, 30 here, rounds the ends fully into a pill.
  AddRounded(AddFill(display, "Pill"), look.coin.WithAlpha(0.2f), COIN_DISPLAY_SIZE.y * 0.5f);
  AddIcon(AddRect(display, "Coin", {0, 0.5f}, {0, 0.5f}, {10, 0}, {44, 44}), "coin", Color::White());
  // The text begins 8 units after the coin, which covers 10 to 54. It is 176 - 70 = 106 wide, so
  // it ends at 168, 8 units before the pill's edge.
  panel.coinText = &AddPlacedLabel(display, "CoinText", "+0", HeadingStyle(34, look.palette.textDark), {0, 0.5f},
                                   {0, 0.5f}, {62, 0}, {COIN_DISPLAY_SIZE.x - 70, 48});
  Animator& pop = display.AddComponent<Animator>();
  TweenClip pulse = TweenClip::Pulse(0.22f, 1.14f);
  // The clip hangs on a trigger, so it must run once and stop; looping, the coins would go on
  // pulsing after a single change.
  pulse.loop = false;
  pop.AddTrigger("Active", pulse);
  panel.coinPanel = &pop;

  // A first or improved result wears a ribbon on the coins.
  GameObject& tab = AddRect(display, "CoinTab", {0, 1}, {0.5f, 0.5f}, {30, 4}, {96, 26});
  // The tab's pivot is its middle, so it tilts in place and stays centred on the pill's top left
  // corner.
  tab.GetTransform().SetLocalRotation(8);
  AddRounded(AddFill(tab, "Face"), look.palette.danger, 13);
  AddPlacedLabel(tab, "Label", "NEW BEST", HeadingStyle(13, Color::White()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {92, 22});
  tab.SetActive(false);
  panel.coinTab = &tab;
}

// Must run before AddButtons, which attaches the click handler through panel.x2RewardButton.
void AddMultiplier(GameObject& card, ResultPanel& panel, const RewardLook& look) {
  ButtonLook multiLook;
  multiLook.face = look.coin;
  multiLook.lip = look.coinShade;
  multiLook.content = look.palette.textDark;
  // Moved in rather than assigned from literals: GCC 12 warns falsely about short-string copies here.
  multiLook.icon = std::string("video");
  // A starting label only: the text is kept in doubleRewardText so that the panel can show the
  // multiplier it draws, which may also be 3 or 5.
  multiLook.label = std::string("x2");
  multiLook.labelSize = 32;
  Button& button = AddLipButton(card, "X2CoinReward", multiLook, {0.5f, 0.5f}, {0.5f, 0.5f}, {106, ROW_Y},
                                MULTIPLIER_SIZE);
  panel.x2RewardButton = &button;
  // Relies on AddLipButton naming its children Face and Label; the lookup is used directly, so a
  // renamed child has to be changed here as well.
  panel.doubleRewardText = button.GetGameObject().Find("Face/Label")->GetComponent<Text>();
  Animator& animator = button.GetGameObject().AddComponent<Animator>();
  // A bool rather than a trigger, because this pulse is a lasting state that the panel switches on
  // and off, not a single pop.
  animator.AddBool("Active", TweenClip::Pulse(0.9f, 1.07f));
  panel.x2RewardAnimator = &animator;
}

void AddButtons(GameObject& card, ResultPanel& panel, const RewardLook& look) {
  const HudPalette& palette = look.palette;
  ButtonLook retryLook;
  retryLook.face = palette.quiet;
  retryLook.lip = palette.quietShade;
  retryLook.content = palette.iconInk;
  retryLook.icon = "retry";
  // Centre of the leftmost button, measured from the card's middle: -230 + 24 + 42 = -164. The
  // hint button follows from it at -164 + 84 + 12 = -68.
  const float left = -CARD_SIZE.x * 0.5f + SIDE + SMALL_BUTTON_SIZE.x * 0.5f;
  Button& retry = AddLipButton(card, "Retry", retryLook, {0.5f, 0}, {0.5f, 0}, {left, BOTTOM}, SMALL_BUTTON_SIZE);

  ButtonLook hintLook;
  hintLook.face = look.video;
  hintLook.lip = look.videoShade;
  hintLook.icon = "hint";
  Button& hint = AddLipButton(card, "WatchAdFreeHint", hintLook, {0.5f, 0}, {0.5f, 0},
                              {left + SMALL_BUTTON_SIZE.x + 12, BOTTOM}, SMALL_BUTTON_SIZE);
  // The video mark says what the hint costs.
  GameObject& mark = AddRect(hint.GetGameObject(), "Video", {1, 1}, {0.5f, 0.5f}, {-8, -6}, {30, 30});
  Image& disc = AddRounded(mark, Color::White(), 15);
  // The mark sits over the button's corner; without raycasts on the disc, a press there still
  // reaches the button beneath.
  disc.SetRaycastTarget(false);
  AddIcon(AddFill(mark, "Icon", 5), "video", look.video);
  panel.freeHintButton = &hint;

  ButtonLook nextLook;
  nextLook.face = palette.primary;
  nextLook.lip = palette.primaryShadow;
  nextLook.icon = "next";
  nextLook.label = "NEXT";
  nextLook.labelSize = 28;
  // Placed from the right edge, mirroring retry: 230 - 24 - 106 = 100.
  Button& next = AddLipButton(card, "NextLevel", nextLook, {0.5f, 0}, {0.5f, 0},
                              {CARD_SIZE.x * 0.5f - SIDE - NEXT_SIZE.x * 0.5f, BOTTOM}, NEXT_SIZE);

  // Copied from retry so the two quiet buttons keep the same colours; only the icon differs.
  ButtonLook homeLook = retryLook;
  homeLook.icon = "home";
  Button& home = AddLipButton(card, "BackToHome", homeLook, {0, 1}, {0, 1}, {18, -16}, {HOME_SIZE, HOME_SIZE});

  // The handlers hold a handle rather than a reference, so a click that arrives after the panel is
  // gone does nothing.
  const Handle<ResultPanel> handle(&panel);
  retry.AddOnClick([handle] { if (handle) handle->Retry(); });
  next.AddOnClick([handle] { if (handle) handle->NextLevel(); });
  hint.AddOnClick([handle] { if (handle) handle->WatchAdFreeHint(); });
  // Home takes the same path as the back key, so both leave the panel in the same way.
  home.AddOnClick([handle] { if (handle) handle->OnBack(); });
  panel.x2RewardButton->AddOnClick([handle] { if (handle) handle->X2CoinReward(); });
}

// The coins in hand, in the screen's top-right corner: where the coins fly.
void AddCoinCounter(GameObject& panelObject, ResultPanel& panel, const RewardLook& look) {
  // Hangs on the full panel, not on the card, so the anchor {1, 1} means the screen's corner. As a
  // child of the panel it is shown and hidden along with it.
  GameObject& counter = AddRect(panelObject, "CoinCounter", {1, 1}, {1, 1}, {-20, -24}, COUNTER_SIZE);
  AddRounded(AddFill(counter, "Pill"), look.palette.panel, COUNTER_SIZE.y * 0.5f);
  GameObject& icon = AddRect(counter, "Coin", {0, 0.5f}, {0.5f, 0.5f}, {28, 0}, {46, 46});
  AddIcon(icon, "coin", Color::White());
  Text& count = AddPlacedLabel(counter, "CoinCount", "0", HeadingStyle(26, look.palette.textDark), {0, 0.5f}, {0, 0.5f},
                               {56, 0}, {COUNTER_SIZE.x - 70, 40});
  CoinPanel& coins = counter.AddComponent<CoinPanel>();
  coins.coinText = &count;
  coins.coinTransform = &icon.GetTransform();
  panel.coinCounter = &coins;
}

}  // namespace

// Builds the tree from the frame inwards and stores a handle to each part the panel changes later.
// The look and the frame are locals, so whatever runs after this function returns must hold its
// own copy or handle.
ResultPanel& CreateResultPanel(Canvas& canvas) {
  const RewardLook look = LoadRewardLook();
  const HudPalette& palette = look.palette;
  const PanelFrame frame = AddPanelFrame(canvas.GetGameObject(), "ResultPanel", CARD_SIZE, palette);
  GameObject& card = *frame.card;
  ResultPanel& panel = frame.panel->AddComponent<ResultPanel>();

  panel.levelText = &AddPlacedLabel(card, "LevelText", "level 1", HeadingStyle(22, palette.textMuted), {0.5f, 1},
                                    {0.5f, 1}, {0, -24}, {260, 30});
  Text& congrat =
      AddPlacedLabel(card, "CongratText", "", HeadingStyle(42, palette.textDark), {0.5f, 1}, {0.5f, 1}, {0, -58}, {320, 56});
  // A long congratulation may shrink from size 42, down to 24, to fit its 320-unit box.
  congrat.SetBestFit(true, 24);
  panel.congratText = &congrat;

  for (int i = 0; i < 3; ++i) {
    const Slot& slot = SLOTS[i];
    GameObject& holder = AddRect(card, "Medal " + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, slot.centre,
                                 {slot.size, slot.size});
    // The empty slot stays; the earned medal pops in over it.
    Image& empty = AddIcon(AddFill(holder, "Empty"), "medal_off", Color::White());
    // Faded so that an unearned slot reads as a gap beside an earned medal.
    empty.SetAlpha(0.45f);
    Image& medal = AddIcon(AddFill(holder, "Earned"), "medal_on", Color::White());
    // Starts hidden, since a medal shows only once the panel's medal routine pops it in.
    medal.GetGameObject().SetActive(false);
    panel.medalImages2[i] = &medal;
  }
  // Copied out of the palette because the template below runs long after `look` has gone out of
  // scope.
  const Color sparkColor = palette.medalGold;
  panel.effectStar = [sparkColor](Scene& scene, GameObject* parent) -> GameObject& {
    GameObject& burst = scene.CreateObject("EffectStar", parent);
    RectTransform& rect = burst.AddComponent<RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The burst's own rectangle is just a point at its parent's centre. The sparks reach 92 units
    // from it, well past a slot's half size of 50 or 62, so they show around the medal.
    rect.SetSizeDelta({1, 1});
    burst.AddComponent<SparkBurst>().Build(MEDAL_SPARKS, sparkColor, MEDAL_SPARK_SIZE, MEDAL_SPARK_REACH);
    return burst;
  };

  AddCoinDisplay(card, panel, look);
  AddMultiplier(card, panel, look);
  AddButtons(card, panel, look);

  // The daily challenge's free hint, announced over the card.
  GameObject& notice = AddRect(card, "FreeHintNotify", {0.5f, 1}, {0.5f, 0}, {0, 10}, {210, 40});
  AddRounded(AddFill(notice, "Face"), palette.secondary, 20);
  AddPlacedLabel(notice, "Label", "+1 FREE HINT", HeadingStyle(20, Color::White()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                 {200, 32});
  notice.SetActive(false);
  panel.freeHintNotify = &notice;

  AddCoinCounter(*frame.panel, panel, look);

  AddFrameAnimator(frame);
  frame.panel->SetActive(false);
  return panel;
}

}  // namespace inkleap
