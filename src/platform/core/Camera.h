#pragma once
// The orthographic camera: shows `orthographicSize` world units above and below its position,
// as wide as the screen's aspect allows. Converts between world points and screen pixels
// (origin top-left, y down).

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace inkleap {

class Camera : public Component {
 public:
  // Half the visible height, in world units.
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  // The screen it draws to, in pixels.
  Vec2 ScreenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }
  float Aspect() const { return screenSize_.y > 0 ? screenSize_.x / screenSize_.y : 1.0f; }
  Color BackgroundColor() const { return background_; }
  void SetBackgroundColor(Color c) { background_ = c; }

  // Half the visible width, in world units.
  float HalfWidth() const { return orthographicSize_ * Aspect(); }
  // World -> screen pixels.
  Mat23 WorldToScreenMatrix() const;
  Vec2 WorldToScreen(Vec2 world) const { return WorldToScreenMatrix().TransformPoint(world); }
  Vec2 ScreenToWorld(Vec2 screen) const { return WorldToScreenMatrix().Inverse().TransformPoint(screen); }
  // The visible world rectangle.
  Rect WorldBounds() const;

  // The running camera that was enabled first, or null. Cheap: cameras register as they turn on.
  static Camera* Main(const class Scene& scene);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float orthographicSize_ = 5.0f;
  Vec2 screenSize_{540, 960};
  Color background_ = Color::FromRgb(0xf4efe6);
};

}  // namespace inkleap
