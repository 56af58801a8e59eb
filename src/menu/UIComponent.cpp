/*
 * Registers an element with the theme manager, fills its unset slots from its current look, then
 * applies the slot of the chosen mode. SetUp has to run before the first Change, or empty slots
 * would take a mode's look instead of the element's own.
 */
#include "menu/UIComponent.h"

#include "menu/ThemeManager.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace inkleap {

void UIComponent::Awake() {
  if (ThemeManager::Instance) ThemeManager::Instance->Add(*this);
}

void UIComponent::SetUp() {
  if (const Image* picture = image.Get()) {
    for (int m = 0; m < SLOTS; ++m) {
      // Sprite and tint are filled as a pair, so a slot with its own sprite keeps its stored tint.
      if (sprites[static_cast<size_t>(m)]) continue;
      sprites[static_cast<size_t>(m)] = picture->GetSprite();
      colorsForSprite[static_cast<size_t>(m)] = picture->GetColor();
    }
  }
  if (const Text* label = text.Get()) {
    for (Color& color : colors) {
      if (color.a == 0.0f) color = label->GetColor();
    }
    for (std::optional<FontFace>& font : fonts) {
      if (!font) font = label->Face();
    }
  }
}

void UIComponent::Change(GameMode mode) {
  const int m = ModeValue(mode);
  if (m < 0 || m >= SLOTS) return;
  const size_t slot = static_cast<size_t>(m);
  if (Image* picture = image.Get(); picture && sprites[slot]) {
    picture->SetSprite(*sprites[slot]);
    // A tint stored see-through is shown opaque.
    if (colorsForSprite[slot].a == 0.0f) colorsForSprite[slot].a = 1.0f;
    picture->SetColor(colorsForSprite[slot]);
  }
  if (Text* label = text.Get()) {
    // A colour still at alpha 0 leaves the label's colour as it was.
    if (colors[slot].a > 0.0f) label->SetColor(colors[slot]);
    if (fonts[slot]) label->SetFace(*fonts[slot]);
  }
}

}  // namespace inkleap
