/*
 * Drives an object around way points by moving a guide and making the body chase it. AddTo stores
 * the corners as children of a holder; Start waits, then Active copies their world positions into
 * `wayPoints`, works out the lap time and calls StartMotion. From then on FixedUpdate advances the
 * motion, places the guide and sends the body after it. Disabling drops the motion but keeps guide
 * and path, so enabling resumes from where the guide stands.
 */
#include "objects/mechanisms/MoveablePlatform.h"

#include <string>

#include "objects/ObjectLook_internal.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "play/GameLayers.h"
#include "play/format/MechanismObjects.h"
#include "theme/ClassLook.h"

namespace inkleap {

namespace {

constexpr Color PLATFORM_COLOR = Color::FromRgb(0x6B7A8F);
// The corners of the path are drawn as small dots, so a player sees where the bar will go.
constexpr float CORNER_DOT = 0.08f;
constexpr Color CORNER_COLOR = Color::FromRgb(0x6B7A8F).WithAlpha(0.45f);

}  // namespace

MoveablePlatform& MoveablePlatform::AddTo(GameObject& object, GameObject& holderParent, const MovePathDef& path) {
  MoveablePlatform& platform = object.AddComponent<MoveablePlatform>();
  platform.speed = path.speed;
  platform.pathType = path.pathType;
  GameObject& holder = object.GetScene().CreateObject(object.Name() + " WayPoints", &holderParent);
  // The points are in the frame the object itself is placed in.
  const Mat23 frame = object.Parent() ? object.Parent()->GetTransform().LocalToWorld() : Mat23{};
  for (size_t i = 0; i < path.points.size(); ++i) {
    GameObject& corner = object.GetScene().CreateObject("WayPoint " + std::to_string(i), &holder);
    // Corners are placed in world space: under a parent at (10, 0), unturned and unscaled, the
    // point (2, 1) lands at (12, 1).
    corner.GetTransform().SetPosition(frame.TransformPoint(path.points[i]));
  }
  platform.wayPointHolder = &holder.GetTransform();
  return platform;
}

MoveablePlatform& MoveablePlatform::Create(GameObject& parent, const MoveablePlatformDef& def) {
  GameObject& object = CreatePiece(parent, std::string(MoveablePlatformDef::KIND), def.position, def.rotation);
  object.SetTag(std::string(tags::GROUND));
  object.SetLayer(layers::GROUND);
  object.AddComponent<Rigidbody2D>(BodyType::Kinematic);
  object.AddComponent<BoxCollider2D>(def.size);
  AddRimmedBox(object, def.size, PLATFORM_COLOR, LEVEL_LAYER, GROUND_ORDER + 1);
  MoveablePlatform* platform = nullptr;
  if (def.path) {
    platform = &AddTo(object, parent, *def.path);
    // The dots sit on the corner objects, which hang under `parent` and not under the bar, so they
    // stay put as it travels.
    for (const auto& corner : platform->wayPointHolder->Owner().Children()) {
      SpriteRenderer& dot = corner->AddComponent<SpriteRenderer>();
      dot.sprite = Sprite::MakeCircle(CORNER_DOT);
      dot.color = CORNER_COLOR;
      dot.SetSortingLayerName(LEVEL_LAYER);
      dot.sortingOrder = ZONE_ORDER;
    }
  } else {
    platform = &object.AddComponent<MoveablePlatform>();
  }
  object.SetActive(true);
  return *platform;
}

void MoveablePlatform::Start() {
  rb = GetGameObject().GetComponent<Rigidbody2D>();
  Invoke("Active", START_DELAY_SECONDS, [this] { Active(); });
}

void MoveablePlatform::Active() {
  const Vec2 start = GetTransform().Position();
  // The guide belongs to the platform alone: a root object, gone with it, in no holder of the level.
  GameObject& guide = GetScene().CreateObject(GetGameObject().Name() + " Target");
  guide.GetTransform().SetPosition(start);
  _target = &guide;
  // Without a holder the guide already stands at the start point, so FixedUpdate keeps the body
  // there.
  if (!wayPointHolder) return;
  wayPoints.assign({start});
  for (const auto& corner : wayPointHolder->Owner().Children()) wayPoints.push_back(corner->GetTransform().Position());
  float pathLength = 0.0f;
  // Adds up the straight legs from the start to the last corner. A start at (0, 0) with corners
  // (3, 0) and (3, 3) gives 6, so a speed of 3 makes `time` 2 seconds.
  for (size_t i = 1; i < wayPoints.size(); ++i) pathLength += Distance(wayPoints[i - 1], wayPoints[i]);
  // Guards the division below, and leaves `init` false so that OnEnable starts no motion either.
  if (pathLength <= 0.0f || speed <= 0.0f) return;
  time = pathLength / speed;
  init = true;
  StartMotion(start);
}

void MoveablePlatform::StartMotion(Vec2 from) {
  // Works on a copy, so `wayPoints` keeps the original start. A resumed path runs from `from` to
  // the first corner again, whichever corner was next when it stopped.
  std::vector<Vec2> path = wayPoints;
  path.front() = from;
  t.emplace(path, pathType, time, PathTweenDef{.resolution = PATH_RESOLUTION, .lookAhead = LOOK_AHEAD, .loops = LOOPS});
}

void MoveablePlatform::Stop() { SetEnabled(false); }

void MoveablePlatform::OnEnable() {
  if (init && !t) StartMotion(_target ? _target->GetTransform().Position() : GetTransform().Position());
}

void MoveablePlatform::OnDisable() { t.reset(); }

void MoveablePlatform::OnDestroy() {
  // Being a root object, the guide is not removed with the platform's own hierarchy and has to be
  // destroyed here.
  if (GameObject* guide = _target.Get()) GetScene().Destroy(*guide);
}

void MoveablePlatform::FixedUpdate() {
  GameObject* guide = _target.Get();
  if (!guide) return;
  // The motion advances with the physics clock, so the body's velocity is the same every step.
  if (t) {
    t->Advance(GetTime().DeltaTime());
    guide->GetTransform().SetPositionAndRotation(t->Position(), t->Rotation());
  }
  // Only the position is passed on to the body; the rotation set above turns the guide alone.
  const Vec2 goal = guide->GetTransform().Position();
  if (rb) {
    rb->MovePosition(goal);
  } else {
    GetTransform().SetPosition(goal);
  }
  if (carriedObject) carriedObject->SetPosition(rb ? rb->Position() : goal);
}

}  // namespace inkleap
