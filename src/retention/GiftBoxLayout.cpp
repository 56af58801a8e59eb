// The gift box under the result panel's card: a white pill with the gift, a bar of the levels won
// towards it and a caption; tapping it opens the present when it is ready. And the present's
// overlay: a dim backdrop, the wrapped present that wobbles until tapped, and the prize it holds.

#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenClip.h"
#include "play/GameUIKit.h"
#include "retention/GiftBox.h"
#include "retention/PresentBox.h"

namespace inkleap {

namespace {

constexpr Vec2 GIFT_SIZE{300, 84};
// Under the result card (460 x 500, centred), clear of the banner.
constexpr float GIFT_Y = -322;
constexpr Vec2 PRESENT_SIZE{220, 220};

}  // namespace

GiftBox& CreateGiftBox(GameObject& parent) {
  const HudPalette palette = LoadHudPalette();
  GameObject& holder = AddRect(parent, "GiftBox", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, GIFT_Y}, GIFT_SIZE);
  AddRounded(holder, palette.panel, GIFT_SIZE.y * 0.5f).SetRaycastTarget(true);
  Button& tap = holder.AddComponent<Button>();
  GiftBox& box = holder.AddComponent<GiftBox>();
  tap.AddOnClick([&box] { box.Open(); });

  GameObject& gift = AddRect(holder, "Gift", {0, 0.5f}, {0.5f, 0.5f}, {44, 4}, {64, 64});
  box.giftImage = &AddIcon(gift, "gift", Color::White());
  Animator& wobble = gift.AddComponent<Animator>();
  wobble.AddTrigger("Ready", TweenClip::Pulse(0.7f, 1.18f));
  TweenClip rest = TweenClip::Pulse(0.2f, 1.0f);
  rest.loop = false;
  wobble.AddTrigger("Idle", rest);
  box.effectAni = &wobble;

  GameObject& track = AddRect(holder, "Progress", {0, 0.5f}, {0, 0.5f}, {88, 14}, {GIFT_SIZE.x - 112, 14});
  AddRounded(track, palette.quiet, 7);
  Image& fill = AddRounded(AddFill(track, "Fill"), palette.medalGold, 7);
  fill.SetFillMethod(FillMethod::Horizontal);
  box.progressBarImage = &fill;
  LabelStyle caption = HeadingStyle(18, palette.textMuted);
  caption.horizontal = HorizontalAlign::Left;
  box.text = &AddPlacedLabel(holder, "Caption", "", caption, {0, 0.5f}, {0, 0.5f}, {88, -16}, {GIFT_SIZE.x - 100, 26});
  // Glyphs hinted at a small pixel size run wider: in a short window the caption shrinks a little
  // rather than breaking onto a second line below the pill.
  box.text->SetBestFit(true, 14.0f);
  return box;
}

PresentBox& CreatePresentBox(Canvas& canvas) {
  const HudPalette palette = LoadHudPalette();
  GameObject& overlay = AddFill(canvas.GetGameObject(), "PresentBox");
  Image& backdrop = AddFill(overlay, "Backdrop").AddComponent<Image>();
  backdrop.SetColor(palette.overlay.WithAlpha(0.7f));
  GameObject& stage = AddFill(overlay, "Stage");
  GameObject& present = AddRect(stage, "Present", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, PRESENT_SIZE);
  PresentBox2& inside = present.AddComponent<PresentBox2>();
  Button& tap = present.AddComponent<Button>();
  Image& catcher = present.AddComponent<Image>();
  catcher.SetColor(Color::Clear());
  tap.AddOnClick([&inside] { inside.OpenPresent(); });

  GameObject& wrapped = AddFill(present, "Wrapped");
  AddIcon(wrapped, "gift", Color::White());
  Animator& wobble = wrapped.AddComponent<Animator>();
  wobble.SetEntryClip(TweenClip::Shake(0.8f, 6.0f));
  inside.wrapped = &wrapped;
  AddPlacedLabel(wrapped, "TapToOpen", "Tap to open", HeadingStyle(26, Color::White()), {0.5f, 0}, {0.5f, 1}, {0, -12},
                 {300, 40});

  GameObject& prize = AddFill(present, "Prize");
  AddRounded(prize, palette.panel, 28);
  inside.rewardIconImage = &AddIcon(AddRect(prize, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 22}, {110, 110}), "coin",
                                    Color::White());
  inside.rewardText = &AddPlacedLabel(prize, "Amount", "", HeadingStyle(44, palette.textDark), {0.5f, 0}, {0.5f, 0},
                                      {0, 16}, {180, 54});
  prize.AddComponent<Animator>().SetEntryClip(TweenClip::PopIn(0.3f));
  inside.prize = &prize;
  prize.SetActive(false);


  PresentBox& box = overlay.AddComponent<PresentBox>();
  Panel::AddPopUpAnimator(overlay);
  inside.presentBox = &box;
  box.canvasGameTransform = &canvas.GetGameObject();
  overlay.SetActive(false);
  box.Init();
  return box;
}

}  // namespace inkleap
