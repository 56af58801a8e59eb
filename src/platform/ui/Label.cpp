/*
 * Builds a label in one call by creating a child, stretching it over its parent and copying the
 * text and style into a new Text.
 */
#include "platform/ui/Label.h"

#include "platform/ui/RectTransform.h"

namespace inkleap {

Text& AddLabel(GameObject& parent, std::string name, std::string text, const LabelStyle& style) {
  GameObject& object = CreateUiObject(parent, std::move(name));
  object.GetComponent<RectTransform>()->Stretch();
  Text& label = object.AddComponent<Text>();
  label.SetText(std::move(text));
  label.SetFontSize(style.size);
  label.SetColor(style.color);
  label.SetFace(style.face);
  label.SetBold(style.bold);
  label.SetAlignment(style.horizontal, style.vertical);
  // Graphics catch the pointer by default, which would let a label take taps meant for what lies
  // under it.
  label.SetRaycastTarget(false);
  return label;
}

}  // namespace inkleap
