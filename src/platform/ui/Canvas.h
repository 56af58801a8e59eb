#pragma once
// The root of a UI tree. Its children are laid out in reference units: the canvas is
// 540 x 960 units at the reference screen, and on any other screen it scales to match the screen's
// width, its height, or a blend of the two (`matchWidthOrHeight`), so one layout fits every aspect.
// Canvas space: units, origin at the bottom-left corner, y up. Screen: pixels, origin top-left, y down.
// Canvases draw in ascending sorting order after the world; a canvas inside another canvas is an
// ordinary element of the outer one.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace inkleap {

class GameObject;

class Canvas : public Component {
 public:
  // The layout's design screen, in reference units.
  static constexpr Vec2 REFERENCE_RESOLUTION{540, 960};

  // The screen the layout was designed for, units.
  Vec2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vec2 units);
  // 0 keeps the reference width on screen, 1 the reference height; between them a logarithmic blend.
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match) { match_ = Clamp01(match); }
  // Canvases with a higher order draw above and receive the pointer first.
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The screen it covers, in pixels: the size set here, else the main camera's, else the reference.
  Vec2 ScreenSize() const;
  // Fixes the screen size (tests, offscreen renders); zero returns to following the camera.
  void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }

  // Pixels per reference unit.
  float ScaleFactor() const;
  // The canvas' size in reference units (the screen divided by the scale factor).
  Vec2 Size() const;
  // Canvas units -> screen pixels, and back.
  Mat23 CanvasToScreenMatrix() const;
  Vec2 CanvasToScreen(Vec2 units) const { return CanvasToScreenMatrix().TransformPoint(units); }
  Vec2 ScreenToCanvas(Vec2 pixels) const { return CanvasToScreenMatrix().Inverse().TransformPoint(pixels); }

  // Whether this canvas is the root of its tree (no canvas above it).
  bool IsRoot() const;
  // The root canvas an object belongs to, or null when it is not under a canvas.
  static Canvas* RootOf(const GameObject& object);

 protected:
  void Awake() override;

 private:
  Vec2 referenceResolution_ = REFERENCE_RESOLUTION;
  float match_ = 0.0f;
  int sortingOrder_ = 0;
  Vec2 screenSize_{};
};

}  // namespace inkleap
