/*
 * Builds the parts of the HUD and its panels in code: placed rectangles, rounded shapes, icons,
 * labels, two-layer buttons, count badges and animated panel frames. The larger builders are made
 * from the small ones, with AddRect for a fixed size at an anchor and AddFill for a child that
 * stretches over its parent. Colours come from a HudPalette, which LoadHudPalette fills from the
 * theme over built-in defaults. Decorative images give up the pointer, so presses reach the button
 * or backdrop they lie on. For a panel, AddPanelFrame comes first, and AddFrameAnimator then
 * animates the frame it returns.
 */
#include "play/GameUIKit.h"

#include <algorithm>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenClip.h"
#include "theme/ThemeColors.h"
#include "ui/Panel.h"

namespace inkleap {

namespace {

// A spent lip button's face and lip.
constexpr Color SPENT_FACE{0.7f, 0.7f, 0.7f, 1.0f};
constexpr Color SPENT_LIP{0.55f, 0.55f, 0.57f, 1.0f};

// A lip button's own colours, kept while it shows greyed.
class LipButtonColors : public Component {
 public:
  Color face, lip;
};

// Seconds of a frame's pop-in and of its closing clip.
constexpr float FRAME_OPEN_SECONDS = 0.35f;
constexpr float FRAME_CLOSE_SECONDS = 0.25f;
// Room between a button's icon and its label, and the icon's share of the face's height.
constexpr float ICON_GAP = 8.0f;
constexpr float ICON_SHARE = 0.58f;
// Diameter of a count badge and its number's size, units.
constexpr float BADGE_SIZE = 30.0f;
constexpr float BADGE_TEXT = 17.0f;

// A name the theme does not list leaves the field at its default, so a theme may define just some
// of the colours.
void Override(Color& field, const ThemeColors& theme, std::string_view name) {
  if (const auto it = theme.ui.find(name); it != theme.ui.end()) field = it->second;
}

}  // namespace

HudPalette LoadHudPalette() {
  HudPalette palette;
  Result<ThemeColors> theme = LoadThemeColors(DefaultThemeDirectory());
  // An unreadable theme is logged and the default palette returned, so callers get usable colours
  // either way. The theme is read anew on each call.
  if (!theme) {
    DebugLog("HUD: theme not read, default colours: " + theme.ErrorMessage());
    return palette;
  }
  Override(palette.panel, *theme, "panel");
  Override(palette.panelShadow, *theme, "panelShadow");
  Override(palette.textDark, *theme, "textDark");
  Override(palette.textMuted, *theme, "textMuted");
  Override(palette.primary, *theme, "buttonPrimary");
  Override(palette.primaryShadow, *theme, "buttonPrimaryShadow");
  Override(palette.secondary, *theme, "buttonSecondary");
  Override(palette.secondaryShadow, *theme, "buttonSecondaryShadow");
  Override(palette.medalGold, *theme, "medalGold");
  Override(palette.medalGoldShade, *theme, "medalGoldShade");
  Override(palette.medalLost, *theme, "medalLost");
  Override(palette.danger, *theme, "danger");
  Override(palette.dangerShade, *theme, "dangerShade");
  Override(palette.iconInk, *theme, "iconInk");
  Override(palette.overlay, *theme, "overlay");
  return palette;
}

// With both anchors on one point the rectangle does not stretch with its parent: the size delta is
// its full size, and the position runs from that point to the pivot.
RectTransform& PlaceRect(GameObject& object, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
  RectTransform& rect = EnsureRectTransform(object);
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(pivot);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

GameObject& AddRect(GameObject& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
  GameObject& object = CreateUiObject(parent, std::move(name));
  PlaceRect(object, anchor, pivot, position, size);
  return object;
}

GameObject& AddFill(GameObject& parent, std::string name, float inset) {
  GameObject& object = CreateUiObject(parent, std::move(name));
  // The component is used without a test, so this relies on CreateUiObject giving each object a
  // RectTransform.
  object.GetComponent<RectTransform>()->Stretch(inset);
  return object;
}

Image& AddRounded(GameObject& object, Color color, float corner) {
  Image& image = object.AddComponent<Image>();
  image.SetSprite(Sprite::MakeRoundedRect({1, 1}, corner));
  image.SetColor(color);
  // A shape drawn on top of a button must not take the press meant for it.
  image.SetRaycastTarget(false);
  return image;
}

Image& AddIcon(GameObject& object, std::string icon, Color tint) {
  Image& image = object.AddComponent<Image>();
  image.SetSprite(Sprite::MakeIcon(std::move(icon)));
  image.SetColor(tint);
  image.SetRaycastTarget(false);
  return image;
}

LabelStyle HeadingStyle(float size, Color color) {
  LabelStyle style;
  style.size = size;
  style.color = color;
  style.face = FontFace::Heading;
  style.bold = true;
  return style;
}

Text& AddPlacedLabel(GameObject& parent, std::string name, std::string text, const LabelStyle& style, Vec2 anchor,
                     Vec2 pivot, Vec2 position, Vec2 size) {
  // The label is created first and placed afterwards, so the given rectangle replaces whatever
  // layout AddLabel set.
  Text& label = AddLabel(parent, std::move(name), std::move(text), style);
  PlaceRect(label.GetGameObject(), anchor, pivot, position, size);
  return label;
}

// Draws a raised button from two images: the lip fills the button's own object, and the face
// covers all of it except a strip of HUD_LIP at the bottom. The face ignores the pointer, so the
// press is taken by the object that holds the Button. Icon and label are children of the face and
// are centred on it rather than on the whole button.
Button& AddLipButton(GameObject& parent, std::string name, const ButtonLook& look, Vec2 anchor, Vec2 pivot,
                     Vec2 position, Vec2 size) {
  GameObject& object = AddRect(parent, std::move(name), anchor, pivot, position, size);
  Image& lip = object.AddComponent<Image>();
  lip.SetSprite(Sprite::MakeRoundedRect({1, 1}, look.corner));
  lip.SetColor(look.lip);
  Button& button = object.AddComponent<Button>();

  // ShowLipButtonAvailable looks this child up by the name Face, so the two have to change
  // together.
  GameObject& faceObject = AddFill(object, "Face");
  faceObject.GetComponent<RectTransform>()->SetOffsets({0, HUD_LIP}, {0, 0});
  Image& face = AddRounded(faceObject, look.face, look.corner);
  button.SetTargetGraphic(&face);

  const float faceHeight = size.y - HUD_LIP;
  // A face 50 units high gets an icon of 29. Beside a label that icon starts 12 units from the
  // left edge.
  const float iconSize = faceHeight * ICON_SHARE;
  if (!look.icon.empty()) {
    // Alone, the icon sits in the middle; with a label it leads it from the left.
    const bool alone = look.label.empty();
    GameObject& icon = alone ? AddRect(faceObject, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {iconSize, iconSize})
                             : AddRect(faceObject, "Icon", {0, 0.5f}, {0, 0.5f}, {ICON_GAP * 1.5f, 0}, {iconSize, iconSize});
    AddIcon(icon, look.icon, look.content);
  }
  if (!look.label.empty()) {
    LabelStyle style;
    style.size = look.labelSize;
    style.color = look.content;
    style.face = FontFace::Heading;
    style.bold = true;
    Text& label = AddLabel(faceObject, "Label", look.label, style);
    if (!look.icon.empty()) {
      // Starts the label one ICON_GAP after the icon: for an icon of 29 the left offset is 20 + 29
      // = 49, and the icon ends at 12 + 29 = 41. Without an icon the label keeps the area AddLabel
      // gave it.
      label.GetRectTransform().SetOffsets({ICON_GAP * 2.5f + iconSize, 0}, {-ICON_GAP, 0});
    }
  }
  return button;
}

// Greys a button or gives it its colours back, and can be called repeatedly with the same value.
// The first greying stores the current colours in a LipButtonColors component; later ones find it
// there and so do not store the grey as the button's own. A button that was never greyed has
// nothing to restore and is left alone. Once stored, the colours are not read again, so a later
// recolouring of the button is lost at the next call.
void ShowLipButtonAvailable(Button& button, bool available) {
  GameObject& object = button.GetGameObject();
  Image* lip = object.GetComponent<Image>();
  GameObject* faceObject = object.Find("Face");
  Image* face = faceObject ? faceObject->GetComponent<Image>() : nullptr;
  if (!lip || !face) return;
  LipButtonColors* own = object.GetComponent<LipButtonColors>();
  if (!own) {
    if (available) return;
    own = &object.AddComponent<LipButtonColors>();
    own->face = face->GetColor();
    own->lip = lip->GetColor();
  }
  face->SetColor(available ? own->face : SPENT_FACE);
  lip->SetColor(available ? own->lip : SPENT_LIP);
}

// Hangs the badge over the parent's top right corner. Its centre lies 9 units in and 6 down, so
// with a radius of 15 it sticks out 6 to the right and 9 above. The dot is inset by 2.5, which
// leaves a white rim around a disc 25 wide. The returned pointers let the caller show or hide the
// holder and set the number.
Badge AddBadge(GameObject& parent, const HudPalette& palette) {
  GameObject& holder =
      AddRect(parent, "Badge", {1, 1}, {0.5f, 0.5f}, {-BADGE_SIZE * 0.3f, -BADGE_SIZE * 0.2f}, {BADGE_SIZE, BADGE_SIZE});
  Image& rim = holder.AddComponent<Image>();
  rim.SetSprite(Sprite::MakeCircle());
  rim.SetColor(Color::White());
  rim.SetRaycastTarget(false);
  GameObject& dot = AddFill(holder, "Dot", 2.5f);
  Image& fill = dot.AddComponent<Image>();
  fill.SetSprite(Sprite::MakeCircle());
  fill.SetColor(palette.danger);
  fill.SetRaycastTarget(false);
  LabelStyle style;
  style.size = BADGE_TEXT;
  style.color = Color::White();
  style.face = FontFace::Heading;
  style.bold = true;
  Text& count = AddLabel(dot, "Count", "0", style);
  return {&holder, &count};
}

PanelFrame AddPanelFrame(GameObject& canvasObject, std::string name, Vec2 cardSize, const HudPalette& palette) {
  PanelFrame frame;
  GameObject& panel = AddFill(canvasObject, std::move(name));
  frame.panel = &panel;
  // The backdrop catches the pointer, so nothing under an open panel can be tapped or drawn on.
  Image& backdrop = panel.AddComponent<Image>();
  backdrop.SetColor(palette.overlay.WithAlpha(BACKDROP_ALPHA));
  frame.backdrop = &backdrop;

  GameObject& card = AddRect(panel, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, cardSize);
  GameObject& shadow = AddFill(card, "Shadow");
  // Both offsets have the same value, so the shadow keeps the card's size and is merely moved
  // down. It is added before the face, which therefore covers it except along the bottom.
  shadow.GetComponent<RectTransform>()->SetOffsets({0, -HUD_LIP - 1}, {0, -HUD_LIP - 1});
  AddRounded(shadow, palette.panelShadow, HUD_CORNER + 6);
  AddRounded(AddFill(card, "Face"), palette.panel, HUD_CORNER + 6);
  // AddFrameAnimator fades the card through this group, so that its contents fade with it.
  card.AddComponent<CanvasGroup>();
  frame.card = &card;
  return frame;
}

Animator& AddFrameAnimator(const PanelFrame& frame) {
  Animator& animator = frame.panel->AddComponent<Animator>();
  // The clips run long after this call, so they hold handles and look the objects up on each step.
  // An object that has gone by then is skipped.
  const Handle<Image> backdrop(frame.backdrop);
  const Handle<GameObject> card(frame.card);
  // One function sets all that moves, and both clips go through it, so opening and closing cannot
  // drift apart in what they touch.
  auto pose = [backdrop, card](float backdropShare, float cardScale, float cardAlpha) {
    if (Image* b = backdrop.Get()) b->SetAlpha(BACKDROP_ALPHA * backdropShare);
    if (GameObject* c = card.Get()) {
      c->GetTransform().SetLocalScale({cardScale, cardScale});
      if (CanvasGroup* group = c->GetComponent<CanvasGroup>()) group->SetAlpha(cardAlpha);
    }
  };
  animator.SetEntryClip(TweenClip::Custom(FRAME_OPEN_SECONDS, [pose](float t) {
    // BackOut rises a little above 1 before it settles, so the card grows past its size and
    // springs back. The card's alpha runs at double speed and is full at half time: at t = 0.25 it
    // is already 0.75, while the backdrop has reached about 0.44.
    pose(Ease(Easing::QuadOut, t), Ease(Easing::BackOut, t), Ease(Easing::QuadOut, std::min(1.0f, t * 2.0f)));
  }));
  animator.AddTrigger(Panel::CLOSE_TRIGGER, TweenClip::Custom(FRAME_CLOSE_SECONDS, [pose](float t) {
    // BackIn first dips below 0, so the card swells slightly before it shrinks to nothing. The
    // alpha falls slowly at first, to 0.75 at half time, which keeps the swelling visible, while
    // the backdrop fades evenly.
    pose(1.0f - t, 1.0f - Ease(Easing::BackIn, t), 1.0f - Ease(Easing::QuadIn, t));
  }));
  return animator;
}

}  // namespace inkleap
