#pragma once
// A themed element: the sprite, tint, text colour and font it takes in each mode. Slots left
// empty (no sprite, no font, a colour with alpha 0) take the element's own look at set-up.

#include <array>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/graphics/Sprite.h"
#include "platform/text/FontLibrary.h"
#include "progress/GameTypes.h"

namespace inkleap {

class Image;
class Text;

class UIComponent : public Component {
 public:
  // One slot per mode with storage.
  static constexpr int SLOTS = 5;

  Handle<Image> image;
  Handle<Text> text;
  std::array<std::optional<Sprite>, SLOTS> sprites;
  // Unset slots are see-through (a Color is opaque white by default): SetUp fills them with the
  // element's own look.
  std::array<Color, SLOTS> colorsForSprite = EmptySlots();
  std::array<Color, SLOTS> colors = EmptySlots();
  std::array<std::optional<FontFace>, SLOTS> fonts;

  // Fills the empty slots with the element's current look.
  void SetUp();
  // Shows `mode`'s look; a mode without a slot leaves the element as it is.
  void Change(GameMode mode);

 protected:
  void Awake() override;

 private:
  static constexpr std::array<Color, SLOTS> EmptySlots() {
    std::array<Color, SLOTS> slots{};
    for (Color& slot : slots) slot = Color::Clear();
    return slots;
  }
};

}  // namespace inkleap
