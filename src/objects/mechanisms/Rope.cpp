/*
 * Builds a rope as a kinematic pin, a chain of hinged boxes and a line drawn through them. Create
 * lays the segments along the nodes from the loose end up to the pin and hinges each to the one
 * before it. Start then ties the chain's two ends to the pin and to the body below, and caches the
 * hinges. LateUpdate redraws the line from where the hinges now are. Much of this relies on child
 * order: the pin first, then the segments from the end upwards.
 */
#include "objects/mechanisms/Rope.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "objects/ObjectLook_internal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/geometry/PathWalker.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "play/GameLayers.h"
#include "play/format/MechanismObjects.h"

namespace inkleap {

namespace {

constexpr Color ROPE_COLOR = Color::FromRgb(0xA0764A);
constexpr Color HOOK_COLOR = Color::FromRgb(0x8A94A6);
constexpr float HOOK_SIZE = 0.18f;
// Segments are light, so the body below pulls the rope taut, but not so light that a box a
// dozen times a segment's mass stretches the chain of hinges like a spring.
constexpr float SEGMENT_DENSITY = 2.0f;
constexpr float SEGMENT_DRAG = 0.5f;

void SetHinge(HingeJoint2D& hinge, const HingeDef& def) {
  hinge.SetAnchor(def.anchor);
  hinge.SetConnectedAnchor(def.connectedAnchor);
}

}  // namespace

Rope& Rope::Create(GameObject& parent, const RopeDef& def, Rigidbody2D* below) {
  GameObject& object = CreatePiece(parent, std::string(RopeDef::KIND), {0.0f, 0.0f});
  Scene& scene = object.GetScene();
  Rope& rope = object.AddComponent<Rope>();
  rope.useBendLimit = def.useBendLimit;
  rope.bendLimit = def.bendLimit;
  rope.nodes = def.nodes;
  rope.belowHook = below;
  rope.FirstSegmentConnectionAnchor = def.firstSegmentHinge.connectedAnchor;
  // Needs at least one top hinge, just as the pin's position below needs at least one node.
  rope.LastSegmentConnectionAnchor = def.topHinges.back().connectedAnchor;
  rope.HangFirstSegment = below != nullptr;
  rope.HangLastSegment = true;

  // Created before the segments, which makes it child 0 and the end segment child 1.
  GameObject& top = scene.CreateObject("TopHook", &object);
  top.GetTransform().SetLocalPosition(def.nodes.front());
  top.AddComponent<Rigidbody2D>(BodyType::Kinematic);
  // These hinges have no connected body yet; Start gives the last of them the topmost segment.
  for (const HingeDef& hinge : def.topHinges) SetHinge(top.AddComponent<HingeJoint2D>(), hinge);
  SpriteRenderer& pin = top.AddComponent<SpriteRenderer>();
  pin.sprite = Sprite::MakeCircle(HOOK_SIZE);
  pin.color = HOOK_COLOR;
  pin.SetSortingLayerName(LEVEL_LAYER);
  pin.sortingOrder = GOAL_ORDER;
  rope.topHook = &top;

  // Segments run from the end (first) up to the top (last), each standing along the rope.
  std::vector<Vec2> course(def.nodes.rbegin(), def.nodes.rend());
  const PathWalker walker(course, false);
  // Rounds to whole segments, at least one, then spreads the length evenly. A course 2.6 segment
  // lengths long gets 3 segments, each about 0.87 of SEGMENT_LENGTH.
  const int count = std::max(1, static_cast<int>(std::lround(walker.Length() / SEGMENT_LENGTH)));
  const float length = walker.Length() / static_cast<float>(count);
  Rigidbody2D* previous = nullptr;
  for (int i = 0; i < count; ++i) {
    // Samples the middle of each segment's stretch, because its box is centred on its transform.
    const PathSample at = walker.SampleAt((static_cast<float>(i) + 0.5f) * length);
    GameObject& segment = scene.CreateObject("Segment " + std::to_string(i), &object);
    // A segment's long side is its local y axis, so a rope running straight up (90 degrees) needs
    // no rotation. Local -y therefore faces the end and +y the top.
    const float degrees = std::atan2(at.tangent.y, at.tangent.x) * RAD2DEG - 90.0f;
    segment.GetTransform().SetLocal(at.point, degrees, {1.0f, 1.0f});
    Rigidbody2D& body = segment.AddComponent<Rigidbody2D>();
    body.SetDrag(SEGMENT_DRAG);
    segment.AddComponent<BoxCollider2D>(Vec2{SEGMENT_WIDTH, length}).SetDensity(SEGMENT_DENSITY);
    HingeJoint2D& hinge = segment.AddComponent<HingeJoint2D>();
    if (previous) {
      hinge.SetConnectedBody(previous);
      // Joins this segment's end side to the top side of the previous one, half a length from each
      // centre.
      hinge.SetAnchor({0.0f, -length * 0.5f});
      hinge.SetConnectedAnchor({0.0f, length * 0.5f});
      hinge.SetUseLimits(def.useBendLimit);
      hinge.SetLimits(-static_cast<float>(def.bendLimit), static_cast<float>(def.bendLimit));
    } else {
      // The end segment has no predecessor, so its hinge takes the level's own anchors and waits
      // for Start to connect it to the body below.
      SetHinge(hinge, def.firstSegmentHinge);
      // With nothing below, the end hangs loose.
      hinge.SetEnabled(below != nullptr);
    }
    previous = &body;
  }
  if (below && def.belowHinge) {
    // A second hinge between the same two bodies, this one owned by the body below; child 1 is the
    // end segment.
    HingeJoint2D& hinge = below->GetGameObject().AddComponent<HingeJoint2D>();
    SetHinge(hinge, *def.belowHinge);
    hinge.SetConnectedBody(object.Child(1)->GetComponent<Rigidbody2D>());
  }

  LineRenderer& line = object.AddComponent<LineRenderer>();
  // The points are gathered in world space, so the line must not apply the rope's own transform
  // again.
  line.useWorldSpace = true;
  line.SetWidth(SEGMENT_WIDTH);
  line.SetColor(ROPE_COLOR);
  line.SetSortingLayerName(LEVEL_LAYER);
  line.sortingOrder = BLOCK_ORDER - 1;
  rope.line_ = &line;
  object.SetActive(true);
  return rope;
}

std::vector<HingeJoint2D*> Rope::SegmentHinges() const {
  std::vector<HingeJoint2D*> hinges;
  for (const auto& child : GetGameObject().Children()) {
    // The pin's hinges are left out, so the list runs from the end segment to the topmost one and
    // callers can rely on front and back.
    if (child.get() == topHook) continue;
    for (HingeJoint2D* hinge : child->GetComponentsInChildren<HingeJoint2D>(true)) hinges.push_back(hinge);
  }
  return hinges;
}

void Rope::Start() {
  std::vector<HingeJoint2D*> hinges = SegmentHinges();
  segments_ = hinges;
  if (hinges.empty()) return;
  for (HingeJoint2D* hinge : hinges) hinge->GetGameObject().SetLayer(layers::ROPE);
  GameObject& last = hinges.back()->GetGameObject();
  const std::vector<HingeJoint2D*> lastHinges = last.GetComponents<HingeJoint2D>();
  // When the topmost segment carries two hinges, the second is destroyed and also taken out of the
  // list, or LateUpdate would read a destroyed component.
  if (lastHinges.size() >= 2) {
    GetScene().Destroy(*lastHinges[1]);
    hinges.erase(std::find(hinges.begin(), hinges.end(), lastHinges[1]));
    segments_ = hinges;
  }
  Rigidbody2D* lastBody = last.GetComponent<Rigidbody2D>();
  if (topHook) {
    const std::vector<HingeJoint2D*> topHinges = topHook->GetComponents<HingeJoint2D>();
    if (!topHinges.empty()) topHinges.back()->SetConnectedBody(lastBody);
  }
  // With no body below this passes null; Create has already disabled the hinge in that case.
  hinges.front()->SetConnectedBody(belowHook);
}

void Rope::LateUpdate() {
  if (!line_) return;
  joints_.clear();
  std::vector<Vec2>& joints = joints_;
  const std::vector<HingeJoint2D*>& hinges = segments_;
  if (belowHook) joints.push_back(belowHook->GetTransform().Position());
  // Each hinge's anchor lies on its segment's end side, so these points follow the joints from the
  // end upwards.
  for (HingeJoint2D* hinge : hinges) joints.push_back(hinge->GetTransform().TransformPoint(hinge->Anchor()));
  if (!hinges.empty()) {
    const Transform& top = hinges.back()->GetTransform();
    // Mirrors the anchor to reach the topmost segment's other side: an anchor at y = -0.15 gives
    // the point at y = 0.15, from which the line goes on to the pin.
    joints.push_back(top.TransformPoint({0.0f, -hinges.back()->Anchor().y}));
  }
  if (topHook) joints.push_back(topHook->GetTransform().Position());
  line_->SetPositions(joints);
}

}  // namespace inkleap
