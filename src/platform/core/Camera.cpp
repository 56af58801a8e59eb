#include "platform/core/Camera.h"

#include "platform/core/Scene.h"

namespace inkleap {

Mat23 Camera::WorldToScreenMatrix() const {
  const Transform& t = GetTransform();
  const float pixelsPerUnit = screenSize_.y / (2.0f * orthographicSize_);
  // Undo the camera's own pose, scale to pixels, flip y, move the origin to the top-left corner.
  const Mat23 view = Mat23::TRS(t.Position(), t.Rotation(), {1, 1}).Inverse();
  const Mat23 toPixels{pixelsPerUnit, 0, screenSize_.x * 0.5f, 0, -pixelsPerUnit, screenSize_.y * 0.5f};
  return toPixels * view;
}

Rect Camera::WorldBounds() const {
  const Vec2 c = GetTransform().Position();
  const float hw = HalfWidth(), hh = orthographicSize_;
  return {c.x - hw, c.y - hh, 2 * hw, 2 * hh};
}

namespace {
// The scene's running cameras, in the order they were enabled.
struct CameraRegistry final : SceneSystem {
  std::vector<Handle<Camera>> running;
};
}  // namespace

void Camera::OnEnable() {
  Scene& scene = GetScene();
  CameraRegistry* registry = scene.GetSystem<CameraRegistry>();
  if (!registry) registry = &scene.AddSystem(std::make_unique<CameraRegistry>());
  registry->running.emplace_back(this);
}

void Camera::OnDisable() {
  if (CameraRegistry* registry = GetScene().GetSystem<CameraRegistry>()) {
    std::erase_if(registry->running, [this](const Handle<Camera>& h) { return !h || h.Get() == this; });
  }
}

Camera* Camera::Main(const Scene& scene) {
  const CameraRegistry* registry = scene.GetSystem<CameraRegistry>();
  if (!registry) return nullptr;
  for (const Handle<Camera>& camera : registry->running) {
    if (Camera* c = camera.Get(); c && c->IsActiveAndEnabled()) return c;
  }
  return nullptr;
}

}  // namespace inkleap
