#pragma once
// A sprite (icon, texture or procedural shape) or a flat colour filling its rect, tinted by its
// colour, optionally partly shown by a fill amount (progress bars, radial timers).

#include "platform/graphics/Sprite.h"
#include "platform/render/Tessellator.h"
#include "platform/ui/Graphic.h"

namespace inkleap {

class Image : public Graphic {
 public:
  // What it shows; the default sprite is a plain rectangle (a flat colour).
  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  // Back to a flat colour.
  void ClearSprite() { sprite_ = Sprite{}; }

  // Visible fraction, 0..1; below 1 the fill method decides which part shows.
  float FillAmount() const { return fill_.amount; }
  void SetFillAmount(float amount) { fill_.amount = Clamp01(amount); }
  // Which part a fill hides: a bar (horizontal, vertical) or a clock (radial).
  FillMethod GetFillMethod() const { return fill_.method; }
  void SetFillMethod(FillMethod method) { fill_.method = method; }
  // Horizontal: 0 grows from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
  // Radial360: start direction, 0 bottom, 1 right, 2 top, 3 left.
  int FillOrigin() const { return fill_.origin; }
  void SetFillOrigin(int origin) { fill_.origin = origin; }
  // Radial fills turn clockwise on screen when set.
  bool FillClockwise() const { return fill_.clockwise; }
  void SetFillClockwise(bool clockwise) { fill_.clockwise = clockwise; }
  // Icons and textures keep their aspect, centred in the rect, instead of stretching.
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

  void Draw(RenderContext& context, const UiDrawArgs& args) override;

 private:
  void DrawFilled(RenderContext& context, const UiDrawArgs& args, Color tint);

  Sprite sprite_;
  ImageFill fill_;
  bool preserveAspect_ = true;
};

}  // namespace inkleap
