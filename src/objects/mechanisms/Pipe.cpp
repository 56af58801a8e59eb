/*
 * Builds a fan and keeps its column of air as long as the free space in front of it. Create makes
 * the child objects and the trigger column with its effector; Start finds those parts again and
 * sets the push from `power`. Each Update casts a ray along the right axis, stores the distance in
 * `length` and fits the collider, streak lifetime and air band to it. Start has to run before
 * Update, which uses `_transform` unchecked.
 */
#include "objects/mechanisms/Pipe.h"

#include <algorithm>
#include <optional>

#include "objects/ObjectLook_internal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PointEffector2D.h"
#include "play/GameLayers.h"
#include "play/format/MechanismObjects.h"
#include "theme/ClassLook.h"

namespace inkleap {

namespace {

// The housing: a box behind the fan's origin, solid, with the blade at its mouth.
constexpr Vec2 HOUSING_SIZE{0.45f, 0.7f};
constexpr float HOUSING_GAP = 0.02f;
constexpr Color HOUSING_COLOR = Color::FromRgb(0x4A5568);
constexpr Vec2 BLADE_SIZE{0.12f, 0.6f};
constexpr Color BLADE_COLOR = Color::FromRgb(0xD8DEE9);
// The air: a faint band over the column and white streaks crossing it at a speed that reaches
// the column's end in the streak's life.
constexpr Color AIR_COLOR = Color::FromRgb(0xBFE3FF);
constexpr float AIR_ALPHA = 0.16f;
constexpr float STREAK_SPEED = 1.0f / Pipe::STREAK_SECONDS_PER_METRE;
constexpr float STREAKS_PER_SECOND = 14.0f;
constexpr float MIN_COLUMN_LENGTH = 0.01f;

}  // namespace

Pipe& Pipe::Create(GameObject& parent, const PipeDef& def) {
  GameObject& object = CreatePiece(parent, std::string(PipeDef::KIND), def.position, def.rotation);
  object.SetLayer(layers::GOAL);
  Scene& scene = object.GetScene();

  // Start fetches Housing, Blade, Streaks and Air as children 0 to 3, so the order of creation
  // here must match the indices there.
  GameObject& housing = scene.CreateObject("Housing", &object);
  housing.SetTag(std::string(tags::GROUND));
  housing.SetLayer(layers::GROUND);
  // Just behind the fan's origin, so the fan's own ray starts clear of it.
  housing.GetTransform().SetLocalPosition({-HOUSING_SIZE.x * 0.5f - HOUSING_GAP, 0.0f});
  housing.AddComponent<BoxCollider2D>(HOUSING_SIZE);
  AddRimmedBox(housing, HOUSING_SIZE, HOUSING_COLOR, LEVEL_LAYER, GROUND_ORDER + 1);

  GameObject& blade = scene.CreateObject("Blade", &object);
  SpriteRenderer& bladePicture = blade.AddComponent<SpriteRenderer>();
  bladePicture.sprite = Sprite::MakeCapsule(BLADE_SIZE);
  bladePicture.color = BLADE_COLOR;
  bladePicture.SetSortingLayerName(LEVEL_LAYER);
  bladePicture.sortingOrder = GROUND_ORDER + 3;

  GameObject& streaks = scene.CreateObject("Streaks", &object);
  ParticleSystem& particles = streaks.AddComponent<ParticleSystem>();
  particles.main.loop = true;
  // Update gives a streak a life of `length` times STREAK_SECONDS_PER_METRE, and this speed is the
  // inverse of that constant, so over a 5 metre column a streak travels 5 metres.
  particles.main.startSpeed = FloatRange{STREAK_SPEED};
  particles.main.startSize = FloatRange{0.05f, 0.09f};
  particles.main.startColor = Color::White().WithAlpha(0.8f);
  particles.emission.rateOverTime = STREAKS_PER_SECOND;
  particles.emission.bursts.clear();
  particles.shape.shape = EmissionShape::Cone;
  // The column reaches 0.5 of the width to either side of its axis; 0.4 keeps the streaks'
  // starting points inside its edges.
  particles.shape.radius = def.width * 0.4f;
  particles.shape.angle = 0.0f;
  particles.shape.direction = 0.0f;
  particles.look.endSizeFactor = 0.6f;
  particles.SetSortingLayerName(LEVEL_LAYER);
  particles.sortingOrder = GOAL_ORDER - 1;

  GameObject& air = scene.CreateObject("Air", &object);
  SpriteRenderer& airPicture = air.AddComponent<SpriteRenderer>();
  // A one by one square lets Update use the column's length and width directly as the scale.
  airPicture.sprite = Sprite::MakeRect({1.0f, 1.0f});
  airPicture.color = AIR_COLOR.WithAlpha(AIR_ALPHA);
  airPicture.SetSortingLayerName(LEVEL_LAYER);
  airPicture.sortingOrder = ZONE_ORDER;

  // The column starts as a sliver because its reach is unknown until the first Update measures it.
  BoxCollider2D& column = object.AddComponent<BoxCollider2D>(Vec2{MIN_COLUMN_LENGTH, def.width});
  column.SetIsTrigger(true);
  PointEffector2D& effector = object.AddComponent<PointEffector2D>();
  // Away from the fan's own position, the same push all along the column.
  effector.SetForceSource(EffectorSelection::Rigidbody);
  effector.SetForceMode(EffectorForceMode::Constant);
  Pipe& pipe = object.AddComponent<Pipe>();
  pipe.power = def.power;
  // The x part can stay 0: Update reads only the width from `size` and takes the reach from
  // `length`.
  pipe.size = {0.0f, def.width};
  object.SetActive(true);
  return pipe;
}

void Pipe::Start() {
  _transform = &GetTransform();
  GameObject& object = GetGameObject();
  if (GameObject* first = object.Child(0)) pipeSprite = first->GetComponentInChildren<SpriteRenderer>();
  if (GameObject* second = object.Child(1)) blade = &second->GetTransform();
  if (GameObject* third = object.Child(2)) lightPS = third->GetComponent<ParticleSystem>();
  if (GameObject* fourth = object.Child(3)) air_ = &fourth->GetTransform();
  bc = object.GetComponent<BoxCollider2D>();
  pointEffector2D = object.GetComponent<PointEffector2D>();
  // `power` is read only here: a value of 3 gives a force of 6 and a `rotateSpeed` of 6, and
  // changing it later alters neither.
  if (pointEffector2D) pointEffector2D->SetForceMagnitude(2.0f * power);
  rotateSpeed = 2.0f * power;
}

void Pipe::Update() {
  const std::optional<RaycastHit2D> hit =
      PhysicsWorld::Of(GetScene()).Raycast(_transform->Position(), _transform->Right(), RAY_LENGTH);
  // No hit within RAY_LENGTH counts as a reach of 0: the column drops to its sliver, and the
  // streaks' lifetime and the air band's length become 0.
  length = hit ? hit->distance : 0.0f;
  if (bc) {
    // Reshaping a collider rebuilds it: only when the reach changed. A column with no reach keeps
    // a sliver, as a box needs some width.
    const Vec2 columnSize{std::max(length, MIN_COLUMN_LENGTH), size.y};
    if (bc->Size() != columnSize) {
      bc->SetSize(columnSize);
      // Shifting the box by half its length puts its near end at the fan's origin: a reach of 4
      // centres it at 2, so it spans 0 to 4.
      bc->SetOffset({length * 0.5f, offset.y});
    }
  }
  if (lightPS) lightPS->main.startLifetime = FloatRange{length * STREAK_SECONDS_PER_METRE};
  if (air_) air_->SetLocal({length * 0.5f, offset.y}, 0.0f, {length, size.y});
  if (blade) blade->SetLocalRotation(blade->LocalRotation() + rotateSpeed);
}

}  // namespace inkleap
