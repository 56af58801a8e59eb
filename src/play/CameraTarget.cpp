/*
 * Registers with the HUD, then after each frame's updates checks the box against the field and
 * eases the rig towards its height.
 */
#include "play/CameraTarget.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "play/CameraShake.h"
#include "play/GameController.h"
#include "play/GameUI.h"

namespace inkleap {

namespace {
constexpr const char* CAMERA_RIG = "CameraRig";
}  // namespace

void CameraTarget::Start() {
  ui = GameController::Instance ? GameController::Instance->ui : nullptr;
  if (GameUI* hud = ui.Get()) hud->camTarget = this;
  camera = CameraShake::Instance ? &CameraShake::Instance->GetGameObject() : GetScene().Find(CAMERA_RIG);
}

void CameraTarget::OnDestroy() {
  // Clears the link only if it still points here, so another target registered since then stays.
  if (GameUI* hud = ui.Get(); hud && hud->camTarget == this) hud->camTarget = nullptr;
}

void CameraTarget::LateUpdate() {
  if (!isActivated) return;
  if (const GameUI* hud = ui.Get(); hud && hud->isMovingCamera) return;
  const Vec2 q = GetTransform().LocalPosition() + offset;
  // With the default offset, a box at y -3.4 tests as -4.6 and is out.
  if (q.x >= FIELD_HALF_WIDTH || q.x <= -FIELD_HALF_WIDTH || q.y <= FIELD_BOTTOM) {
    // Cleared first, so leaving the field schedules a single retry.
    isActivated = false;
    Invoke("Retry", RETRY_DELAY_SECONDS, [] {
      if (GameController::Instance) GameController::Instance->Retry();
    });
  }
  if (!followCamera) return;
  if (GameObject* rig = camera.Get()) {
    Transform& transform = rig->GetTransform();
    transform.SetLocalPosition(Lerp(transform.LocalPosition(), Vec2{0.0f, q.y}, FOLLOW_RATE));
  }
}

}  // namespace inkleap
