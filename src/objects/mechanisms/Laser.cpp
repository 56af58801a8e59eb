#include "objects/mechanisms/Laser.h"

#include <algorithm>
#include <array>

#include "effects/EffectManager.h"
#include "objects/ObjectLook_internal.h"
#include "objects/ObjectServices_internal.h"
#include "objects/StarBox.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "play/GameLayers.h"
#include "play/format/MechanismObjects.h"
#include "theme/ClassLook.h"
#include "progress/Catalogue.h"

namespace inkleap {

namespace {

// The beam draws over the level's pieces.
constexpr const char* BEAM_LAYER = "Effects";
constexpr int BEAM_ORDER = 5;
// The glow: a wide, faint line under the core.
constexpr float GLOW_WIDTH = 0.2f;
constexpr float GLOW_ALPHA = 0.3f;
// The emitter's body and its lens.
constexpr Vec2 EMITTER_SIZE{0.5f, 0.3f};
constexpr float LENS_SIZE = 0.16f;
constexpr Color EMITTER_COLOR = Color::FromRgb(0x3B4150);
// Hits a single ray may report; the nearest one that stops a beam is among them.
constexpr int MAX_RAY_HITS = 16;

// Where a leg from `origin` along `direction` that meets nothing leaves the field: the edge of what
// the main camera shows (plus a margin, so the line runs off the screen), or RAY_LENGTH ahead.
Vec2 FieldEdge(const Scene& scene, Vec2 origin, Vec2 direction) {
  constexpr float MARGIN = 0.5f;
  const Vec2 unit = direction.Normalized();
  float reach = Laser::RAY_LENGTH;
  if (const Camera* camera = Camera::Main(scene)) {
    const Rect view = camera->WorldBounds();
    const Vec2 low = view.Min() - Vec2{MARGIN, MARGIN};
    const Vec2 high = view.Max() + Vec2{MARGIN, MARGIN};
    // The distance to the first side the leg crosses, for an origin inside the view.
    if (view.Contains(origin)) {
      if (unit.x > 1e-6f) reach = std::min(reach, (high.x - origin.x) / unit.x);
      if (unit.x < -1e-6f) reach = std::min(reach, (low.x - origin.x) / unit.x);
      if (unit.y > 1e-6f) reach = std::min(reach, (high.y - origin.y) / unit.y);
      if (unit.y < -1e-6f) reach = std::min(reach, (low.y - origin.y) / unit.y);
    }
  }
  return origin + unit * reach;
}

// The nearest hit that a beam cannot pass: a solid collider, or the collector's catch area.
std::optional<RaycastHit2D> BeamHit(const PhysicsWorld& world, Vec2 origin, Vec2 direction) {
  std::array<RaycastHit2D, MAX_RAY_HITS> hits;
  // The loop below returns the first match, so it depends on the hits being ordered from nearest
  // to farthest.
  const int count = world.RaycastAll(origin, direction, Laser::RAY_LENGTH, PhysicsWorld::DEFAULT_RAYCAST_LAYERS,
                                     hits, true);
  for (int i = 0; i < count; ++i) {
    const Collider2D& collider = *hits[static_cast<size_t>(i)].collider;
    // Other triggers let the beam through; water, for instance, is a trigger box and does not stop
    // or bend it.
    if (!collider.IsTrigger() || collider.GetGameObject().CompareTag(tags::COLLECTOR)) {
      return hits[static_cast<size_t>(i)];
    }
  }
  return std::nullopt;
}

LineRenderer& AddBeamLine(GameObject& object, float width, Color color, int order) {
  LineRenderer& line = object.AddComponent<LineRenderer>();
  // Trace produces world positions, so the lines must not apply the emitter's own transform to
  // them.
  line.useWorldSpace = true;
  line.SetWidth(width);
  line.SetColor(color);
  line.SetSortingLayerName(BEAM_LAYER);
  line.sortingOrder = order;
  return line;
}

}  // namespace

Laser& Laser::Create(GameObject& parent, const LaserDef& def) {
  GameObject& object = CreatePiece(parent, std::string(LaserDef::KIND), def.position, def.rotation);
  object.SetTag(TAG);
  object.SetLayer(layers::GROUND);
  object.AddComponent<BoxCollider2D>(EMITTER_SIZE);
  AddRimmedBox(object, EMITTER_SIZE, EMITTER_COLOR, LEVEL_LAYER, GROUND_ORDER + 1);
  GameObject& lens = object.GetScene().CreateObject("Lens", &object);
  // Sets the lens at x = 0.25 - 0.08 = 0.17, toward the right end of the body, the side the beam
  // leaves from.
  lens.GetTransform().SetLocalPosition({EMITTER_SIZE.x * 0.5f - LENS_SIZE * 0.5f, 0.0f});
  SpriteRenderer& lensPicture = lens.AddComponent<SpriteRenderer>();
  lensPicture.sprite = Sprite::MakeCircle(LENS_SIZE);
  lensPicture.SetSortingLayerName(LEVEL_LAYER);
  lensPicture.sortingOrder = GROUND_ORDER + 2;

  Laser& laser = object.AddComponent<Laser>();
  laser.bounceLimit = def.bounceLimit;
  GameObject& beam = object.GetScene().CreateObject("Beam", &object);
  // The glow sits on a child object one order below the core, so the thin core shows on top of it.
  laser.glow_ = &AddBeamLine(beam, GLOW_WIDTH, Color::White().WithAlpha(GLOW_ALPHA), BEAM_ORDER - 1);
  laser.lr = &AddBeamLine(object, BEAM_WIDTH, Color::White(), BEAM_ORDER);
  object.SetActive(true);
  return laser;
}

void Laser::Start() {
  _transform = &GetTransform();
  reflectPos = _transform->Position();
  reflectVector = _transform->Right();
  mainColor.color = ThemeMaterialColorOf(Catalogue::hardestModeID);
  if (lr) {
    lr->material = mainColor;
    lr->SetWidth(BEAM_WIDTH);
  }
  if (glow_) glow_->material = mainColor;
  if (EffectManager::Instance) {
    sparkle_ = EffectManager::Instance->GetEffect(EffectType::Smoke);
    if (EffectAbstract* sparkle = sparkle_.Get()) sparkle->Active(SPARKLE_PARK);
  }
  started_ = true;
}

void Laser::OnEnable() {
  if (!started_) return;
  if (EffectAbstract* sparkle = sparkle_.Get()) sparkle->Active(SPARKLE_PARK);
}

void Laser::OnDisable() {
  EffectAbstract* sparkle = sparkle_.Get();
  if (sparkle) {
    sparkle->Deactive();
  } else if (started_ && EffectManager::Instance) {
    // The pool had no idle sparkle when the beam started, or it was taken back.
    DebugLog("Laser: no sparkle to hide");
  }
}

// Resolved through the handle on each call, so a caller should ask again rather than keep the
// pointer.
Transform* Laser::SparkleTransform() const {
  EffectAbstract* sparkle = sparkle_.Get();
  return sparkle ? &sparkle->GetTransform() : nullptr;
}

void Laser::Trace() {
  points.clear();
  bounce = 0;
  reflectPos = _transform->Position();
  reflectVector = _transform->Right();
  points.push_back(reflectPos);
  const PhysicsWorld& world = PhysicsWorld::Of(GetScene());
  while (true) {
    const Vec2 origin = reflectPos + reflectVector.Normalized() * RAY_START;
    const std::optional<RaycastHit2D> hit = BeamHit(world, origin, reflectVector);
    if (!hit) {
      // Nothing stops it: the beam runs on to the field's edge, so the player sees where it goes.
      points.push_back(FieldEdge(GetScene(), reflectPos, reflectVector));
      break;
    }
    points.push_back(hit->point);
    ++bounce;
    reflectVector = reflectVector - 2.0f * Dot(reflectVector, hit->normal) * hit->normal;
    reflectPos = hit->point;
    GameObject& other = hit->collider->GetGameObject();
    if (other.CompareTag(tags::STAR_BOX)) {
      if (StarBox* box = other.GetComponentInParent<StarBox>()) box->HitByLaser(this);
      break;
    }
    if (other.CompareTag(tags::COLLECTOR)) break;
    if (other.CompareTag(TAG)) {
      points.pop_back();
      --bounce;
      break;
    }
    if (bounce >= bounceLimit) break;
  }
}

void Laser::Update() {
  if (!_transform) return;
  Trace();
  if (EffectAbstract* sparkle = sparkle_.Get()) {
    // The pool lets an effect go idle when it has played; the beam keeps its sparkle alive.
    if (!sparkle->IsActive()) sparkle->Active(points.back());
    // Follows the last point every frame; when the beam has no hit, that is the emitter's own
    // position.
    sparkle->GetTransform().SetPosition(points.back());
  }
  Draw();
}

void Laser::Draw() {
  // A lone point is a beam that ends at once (on another emitter): it shows nothing.
  const bool visible = points.size() > 1;
  // Both lines get the same points, and being enabled or disabled every frame they return as soon
  // as the beam hits something again.
  for (LineRenderer* line : {lr, glow_}) {
    if (!line) continue;
    line->SetPositions(points);
    line->SetEnabled(visible);
  }
}

}  // namespace inkleap
