#pragma once
// Small builders for the sample scene's and the gallery's interface: placed rects, labels, and the
// game's buttons (a rounded face over a darker 6-unit lip, a white label) and check toggles.

#include <string>

#include "platform/ui/Label.h"
#include "platform/core/Math.h"
#include "platform/text/TextLayout.h"

namespace inkleap {

class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Toggle;
struct ThemeColors;

// Height of a button's bottom lip, reference units.
inline constexpr float BUTTON_LIP = 6.0f;
// Corner radius of buttons and panels, reference units.
inline constexpr float BUTTON_CORNER = 14.0f;

// Places a rect: anchored at `anchor` (fractions of the parent), its `pivot` at `position` units from there.
RectTransform& Place(GameObject& object, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size);

// How a label looks.

// The colours of a button's face and lip.
struct ButtonColors {
  Color face;
  Color lip;
};

// A button named `name` with a lip and a white label; its face is the graphic that shows presses.
Button& AddButton(GameObject& parent, std::string name, std::string label, ButtonColors colors, float labelSize = 26.0f);

// A check toggle named `name`: a white rounded box with a rim, the "check" icon while on, a label at its right.
Toggle& AddCheckToggle(GameObject& parent, std::string name, std::string label, bool on, const ThemeColors& theme);

}  // namespace inkleap
