/*
 * Gives a drawn block its own gravity and its ways of leaving play. Physics steps push the body,
 * while a collector trigger, Deactive or Destroy switches the object off; Destroy also schedules
 * an effect and a sound for later. The effect's colour comes from the block's type, or from the
 * selected level's chapter when it has none.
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
#include "scene/Controller.h"
#include "sound/SoundManager.h"

namespace inkleap {

void BlockDrawing::Awake() {
  rigiThis = GetGameObject().GetComponent<Rigidbody2D>();
  // The engine's gravity no longer acts on the stroke: its own pull replaces it.
  if (rigiThis) rigiThis->SetGravityScale(0.0f);
  drawingManager = GetScene().Find("DrawingManager");
}

void BlockDrawing::FixedUpdate() {
  // Scaling by mass makes newGravity an acceleration, so heavy and light strokes fall alike: twice
  // the mass gets twice the force.
  if (rigiThis && rigiThis->Type() == BodyType::Dynamic) rigiThis->AddForce(newGravity * rigiThis->Mass());
}

void BlockDrawing::OnTriggerEnter2D(Collider2D& other) {
  if (other.GetGameObject().CompareTag(tags::COLLECTOR)) GetGameObject().SetActive(false);
}

void BlockDrawing::Deactive() { GetGameObject().SetActive(false); }

void BlockDrawing::Destroy(Vec2 pos) {
  GetGameObject().SetActive(false);
  // The delayed call takes no arguments and reads the position from here, so a second Destroy
  // before it runs replaces the position.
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
  const Controller* root = Controller::Instance;
  if (!root) return Color::White();
  // None has no material, so indices start one lower: a type of value 1 reads material 0.
  if (type != BlockType::None) return root->ThemeMaterialColor(static_cast<int>(type) - 1);
  const GameMode mode = GameController::Instance ? GameController::Instance->selectedLevelData.mode : GameMode::normal;
  const int perChapter = Controller::GetTotalLevelPerChapter(mode);
  // Levels count from 1: with 10 per chapter, level 10 gives chapter 0 and level 11 chapter 1. A
  // count of zero falls back to chapter 0 instead of dividing by it.
  const int chapter = perChapter > 0 ? (PrefInfo::GetSelectedLevel(mode) - 1) / perChapter : 0;
  return root->GetThemeColor(chapter, mode);
}

}  // namespace inkleap
