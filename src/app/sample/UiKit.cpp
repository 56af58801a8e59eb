/*
 * Composes buttons and check toggles out of nested UI objects. In both, the outer object holds the
 * control and an image that catches the pointer, while the visible parts inside it are children
 * sized relative to their parent. The inner face, box filling and checkmark turn raycasts off so
 * that they don't take the pointer themselves. Neither builder places its outer object; callers do
 * that with Place.
 */
#include "app/sample/UiKit.h"

#include "theme/ThemeColors.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace inkleap {

namespace {
// Size of a toggle's box and the gap to its label, reference units.
constexpr float TOGGLE_BOX = 40.0f;
constexpr float TOGGLE_GAP = 12.0f;
constexpr float TOGGLE_RIM = 3.0f;
}  // namespace

RectTransform& Place(GameObject& object, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
  RectTransform& rect = EnsureRectTransform(object);
  // Both anchors are the same point, so the rect doesn't stretch with its parent and the size
  // delta is its full size.
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(pivot);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

Button& AddButton(GameObject& parent, std::string name, std::string label, ButtonColors colors, float labelSize) {
  GameObject& object = CreateUiObject(parent, std::move(name));
  Image& lip = object.AddComponent<Image>();
  lip.SetSprite(Sprite::MakeRoundedRect({1, 1}, BUTTON_CORNER));
  lip.SetColor(colors.lip);
  Button& button = object.AddComponent<Button>();

  GameObject& faceObject = CreateUiObject(object, "Face");
  RectTransform& faceRect = *faceObject.GetComponent<RectTransform>();
  faceRect.Stretch();
  // Lifts only the face's lower edge, leaving the lip image showing beneath it: a button 62 units
  // high gets a face of 56 above a lip of 6.
  faceRect.SetOffsets({0, BUTTON_LIP}, {0, 0});
  Image& face = faceObject.AddComponent<Image>();
  face.SetSprite(Sprite::MakeRoundedRect({1, 1}, BUTTON_CORNER));
  face.SetColor(colors.face);
  face.SetRaycastTarget(false);
  button.SetTargetGraphic(&face);

  LabelStyle style;
  style.size = labelSize;
  style.color = Color::White();
  style.face = FontFace::Heading;
  style.bold = true;
  // The label is a child of the face, not of the button, so it is laid out over the face without
  // the lip.
  AddLabel(faceObject, "Label", std::move(label), style);
  return button;
}

Toggle& AddCheckToggle(GameObject& parent, std::string name, std::string label, bool on, const ThemeColors& theme) {
  GameObject& object = CreateUiObject(parent, std::move(name));
  // Clear, but it catches the pointer, so a tap on the label flips the toggle too.
  object.AddComponent<Image>().SetColor(Color::Clear());
  Toggle& toggle = object.AddComponent<Toggle>();

  GameObject& boxObject = CreateUiObject(object, "Box");
  Place(boxObject, {0, 0.5f}, {0, 0.5f}, {0, 0}, {TOGGLE_BOX, TOGGLE_BOX});
  Image& rim = boxObject.AddComponent<Image>();
  rim.SetSprite(Sprite::MakeRoundedRect({1, 1}, 10));
  rim.SetColor(theme.Ui("buttonSecondaryShadow"));
  GameObject& innerObject = CreateUiObject(boxObject, "Inner");
  // Insetting by the rim on each side leaves 40 - 2 * 3 = 34 units of filling, and the image
  // behind shows as the rim.
  innerObject.GetComponent<RectTransform>()->Stretch(TOGGLE_RIM);
  Image& inner = innerObject.AddComponent<Image>();
  inner.SetSprite(Sprite::MakeRoundedRect({1, 1}, 8));
  inner.SetColor(theme.Ui("panel"));
  inner.SetRaycastTarget(false);
  toggle.SetTargetGraphic(&inner);

  GameObject& checkObject = CreateUiObject(boxObject, "Checkmark");
  // Another 3 units inside the filling's edge, which makes the check 40 - 2 * 6 = 28 units across.
  checkObject.GetComponent<RectTransform>()->Stretch(TOGGLE_RIM + 3);
  Image& check = checkObject.AddComponent<Image>();
  check.SetSprite(Sprite::MakeIcon("check"));
  check.SetColor(theme.Ui("buttonPrimary"));
  check.SetRaycastTarget(false);
  toggle.SetCheckmark(&check);
  // The starting state isn't a change made by the player, so it is set without notifying.
  toggle.SetIsOnWithoutNotify(on);

  GameObject& labelHolder = CreateUiObject(object, "LabelArea");
  RectTransform& labelRect = *labelHolder.GetComponent<RectTransform>();
  labelRect.Stretch();
  // The label area begins 40 + 12 = 52 units from the left, clear of the box, and takes the rest
  // of the width the caller gives the toggle.
  labelRect.SetOffsets({TOGGLE_BOX + TOGGLE_GAP, 0}, {0, 0});
  LabelStyle style;
  style.size = 22;
  style.color = theme.Ui("textDark");
  style.horizontal = HorizontalAlign::Left;
  AddLabel(labelHolder, "Label", std::move(label), style);
  return toggle;
}

}  // namespace inkleap

