// The spin wheel's panel: a card with the title, the wheel of eight painted segments (each slot
// shows its amount and prize icon along its middle), a hub, the pointer over the top, the spin
// button and the more-spin button with its video mark; the close cross in the corner.

#include <cmath>
#include <string>

#include "hints/HintPanelKit_internal.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/GameUIKit.h"
#include "retention/DailySpin.h"

namespace inkleap {

namespace {

constexpr Vec2 CARD_SIZE{480, 680};
constexpr float WHEEL_SIZE = 380;
constexpr float RIM = 14;
constexpr float HUB_SIZE = 64;
// Where a slot's amount and icon sit from the wheel's centre, units.
constexpr float AMOUNT_RADIUS = 122;
constexpr float ICON_RADIUS = 72;
constexpr float ICON_SIZE = 44;
constexpr Vec2 POINTER_SIZE{56, 64};
// The pointer's pivot (a share of its height from the bottom), how high over the wheel's top it
// hangs, and where its tip is (a share of its height from the bottom, as the icon draws it).
constexpr float POINTER_PIVOT = 0.85f;
constexpr float POINTER_RISE = 18;
constexpr float POINTER_TIP = 10.0f / 128.0f;
constexpr Vec2 SPIN_SIZE{200, 76};
constexpr Vec2 MORE_SIZE{170, 76};
constexpr int ARC_POINTS = 12;
constexpr float PI = 3.14159265f;

// A slice of the wheel's disc from `fromDegrees` to `toDegrees` (counter-clockwise from +x), as
// fractions of the box.
Sprite Slice(float fromDegrees, float toDegrees) {
  std::vector<Vec2> points{{0.5f, 0.5f}};
  for (int i = 0; i <= ARC_POINTS; ++i) {
    const float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / ARC_POINTS) * PI / 180.0f;
    points.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  return Sprite::MakePolygon(std::move(points));
}

// Dark text on light segments, white on dark ones.
Color TextOn(Color c, const HudPalette& palette) {
  const float luminance = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
  return luminance > 0.55f ? palette.textDark : Color::White();
}

void AddWheel(GameObject& card, DailySpin& spin, const HudPalette& palette) {
  GameObject& base = AddRect(card, "WheelBase", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {WHEEL_SIZE, WHEEL_SIZE});
  Image& rim = base.AddComponent<Image>();
  rim.SetSprite(Sprite::MakeCircle());
  rim.SetColor(palette.iconInk);
  rim.SetRaycastTarget(false);

  GameObject& wheel = AddFill(base, "Wheel", RIM);
  spin.wheelTransform = wheel.GetComponent<RectTransform>();
  // At rest the pointer stands in the middle of the first segment.
  wheel.GetTransform().SetLocalRotation(WheelMotion::SEGMENT_DEGREES * 0.5f);
  const std::vector<Prize>& prizes = spin.prizes;
  for (size_t i = 0; i < prizes.size(); ++i) {
    // Slot i's middle points up when the wheel stands at 22.5 + 45 i degrees.
    const float middle = 90.0f - 22.5f - WheelMotion::SEGMENT_DEGREES * static_cast<float>(i);
    Image& face = AddFill(wheel, "Segment " + std::to_string(i)).AddComponent<Image>();
    face.SetSprite(Slice(middle - 22.5f, middle + 22.5f));
    face.SetColor(prizes[i].color);
    face.SetRaycastTarget(false);
  }
  // Pegs between the segments.
  for (size_t i = 0; i < prizes.size(); ++i) {
    const float a = (90.0f - WheelMotion::SEGMENT_DEGREES * static_cast<float>(i)) * PI / 180.0f;
    const float r = (WHEEL_SIZE - 2 * RIM) * 0.5f - 8.0f;
    GameObject& peg = AddRect(wheel, "Peg " + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f},
                              {r * std::cos(a), r * std::sin(a)}, {12, 12});
    Image& dot = peg.AddComponent<Image>();
    dot.SetSprite(Sprite::MakeCircle());
    dot.SetColor(Color::White());
    dot.SetRaycastTarget(false);
  }
  GameObject& slots = AddFill(wheel, "Content");
  spin.content = slots.GetComponent<RectTransform>();
  for (size_t i = 0; i < prizes.size(); ++i) {
    GameObject& slot = AddFill(slots, "Slot " + std::to_string(i));
    const Color ink = TextOn(prizes[i].color, palette);
    AddPlacedLabel(slot, "Amount", "", HeadingStyle(30, ink), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, AMOUNT_RADIUS}, {90, 40});
    GameObject& icon = AddRect(slot, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, ICON_RADIUS}, {ICON_SIZE, ICON_SIZE});
    // The coin is drawn in its own colours; the other prizes are glyphs, inked like the amount.
    const PrizeType type = prizes[i].type;
    AddIcon(icon, spin.iconSprites[static_cast<size_t>(type)], type == PrizeType::Coin ? Color::White() : ink);
  }

  GameObject& hub = AddRect(base, "Hub", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {HUB_SIZE, HUB_SIZE});
  Image& hubFace = hub.AddComponent<Image>();
  hubFace.SetSprite(Sprite::MakeCircle());
  hubFace.SetColor(palette.panel);
  hubFace.SetRaycastTarget(false);
  AddIcon(AddFill(hub, "Star", 14), "star", palette.medalGold);

  // The pointer hangs over the top of the wheel from its pivot.
  GameObject& pointer = AddRect(base, "Pointer", {0.5f, 1}, {0.5f, POINTER_PIVOT}, {0, POINTER_RISE}, POINTER_SIZE);
  AddIcon(pointer, "wheel_pointer", Color::White());
  spin.handle = pointer.GetComponent<RectTransform>();
  const float lever = (POINTER_PIVOT - POINTER_TIP) * POINTER_SIZE.y;
  spin.pointerLever = lever / (WHEEL_SIZE * 0.5f + POINTER_RISE - lever);
}

}  // namespace

