#pragma once
// Base of the UI's drawable elements (Image, Text): a colour, whether the element catches the
// pointer, and the draw call the UI pass makes with the element's placement on screen.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace inkleap {

class RectTransform;
struct RenderContext;

// What the UI pass knows about an element when it draws it.
struct UiDrawArgs {
  Rect rect;                  // the element's rect in its own frame, units, y up
  Mat23 toScreen;             // own frame -> target pixels
  float alpha = 1.0f;         // CanvasGroup alpha of the subtree
  Color tint = Color::White();  // state tint of a button or toggle whose target this graphic is
  float unitsToPixels = 1.0f;   // pixels per unit (text sharpness, corner radii)
};

class Graphic : public Component {
 public:
  // The colour (a tint for sprites); white by default.
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // The colour's alpha, 0..1.
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = Clamp01(alpha); }
  // Whether the element catches the pointer (an invisible one still does).
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }
  // The element's RectTransform (added on first use).
  RectTransform& GetRectTransform();

  // Draws the element into the context's draw list, inside the list's current clip.
  virtual void Draw(RenderContext& context, const UiDrawArgs& args) = 0;

 protected:
  void Awake() override;

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace inkleap
