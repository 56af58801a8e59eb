/*
 * Rewrites hinge anchors in two forms that follow the same rules: on live joints below this
 * object, and on the hinge records of a level's content. Load replaces known stale connected
 * anchors with (0, 0), while Fix2 sets the standard pins at the ends of ropes. Both go through the
 * Pin overloads, which report whether a hinge really differed, and the commands add those reports
 * up into the count they return.
 */
#include "objects/mechanisms/FixHingJoin.h"

#include <optional>
#include <variant>
#include <vector>

#include "objects/mechanisms/Rope.h"
#include "platform/core/GameObject.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "play/format/LevelFile.h"

namespace inkleap {

namespace {

// Sets a hinge's pins; true when that changed them.
bool Pin(HingeJoint2D& hinge, std::optional<Vec2> anchor, Vec2 connectedAnchor) {
  // Compared before the setters run, since afterwards every value would match. A hinge that still
  // configures its connected anchor automatically counts as changed even when the numbers agree.
  const bool changed = (anchor && hinge.Anchor() != *anchor) || hinge.ConnectedAnchor() != connectedAnchor ||
                       hinge.AutoConfigureConnectedAnchor();
  if (anchor) hinge.SetAnchor(*anchor);
  hinge.SetConnectedAnchor(connectedAnchor);
  return changed;
}

// The whole record is compared with a copy taken first. An empty `anchor` leaves the hinge's own
// anchor alone.
bool Pin(HingeDef& hinge, std::optional<Vec2> anchor, Vec2 connectedAnchor) {
  const HingeDef before = hinge;
  if (anchor) hinge.anchor = *anchor;
  hinge.connectedAnchor = connectedAnchor;
  return hinge != before;
}

// Calls `visit` on every hinge of a level file's content: hooks' and ropes'.
template <class Visit>
void ForEachHinge(LevelContent& content, Visit visit) {
  // Hinges are passed by reference, so the visitor edits the content in place. An object holds one
  // kind at a time, so at most one of the two branches applies.
  for (LevelObjectDef& object : content.objects) {
    if (auto* hook = std::get_if<HookDef>(&object)) visit(hook->hinge);
    if (auto* rope = std::get_if<RopeDef>(&object)) {
      visit(rope->firstSegmentHinge);
      if (rope->belowHinge) visit(*rope->belowHinge);
      for (HingeDef& hinge : rope->topHinges) visit(hinge);
    }
  }
}

}  // namespace

bool FixHingJoin::IsStaleAnchor(Vec2 a) {
  // These are exact float comparisons: (0.748, 5) matches through its x alone, while (1.09, 2.31)
  // does not match.
  return a == Vec2{-1.4f, 1.0f} || a.x == 0.748f || a == Vec2{1.09f, 2.3f} || a == Vec2{1.45f, -0.45f};
}

// Only the connected anchor is reset; the hinge's own anchor stays.
int FixHingJoin::Load() {
  int changed = 0;
  for (HingeJoint2D* hinge : GetGameObject().GetComponentsInChildren<HingeJoint2D>(true)) {
    if (IsStaleAnchor(hinge->ConnectedAnchor()) && Pin(*hinge, std::nullopt, {0.0f, 0.0f})) ++changed;
  }
  return changed;
}

int FixHingJoin::Fix2() {
  int changed = 0;
  for (Rope* rope : GetGameObject().GetComponentsInChildren<Rope>(true)) {
    const std::vector<HingeJoint2D*> segments = rope->SegmentHinges();
    if (!segments.empty()) {
      // Pin's bool adds 1 or 0, so hinges that already have the standard pins are not counted.
      changed += Pin(*segments.front(), FIRST_SEGMENT_ANCHOR, FIRST_SEGMENT_CONNECTED_ANCHOR);
    }
    if (rope->belowHook) {
      if (HingeJoint2D* below = rope->belowHook->GetGameObject().GetComponent<HingeJoint2D>()) {
        changed += Pin(*below, BELOW_ANCHOR, BELOW_CONNECTED_ANCHOR);
      }
    }
    if (rope->topHook) {
      const std::vector<HingeJoint2D*> top = rope->topHook->GetComponents<HingeJoint2D>();
      // The second hinge in component order is the one pinned; a top hook with fewer than two is
      // left as it is.
      if (top.size() >= 2) changed += Pin(*top[1], std::nullopt, TOP_CONNECTED_ANCHOR);
    }
  }
  return changed;
}

// A second run returns 0, because (0, 0) is not itself a stale value. A connected anchor of (1.45,
// -0.45), for example, is reset and counted once, then no longer matches.
int FixHingJoin::Load(LevelContent& content) {
  int changed = 0;
  ForEachHinge(content, [&](HingeDef& hinge) {
    if (IsStaleAnchor(hinge.connectedAnchor) && Pin(hinge, std::nullopt, {0.0f, 0.0f})) ++changed;
  });
  return changed;
}

// Follows the live version's rules on the records: an absent below hinge is skipped, and
// `topHinges` needs at least two entries before its second is pinned.
int FixHingJoin::Fix2(LevelContent& content) {
  int changed = 0;
  for (LevelObjectDef& object : content.objects) {
    auto* rope = std::get_if<RopeDef>(&object);
    if (!rope) continue;
    changed += Pin(rope->firstSegmentHinge, FIRST_SEGMENT_ANCHOR, FIRST_SEGMENT_CONNECTED_ANCHOR);
    if (rope->belowHinge) changed += Pin(*rope->belowHinge, BELOW_ANCHOR, BELOW_CONNECTED_ANCHOR);
    if (rope->topHinges.size() >= 2) changed += Pin(rope->topHinges[1], std::nullopt, TOP_CONNECTED_ANCHOR);
  }
  return changed;
}

}  // namespace inkleap