DailySpin& CreateDailySpin(Canvas& canvas, std::vector<Prize> prizes) {
  const HudPalette palette = LoadHudPalette();
  PanelFrame frame = AddPanelFrame(canvas.GetGameObject(), "DailySpin", CARD_SIZE, palette);
  GameObject& card = *frame.card;
  DailySpin& spin = frame.panel->AddComponent<DailySpin>();
  spin.prizes = std::move(prizes);

  AddPlacedLabel(card, "Title", "LUCKY SPIN", HeadingStyle(38, palette.textDark), {0.5f, 1}, {0.5f, 1}, {0, -26},
                 {CARD_SIZE.x - 120, 50});
  AddWheel(card, spin, palette);

  ButtonLook spinLook;
  spinLook.face = DailySpin::READY_COLOR;
  spinLook.lip = DailySpin::READY_LIP;
  spinLook.label = "SPIN";
  spinLook.labelSize = 32;
  Button& spinButton = AddLipButton(card, "Spin", spinLook, {0.5f, 0}, {0.5f, 0}, {-96, 34}, SPIN_SIZE);
  spinButton.AddOnClick([&spin] { spin.Spin(); });
  spin.spinBtn = &spinButton;
  spin.spinBtnLip = spinButton.GetGameObject().GetComponent<Image>();
  if (GameObject* face = spinButton.GetGameObject().Find("Face")) spin.spinBtnImage = face->GetComponent<Image>();

  LabelStyle note;
  note.size = 19;
  note.color = palette.textMuted;
  AddPlacedLabel(card, "Note", "A free spin every 30 minutes, +1 for a video", note, {0.5f, 0}, {0.5f, 0},
                 {0, 128}, {CARD_SIZE.x - 40, 30});

  ButtonLook moreLook;
  moreLook.face = palette.secondary;
  moreLook.lip = palette.secondaryShadow;
  moreLook.icon = "spin_wheel";
  moreLook.label = std::string("+1");
  moreLook.labelSize = 30;
  Button& more = AddLipButton(card, "GetMoreSpin", moreLook, {0.5f, 0}, {0.5f, 0}, {112, 34}, MORE_SIZE);
  more.AddOnClick([&spin] { spin.GetMoreSpin(); });
  hints::AddVideoMark(more, palette);
  spin.moreSpinBtn = &more;

  ButtonLook cross;
  cross.face = palette.quiet;
  cross.lip = palette.quietShade;
  cross.icon = "close";
  cross.content = palette.textDark;
  cross.corner = 26;
  AddLipButton(card, "Close", cross, {1, 1}, {0.5f, 0.5f}, {-14, -14}, {52, 52}).AddOnClick([&spin] { spin.Close(); });

  AddFrameAnimator(frame);
  frame.panel->SetActive(false);
  spin.Init();
  return spin;
}

}  // namespace inkleap
