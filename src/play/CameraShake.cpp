#include "play/CameraShake.h"

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace inkleap {

namespace {

// Share of the way home the camera moves each frame after a shake.
constexpr float RETURN_RATE = 0.5f;
// Closer than this to home, the camera is put there.
constexpr float HOME_DISTANCE = 0.001f;

// A point uniformly inside the unit sphere, seen from above (its x and y).
Vec2 InsideUnitSphere(Random& random) {
  while (true) {
    const float x = random.Range(-1.0f, 1.0f), y = random.Range(-1.0f, 1.0f), z = random.Range(-1.0f, 1.0f);
    if (x * x + y * y + z * z <= 1.0f) return {x, y};
  }
}

}  // namespace

void CameraShake::Awake() {
  if (!Instance) Instance = this;
}

void CameraShake::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void CameraShake::Start() {
  GameObject* camera = GetGameObject().Find(CAMERA_NAME);
  if (!camera) {
    if (const Camera* found = GetGameObject().GetComponentInChildren<Camera>(true)) camera = &found->GetGameObject();
  }
  cam = camera;
  if (camera) defaultPos = camera->GetTransform().LocalPosition();
}

void CameraShake::Shake(float power, float seconds) {
  shakePower = power;
  shakeTimer = seconds;
}

// Run every frame (the HUD only asks for a shake; this makes it happen).
void CameraShake::LateUpdate() { ShakeScreen(); }

void CameraShake::ShakeScreen() {
  GameObject* camera = cam.Get();
  if (!camera) return;
  Transform& transform = camera->GetTransform();
  if (isShaking()) {
    transform.SetPosition(transform.Position() + InsideUnitSphere(GetRandom()) * shakePower);
    shakeTimer -= GetTime().DeltaTime();
    return;
  }
  const Vec2 local = transform.LocalPosition();
  if (local == defaultPos) return;
  const Vec2 next = Lerp(local, defaultPos, RETURN_RATE);
  transform.SetLocalPosition(Distance(next, defaultPos) < HOME_DISTANCE ? defaultPos : next);
}

}  // namespace inkleap
