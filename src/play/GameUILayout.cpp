// The HUD's layout on the 540 x 960 reference canvas. The level's field stays clear: the top bar
// keeps within the top 112 units (about 1.2 world units at the reference camera) and, without a
// banner, the bottom panel within the bottom 110 (with the 84-unit banner, within 160).

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/GameUI.h"
#include "play/GameUIKit.h"
#include "play/PlayCues.h"

namespace inkleap {

namespace {

constexpr float MARGIN = 16.0f;
constexpr float TOP_BUTTON = 58.0f;
// The second row: the ink meter at the left, the goal counter at the right.
constexpr float ROW_TOP = 78.0f;
constexpr float ROW_HEIGHT = 34.0f;
constexpr float INK_WIDTH = 360.0f;
constexpr float COUNTER_WIDTH = 140.0f;
// Inside the ink meter: the percentage, then the track with its three medal marks.
constexpr float INK_TEXT_LEFT = 34.0f;
constexpr float TRACK_LEFT = 100.0f;
constexpr float TRACK_WIDTH = 214.0f;
constexpr float TRACK_HEIGHT = 14.0f;
constexpr float MARK_SIZE = 26.0f;
// Where the medal marks sit along the track: at the ink shares where the award changes (the third
// medal goes below 70 %, the second below 30 %; a win always earns the first).
constexpr float MARK_SHARES[3] = {0.0f, 0.3f, 0.7f};
// The label's parent: a point 480 units below the top, so the label's trip aims at mid-screen.
constexpr float LABEL_ANCHOR_DEPTH = 480.0f;
constexpr Vec2 LABEL_SIZE{40, 18};
// The bottom panel, centred on the height Clean gives it (31 units in, above the banner when ads are on).
constexpr Vec2 BOTTOM_SIZE{478, 62};
constexpr Vec2 BOTTOM_BUTTON{160, 62};
// The hint pointers: world units across.
constexpr float POINTER_SIZE = 0.34f;

// A white capsule with a soft shadow below it.
void AddCapsule(GameObject& holder, const HudPalette& palette) {
  GameObject& shadow = AddFill(holder, "Shadow");
  shadow.GetComponent<RectTransform>()->SetOffsets({0, -3}, {0, -3});
  AddRounded(shadow, palette.panelShadow, ROW_HEIGHT * 0.5f);
  AddRounded(AddFill(holder, "Face"), palette.panel, ROW_HEIGHT * 0.5f);
}

// A counter text with its icon at its left.
Text& AddCounter(GameObject& card, std::string name, Sprite icon, Color tint, const HudPalette& palette) {
  LabelStyle style;
  style.size = 20;
  style.color = palette.textDark;
  style.face = FontFace::Heading;
  style.bold = true;
  style.horizontal = HorizontalAlign::Left;
  Text& text = AddPlacedLabel(card, std::move(name), "0/0", style, {0, 0.5f}, {0, 0.5f}, {48, 0}, {86, 28});
  GameObject& iconObject = AddRect(text.GetGameObject(), "Icon", {0, 0.5f}, {1, 0.5f}, {-8, 0}, {26, 26});
  Image& image = AddIcon(iconObject, "", tint);
  image.SetSprite(std::move(icon));
  return text;
}

GameObject& AddPointer(Scene& scene, GameObject& parent, std::string name, Sprite sprite) {
  GameObject& object = scene.CreateObject(std::move(name), &parent);
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.size = {POINTER_SIZE, POINTER_SIZE};
  renderer.SetSortingLayerName("Effects");
  object.SetActive(false);
  return object;
}

}  // namespace

GameUI& CreateGameUI(Canvas& canvas) {
  const HudPalette palette = LoadHudPalette();
  GameObject& root = AddFill(canvas.GetGameObject(), "GameUI");

  const Sprite medalHeld = Sprite::MakeIcon("medal_on");
  const Sprite medalLost = Sprite::MakeIcon("medal_off");
  const Sprite star = Sprite::MakeIcon("star");
  const Sprite box = Sprite::MakeRoundedRect({1, 1}, 6);

  // First row: home, the level number over the mode name, retry.
  ButtonLook round;
  round.face = palette.panel;
  round.lip = palette.panelShadow;
  round.content = palette.iconInk;
  round.icon = "home";
  Button& back = AddLipButton(root, "Back", round, {0, 1}, {0, 1}, {MARGIN, -12}, {TOP_BUTTON, TOP_BUTTON});
  round.icon = "retry";
  Button& retry = AddLipButton(root, "Retry", round, {1, 1}, {1, 1}, {-MARGIN, -12}, {TOP_BUTTON, TOP_BUTTON});

  LabelStyle number;
  number.size = 38;
  number.color = palette.textDark;
  number.face = FontFace::Heading;
  number.bold = true;
  Text& levelText = AddPlacedLabel(root, "CurrentLevel", "", number, {0.5f, 1}, {0.5f, 1}, {0, -8}, {180, 44});
  LabelStyle modeStyle;
  modeStyle.size = 14;
  modeStyle.color = palette.textMuted;
  modeStyle.bold = true;
  Text& modeName = AddPlacedLabel(root, "ModeName", "", modeStyle, {0.5f, 1}, {0.5f, 1}, {0, -52}, {140, 18});

  // Second row, left: the ink meter.
  GameObject& inkHolder = AddRect(root, "InkMedalHolder", {0, 1}, {0, 1}, {MARGIN, -ROW_TOP}, {INK_WIDTH, ROW_HEIGHT});
  AddCapsule(inkHolder, palette);
  AddIcon(AddRect(inkHolder, "InkIcon", {0, 0.5f}, {0, 0.5f}, {9, 0}, {22, 22}), "ink_drop", palette.secondary);
  LabelStyle inkStyle;
  inkStyle.size = 18;
  inkStyle.color = palette.textDark;
  inkStyle.face = FontFace::Heading;
  inkStyle.bold = true;
  inkStyle.horizontal = HorizontalAlign::Left;
  Text& inkText =
      AddPlacedLabel(inkHolder, "TotalInk", "100%", inkStyle, {0, 0.5f}, {0, 0.5f}, {INK_TEXT_LEFT, 0}, {58, 24});
  GameObject& track =
      AddRect(inkHolder, "InkTrack", {0, 0.5f}, {0, 0.5f}, {TRACK_LEFT, 0}, {TRACK_WIDTH, TRACK_HEIGHT});
  AddRounded(track, palette.medalLost, TRACK_HEIGHT * 0.5f);
  Image& fill = AddRounded(AddFill(track, "InkAmount"), palette.secondary, TRACK_HEIGHT * 0.5f);
  GameObject& gloss = AddFill(track, "InkAmount2");
  gloss.GetComponent<RectTransform>()->SetOffsets({3, TRACK_HEIGHT * 0.5f}, {-3, -3});
  Image& glossFill = AddRounded(gloss, Color::White().WithAlpha(0.35f), 3);

  // Second row, right: the goal counter (stars, or mass and star boxes with their icon).
  GameObject& counter =
      AddRect(root, "GoalCounter", {1, 1}, {1, 1}, {-MARGIN, -ROW_TOP}, {COUNTER_WIDTH, ROW_HEIGHT});
  AddCapsule(counter, palette);
  Text& starText = AddCounter(counter, "TotalStar", star, palette.medalGold, palette);
  Text& massText = AddCounter(counter, "TotalMass", box, palette.secondary, palette);
  massText.GetGameObject().SetActive(false);

  // The "MAX" label at the full end of the ink track. Its anchor keeps to the left edge as the ink
  // meter does, so on a screen wider than the phone the label stays beside the meter.
  GameObject& labelAnchor = AddRect(root, "SliceModeAnchor", {0, 1}, {0.5f, 0.5f},
                                    {Canvas::REFERENCE_RESOLUTION.x * 0.5f, -LABEL_ANCHOR_DEPTH}, {0, 0});
  const Vec2 labelPlace{MARGIN + TRACK_LEFT + TRACK_WIDTH + 4 + LABEL_SIZE.x * 0.5f - Canvas::REFERENCE_RESOLUTION.x * 0.5f,
                        LABEL_ANCHOR_DEPTH - ROW_TOP - ROW_HEIGHT * 0.5f};
  LabelStyle maxStyle;
  maxStyle.size = 15;
  maxStyle.color = GameUI::SLICE_TEXT_COLOR;
  maxStyle.face = FontFace::Heading;
  maxStyle.bold = true;
  Text& sliceText =
      AddPlacedLabel(labelAnchor, "SliceMode", "MAX", maxStyle, {0.5f, 0.5f}, {0.5f, 0.5f}, labelPlace, LABEL_SIZE);

  // Bottom: hint and skip with their count badges.
  // Centred along the bottom, whatever the screen's width.
  GameObject& bottom = AddRect(root, "BottomPanel", {0.5f, 0}, {0.5f, 0.5f}, {0, 75}, BOTTOM_SIZE);
  ButtonLook hintLook;
  hintLook.face = palette.medalGold;
  hintLook.lip = palette.medalGoldShade;
  hintLook.content = palette.textDark;
  hintLook.icon = "hint";
  hintLook.label = "HINT";
  Button& hint = AddLipButton(bottom, "ShowHintPanel", hintLook, {0, 0.5f}, {0, 0.5f}, {0, 0}, BOTTOM_BUTTON);
  const Badge hintBadge = AddBadge(hint.GetGameObject(), palette);
  ButtonLook skipLook;
  skipLook.face = palette.secondary;
  skipLook.lip = palette.secondaryShadow;
  skipLook.icon = "skip";
  skipLook.label = "SKIP";
  Button& skip = AddLipButton(bottom, "ShowSkipPanel", skipLook, {1, 0.5f}, {1, 0.5f}, {0, 0}, BOTTOM_BUTTON);
  const Badge skipBadge = AddBadge(skip.GetGameObject(), palette);

  // The hint's start and end markers live in the world, beside the level.
  Scene& scene = canvas.GetScene();
  GameObject& pointers = scene.CreateObject("HintPointers");
  GameObject& startPointer = AddPointer(scene, pointers, "StartPointer", Sprite::MakeCircle());
  GameObject& endPointer = AddPointer(scene, pointers, "EndPointer", Sprite::MakeIcon("class_ring"));

  GameUI& hud = root.AddComponent<GameUI>();
  hud.totalInkText = &inkText;
  hud.totalStarText = &starText;
  hud.totalMassText = &massText;
  hud.hintButtonText = hintBadge.count;
  hud.skipButtonText = skipBadge.count;
  hud.currentLevelText = &levelText;
  hud.sliceModeText = &sliceText;
  hud.modeNameText = &modeName;
  hud.inkAmountImage = &fill;
  hud.inkAmount2Image = &glossFill;
  for (int i = 0; i < 3; ++i) {
    GameObject& mark = AddRect(track, "Mark " + std::to_string(i), {MARK_SHARES[i], 0.5f}, {0.5f, 0.5f}, {0, 0},
                               {MARK_SIZE, MARK_SIZE});
    Image& image = AddIcon(mark, "", Color::White());
    image.SetSprite(medalHeld);
    hud.starProgessImages[i] = &image;
  }
  hud.hintAmountPanel = hintBadge.holder;
  hud.skipAmountPanel = skipBadge.holder;
  hud.inkMedalHolder = &inkHolder;
  hud.bottomPanel = &bottom;
  hud.startPosPointer = &startPointer;
  hud.endPosPointer = &endPointer;
  hud.sliceTextTransform = &sliceText.GetGameObject();
  hud.starSprite = star;
  hud.boxSprite = box;
  CreatePlayCues(root);
  hud.medalSprite1 = medalLost;
  hud.medalSprite2 = medalHeld;

  const Handle<GameUI> ui(&hud);
  back.AddOnClick([ui] { if (ui) ui->Back(); });
  retry.AddOnClick([ui] { if (ui) ui->Retry(); });
  hint.AddOnClick([ui] { if (ui) ui->ShowHintPanel(); });
  skip.AddOnClick([ui] { if (ui) ui->ShowSkipPanel(); });
  return hud;
}

}  // namespace inkleap
