#pragma once
// A plain text label filling a new child of a UI object: the common case of a Text.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace inkleap {

struct LabelStyle {
  float size = 22.0f;
  Color color = Color::Black();
  FontFace face = FontFace::Body;
  bool bold = false;
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
};

// A text element that fills `parent`'s new child `name` (place it afterwards); it lets the pointer through.
Text& AddLabel(GameObject& parent, std::string name, std::string text, const LabelStyle& style);

}  // namespace inkleap
