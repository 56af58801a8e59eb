// The result panel's layout: the level and the congratulation line over three medal slots (the
// middle one raised), then retry and next.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/GameUIKit.h"
#include "results/ResultPanel.h"

namespace inkleap {

namespace {

constexpr Vec2 CARD_SIZE{440, 450};
// Each medal slot: centre (from the card's centre) and size.
struct Slot {
  Vec2 centre;
  float size;
};
constexpr Slot SLOTS[3] = {{{-128, -2}, 100}, {{0, 24}, 124}, {{128, -2}, 100}};
constexpr Vec2 RETRY_SIZE{96, 72};
constexpr Vec2 NEXT_SIZE{236, 72};

}  // namespace

ResultPanel& CreateResultPanel(Canvas& canvas) {
  const HudPalette palette = LoadHudPalette();
  const PanelFrame frame = AddPanelFrame(canvas.GetGameObject(), "ResultPanel", CARD_SIZE, palette);
  GameObject& card = *frame.card;
  ResultPanel& panel = frame.panel->AddComponent<ResultPanel>();

  LabelStyle levelStyle;
  levelStyle.size = 22;
  levelStyle.color = palette.textMuted;
  levelStyle.face = FontFace::Heading;
  levelStyle.bold = true;
  panel.levelText = &AddPlacedLabel(card, "LevelText", "level 1", levelStyle, {0.5f, 1}, {0.5f, 1}, {0, -26}, {360, 30});
  LabelStyle congratStyle = levelStyle;
  congratStyle.size = 42;
  congratStyle.color = palette.textDark;
  Text& congrat =
      AddPlacedLabel(card, "CongratText", "", congratStyle, {0.5f, 1}, {0.5f, 1}, {0, -62}, {CARD_SIZE.x - 40, 56});
  congrat.SetBestFit(true, 24);
  panel.congratText = &congrat;

  for (int i = 0; i < 3; ++i) {
    const Slot& slot = SLOTS[i];
    GameObject& holder = AddRect(card, "Medal " + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, slot.centre,
                                 {slot.size, slot.size});
    // The empty slot stays; the earned medal pops in over it.
    Image& empty = AddIcon(AddFill(holder, "Empty"), "medal_off", Color::White());
    empty.SetAlpha(0.45f);
    Image& medal = AddIcon(AddFill(holder, "Earned"), "medal_on", Color::White());
    medal.GetGameObject().SetActive(false);
    panel.medalImages2[i] = &medal;
  }

  ButtonLook retryLook;
  retryLook.face = palette.quiet;
  retryLook.lip = palette.quietShade;
  retryLook.content = palette.iconInk;
  retryLook.icon = "retry";
  Button& retry = AddLipButton(card, "Retry", retryLook, {0.5f, 0}, {0.5f, 0}, {-CARD_SIZE.x * 0.5f + 30 + RETRY_SIZE.x * 0.5f, 30},
                               RETRY_SIZE);
  ButtonLook nextLook;
  nextLook.face = palette.primary;
  nextLook.lip = palette.primaryShadow;
  nextLook.icon = "next";
  nextLook.label = "NEXT";
  nextLook.labelSize = 28;
  Button& next = AddLipButton(card, "NextLevel", nextLook, {0.5f, 0}, {0.5f, 0}, {CARD_SIZE.x * 0.5f - 30 - NEXT_SIZE.x * 0.5f, 30},
                              NEXT_SIZE);
  const Handle<ResultPanel> handle(&panel);
  retry.AddOnClick([handle] { if (handle) handle->Retry(); });
  next.AddOnClick([handle] { if (handle) handle->NextLevel(); });

  AddFrameAnimator(frame);
  frame.panel->SetActive(false);
  return panel;
}

}  // namespace inkleap
