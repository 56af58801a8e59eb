#pragma once
// Shakes the main camera for a moment: on the camera rig ("CameraRig"), it jolts its camera
// ("Main Camera") by random offsets every frame while its timer runs, then eases it back home.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace inkleap {

class GameObject;

// See the top of this file.
class CameraShake : public Component {
 public:
  // The scene's one shake (the first created); null before it exists and after it is destroyed.
  inline static CameraShake* Instance = nullptr;

  // The name of the camera object under the rig.
  static constexpr const char* CAMERA_NAME = "Main Camera";

  // The camera jolted (taken when the shake starts).
  Handle<GameObject> cam;
  // Seconds of shaking left.
  float shakeTimer = 0.0f;
  // Largest jolt, world units.
  float shakePower = 0.0f;
  // The camera's local position when the shake started.
  Vec2 defaultPos;

  // Shakes with jolts up to `power` world units for `seconds`.
  void Shake(float power, float seconds);
  bool isShaking() const { return shakeTimer > 0.0f; }
  // One frame of shaking: a jolt while the timer runs, else half the way back home.
  void ShakeScreen();

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
};

}  // namespace inkleap
