/*
 * Derives the layout scale from the screen size and the reference resolution on every call, so a
 * change of either shows up in Size and CanvasToScreenMatrix without any update step.
 */
#include "platform/ui/Canvas.h"

#include <cassert>
#include <cmath>

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"

namespace inkleap {

void Canvas::Awake() { EnsureRectTransform(GetGameObject()); }

void Canvas::SetReferenceResolution(Vec2 units) {
  assert(units.x > 0 && units.y > 0 && "a canvas needs a positive reference resolution");
  referenceResolution_ = units;
}

Vec2 Canvas::ScreenSize() const {
  if (screenSize_.x > 0 && screenSize_.y > 0) return screenSize_;
  if (const Camera* camera = Camera::Main(GetScene())) {
    const Vec2 screen = camera->ScreenSize();
    if (screen.x > 0 && screen.y > 0) return screen;
  }
  return referenceResolution_;
}

float Canvas::ScaleFactor() const {
  const Vec2 screen = ScreenSize();
  // Blending the logarithms keeps the blend symmetric: halving one side and doubling the other
  // meet at scale 1 when match is 0.5.
  const float byWidth = std::log2(screen.x / referenceResolution_.x);
  // On a 1080 x 960 screen with a 540 x 960 reference the logarithms are 1 and 0; a match of 0.5
  // gives 2^0.5, about 1.41 pixels per unit.
  const float byHeight = std::log2(screen.y / referenceResolution_.y);
  return std::exp2(Lerp(byWidth, byHeight, match_));
}

Vec2 Canvas::Size() const { return ScreenSize() / ScaleFactor(); }

Mat23 Canvas::CanvasToScreenMatrix() const {
  const float s = ScaleFactor();
  // The negative y scale flips the axis: canvas y 0 lands on the screen's bottom row edge, and y =
  // Size().y lands on 0.
  return {s, 0, 0, 0, -s, ScreenSize().y};
}

bool Canvas::IsRoot() const {
  for (const GameObject* o = GetGameObject().Parent(); o; o = o->Parent()) {
    if (const Canvas* c = o->GetComponent<Canvas>(); c) return false;
  }
  return true;
}

Canvas* Canvas::RootOf(const GameObject& object) {
  Canvas* root = nullptr;
  for (const GameObject* o = &object; o; o = o->Parent()) {
    // The walk goes on after a match, so the outermost canvas wins over nested ones.
    if (Canvas* c = o->GetComponent<Canvas>()) root = c;
  }
  return root;
}

}  // namespace inkleap
