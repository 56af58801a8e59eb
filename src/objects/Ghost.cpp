#include "objects/Ghost.h"

#include <cmath>

#include "objects/Block.h"
#include "objects/ObjectLook_internal.h"
#include "objects/ObjectServices_internal.h"
#include "objects/mechanisms/MoveablePlatform.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/core/Time.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/ui/Animator.h"
#include "play/GameLayers.h"
#include "play/LevelMap.h"

namespace inkleap {

namespace {

// The startle: a quick swell and settle of the picture.
constexpr float STARTLE_SECONDS = 0.4f;
constexpr float STARTLE_SWELL = 0.3f;

}  // namespace

Ghost& Ghost::Create(GameObject& parent, const GhostDef& def) {
  GameObject& object = CreatePiece(parent, std::string(GhostDef::KIND), def.position);
  Ghost& ghost = object.AddComponent<Ghost>();
  ghost.type = def.type;
  BuildParts(object, ghost, "ghost");
  // Its way points ride with it, so the stars holder keeps only stars. It moves as a kinematic
  // body, as a platform does, so the blocks it drifts onto are met even when they rest asleep.
  if (def.path) {
    object.AddComponent<Rigidbody2D>(BodyType::Kinematic);
    MoveablePlatform::AddTo(object, object, *def.path);
  }
  Animator& animator = ghost.sr->GetGameObject().AddComponent<Animator>();
  animator.SetTimeMode(TimeMode::Scaled);
  const auto startle = [&ghost](float t) { ghost.SetPicture(1.0f + STARTLE_SWELL * std::sin(PI * t), 1.0f); };
  animator.AddTrigger("Active", TweenClip::Custom(STARTLE_SECONDS, startle));
  object.SetActive(true);
  return ghost;
}

void Ghost::OnTriggerEnter2D(Collider2D& other) {
  if (isActivated || !other.GetGameObject().CompareTag(tags::BLOCK)) return;
  const Block* block = other.GetGameObject().GetComponent<Block>();
  if (!block || block->type != type) return;
  // Set before anything else happens, so a second collider entering later cannot start another
  // rise or another check.
  isActivated = true;
  Pop();
  Invoke("Check", CHECK_DELAY_SECONDS, [this] {
    if (LevelMap* levelMap = HoldingLevelMap()) levelMap->Check();
  });
}

void Ghost::Pop() {
  // FlyUp begins with a wait, so the path is stopped below before the first upward step is made.
  StartRoutine(FlyUp());
  StopMoveablePlatform();
  if (Animator* animator = Ani()) animator->SetTrigger("Active");
}

void Ghost::StopMoveablePlatform() {
  if (MoveablePlatform* platform = GetGameObject().GetComponent<MoveablePlatform>()) platform->Stop();
}

Routine Ghost::FlyUp() {
  co_await Seconds(CHECK_DELAY_SECONDS);
  PlaySfx(SFX::ghost, RISE_VOLUME);
  float countdown = RISE_SECONDS;
  while (countdown > 0.0f) {
    countdown -= GetTime().DeltaTime();
    Transform& transform = GetTransform();
    // The rise lasts a set time but moves a set distance per frame: about 120 frames at 60 per
    // second give roughly 4.1 units.
    transform.SetLocalPosition(transform.LocalPosition() + Vec2{0.0f, RISE_PER_FRAME});
    co_await NextFrame();
  }
  Deactive();
}

}  // namespace inkleap
