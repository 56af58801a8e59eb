/*
 * Moves a stroke by a private pull on its rigid body and takes it out of play. The collector's
 * trigger and Deactive only hide the object, while Destroy hides it, remembers a position and
 * schedules DelayDestroy, which plays effect and sound there. The object is deactivated, not
 * deleted, on each of these paths.
 */
#include "drawing/BlockDrawing.h"

#include "effects/EffectManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "play/GameController.h"
#include "play/GameLayers.h"
#include "progress/PrefInfo.h"
#include "sound/SoundManager.h"
#include "theme/SceneTheme.h"
#include "progress/Catalogue.h"

namespace inkleap {

void BlockDrawing::Awake() {
  rigiThis = GetGameObject().GetComponent<Rigidbody2D>();
  // The engine's gravity no longer acts on the stroke: its own pull replaces it.
  if (rigiThis) rigiThis->SetGravityScale(0.0f);
  drawingManager = GetScene().Find("DrawingManager");
}

void BlockDrawing::FixedUpdate() {
  // Multiplying by the mass cancels it out, so long and short strokes accelerate alike; a Static
  // body gets no push.
  if (rigiThis && rigiThis->Type() == BodyType::Dynamic) rigiThis->AddForce(newGravity * rigiThis->Mass());
}

void BlockDrawing::OnTriggerEnter2D(Collider2D& other) {
  if (other.GetGameObject().CompareTag(tags::COLLECTOR)) GetGameObject().SetActive(false);
}

void BlockDrawing::Deactive() { GetGameObject().SetActive(false); }

void BlockDrawing::Destroy(Vec2 pos) {
  GetGameObject().SetActive(false);
  // Stored before the delayed call is scheduled, because DelayDestroy reads it later.
  posEffect = pos;
  Invoke("DelayDestroy", DESTROY_DELAY_SECONDS, [this] { DelayDestroy(); });
}

void BlockDrawing::DelayDestroy() {
  if (EffectManager* effects = EffectManager::Instance) {
    if (EffectAbstract* explode = effects->GetEffect(EffectType::Explode)) explode->Active(posEffect, EffectColor());
  }
  if (SoundManager* sound = SoundManager::Instance) sound->PlaySFX(SFX::destroy, DESTROY_VOLUME);
  GetGameObject().SetActive(false);
}

Color BlockDrawing::EffectColor() const {
  const SceneTheme* theme = SceneTheme::Instance;
  if (!theme) return Color::White();
  // Class values start at 1 and material indices at 0, so class 1 takes material 0.
  if (type != BlockType::None) return theme->MaterialColor(static_cast<int>(type) - 1);
  const GameMode mode = GameController::Instance ? GameController::Instance->selectedLevelData.mode : GameMode::normal;
  return theme->ChapterColor(Catalogue::Game().ChapterIndex(PrefInfo::GetSelectedLevel(mode), mode), mode);
}

}  // namespace inkleap
