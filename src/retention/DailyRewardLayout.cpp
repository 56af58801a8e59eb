// The daily reward's panel: the title and a line under it, seven day cards (days 1-4 on the first
// row, 5 and 6 and a wide day 7 on the second), each with its title, its prize and amount, a
// check once claimed and a line in the state's colour; the OK button under them.

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenClip.h"
#include "play/GameUIKit.h"
#include "results/Reward.h"
#include "retention/DailyRewardController.h"
#include "retention/DailyRewardTable.h"
#include "shop/CoinCounter.h"
#include "shop/CoinPanel.h"

namespace inkleap {

namespace {

constexpr Vec2 CARD_SIZE{480, 560};
constexpr Vec2 DAY_SIZE{100, 150};
constexpr float DAY_GAP = 10;
constexpr float FIRST_ROW = -130;
// Offsets run down from the card's top edge: the second row starts at -130 - 150 - 16 = -296 and
// ends at -446. That leaves 18 units above the OK button, whose top is 26 + 70 = 96 from the
// bottom of the 560-high card.
constexpr float SECOND_ROW = FIRST_ROW - DAY_SIZE.y - 16;

// What the card shows: each prize's icon and its amount, side by side (day 7 brings three).
struct Shown {
  // The name given to AddIcon. AddDay also compares it with "hint" and "skip" to choose the tint,
  // so a renamed icon has to change there too.
  std::string icon;
  std::string amount;
};

// Coins go in first, which makes them the main prize in AddDay. The flight's coins are counted in:
// day 6 shows 370 + 30 = 400 and gets the stack, day 5 shows 170 + 30 = 200 and a single coin.
std::vector<Shown> ShownFor(const DayReward& day) {
  std::vector<Shown> shown;
  if (day.TotalCoins() > 0) shown.push_back({day.TotalCoins() >= 400 ? "coin_stack" : "coin", std::to_string(day.TotalCoins())});
  if (day.hints > 0) shown.push_back({"hint", std::to_string(day.hints)});
  if (day.skips > 0) shown.push_back({"skip", std::to_string(day.skips)});
  return shown;
}

// `index` counts from 0 and picks the row of DAILY_REWARDS, so it must stay within 0..6. The
// handles set on the Reward are the ones Init uses to redraw the card.
Reward& AddDay(GameObject& card, int index, Vec2 position, Vec2 size, const HudPalette& palette) {
  GameObject& day = AddRect(card, "Day " + std::to_string(index + 1), {0.5f, 1}, {0.5f, 1}, position, size);
  // The face has to be the day's first child: Init recolours whatever Child(0) returns.
  AddRounded(AddFill(day, "Face"), palette.quiet, HUD_CORNER);
  Reward& reward = day.AddComponent<Reward>();
  reward.title = &AddPlacedLabel(day, "Title", "DAY " + std::to_string(index + 1), HeadingStyle(20, palette.textDark),
                                 {0.5f, 1}, {0.5f, 1}, {0, -8}, {size.x - 8, 28});
  const std::vector<Shown> prizes = ShownFor(DAILY_REWARDS[static_cast<size_t>(index)]);
  const float slot = size.x / static_cast<float>(prizes.size());
  for (size_t i = 0; i < prizes.size(); ++i) {
    const Shown& shown = prizes[i];
    // The slot's centre, measured from the middle of the card: day 7 is 210 wide with three
    // prizes, so its slots are 70 wide and centred at -70, 0 and 70.
    const float x = slot * (static_cast<float>(i) + 0.5f) - size.x * 0.5f;
    GameObject& icon = AddRect(day, "Prize", {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 4}, {58, 58});
    const bool glyph = shown.icon == "hint" || shown.icon == "skip";
    AddIcon(icon, shown.icon, glyph ? palette.secondary : Color::White());
    Text& amount = AddPlacedLabel(day, "Amount", shown.amount, HeadingStyle(20, palette.textDark), {0.5f, 0},
                                  {0.5f, 0}, {x, 18}, {slot - 6, 26});
    // Reward has a single icon and amount, so the first prize stands for the day.
    if (i == 0) {
      reward.rewardObj = &icon;
      reward.coinText = &amount;
    }
  }
  GameObject& line = AddRect(day, "Line", {0.5f, 0}, {0.5f, 0}, {0, 6}, {size.x - 24, 6});
  reward.line = &AddRounded(line, palette.iconInk, 3);
  // The check of a claimed day.
  GameObject& check = AddRect(day, "Claimed", {1, 0.5f}, {0.5f, 0.5f}, {-16, 14}, {28, 28});
  Image& disc = check.AddComponent<Image>();
  disc.SetSprite(Sprite::MakeCircle());
  disc.SetColor(palette.primary);
  disc.SetRaycastTarget(false);
  AddIcon(AddFill(check, "Mark", 6), "check", Color::White());
  check.SetActive(false);
  reward.lockObj = &check;

  Animator& animator = day.AddComponent<Animator>();
  animator.AddTrigger("Active", TweenClip::Pulse(0.9f, 1.08f));
  TweenClip open = TweenClip::Pulse(0.2f, 1.04f);
  // Init fires "Open" on days already claimed, which should pop once and then rest.
  open.loop = false;
  animator.AddTrigger("Open", open);
  return reward;
}

}  // namespace

DailyRewardController& CreateDailyRewardController(Canvas& canvas) {
  const HudPalette palette = LoadHudPalette();
  PanelFrame frame = AddPanelFrame(canvas.GetGameObject(), "DailyRewardController", CARD_SIZE, palette);
  GameObject& card = *frame.card;
  DailyRewardController& daily = frame.panel->AddComponent<DailyRewardController>();

  AddPlacedLabel(card, "Heading", "DAILY REWARD", HeadingStyle(34, palette.textDark), {0, 1}, {0, 1}, {28, -28},
                 {300, 46});
  daily.coinCounter = &AddCoinCounter(card, "Coins", {1, 1}, {1, 1}, {-20, -26}, {130, 46}, palette);
  LabelStyle note;
  note.size = 19;
  note.color = palette.textMuted;
  AddPlacedLabel(card, "Note", "Come back every day: day 7 brings the most", note, {0.5f, 1}, {0.5f, 1}, {0, -78},
                 {CARD_SIZE.x - 40, 30});

  const float step = DAY_SIZE.x + DAY_GAP;
  // Centres fall at -165, -55, 55 and 165, so the row is 430 wide and leaves 25 on each side.
  for (int i = 0; i < 4; ++i) {
    daily.listDaily[static_cast<size_t>(i)] =
        &AddDay(card, i, {(i - 1.5f) * step, FIRST_ROW}, DAY_SIZE, palette);
  }
  for (int i = 4; i < 6; ++i) {
    daily.listDaily[static_cast<size_t>(i)] =
        &AddDay(card, i, {(i - 4 - 1.5f) * step, SECOND_ROW}, DAY_SIZE, palette);
  }
  // Centred at 110 and 210 wide, it spans 5 to 215: one gap after day 6 and flush with day 4's
  // right edge.
  daily.listDaily[6] = &AddDay(card, 6, {step, SECOND_ROW}, {2 * DAY_SIZE.x + DAY_GAP, DAY_SIZE.y}, palette);

  ButtonLook ok;
  ok.face = palette.primary;
  ok.lip = palette.primaryShadow;
  ok.label = "OK";
  ok.labelSize = 28;
  AddLipButton(card, "Close", ok, {0.5f, 0}, {0.5f, 0}, {0, 26}, {200, 70}).AddOnClick([&daily] { daily.Close(); });

  AddFrameAnimator(frame);
  frame.panel->SetActive(false);
  // Runs after the cards are in listDaily, since Init skips empty handles. currentDaily is still 0
  // here, so no card counts as today's and no reward is claimed by building the panel.
  daily.Init();
  return daily;
}

}  // namespace inkleap
