#pragma once
// A rope of hinged segments. Its segments are its child objects, built with the level, each
// hinged to the one before it within a bend limit; at start the rope puts them on the rope layer
// and ties its ends: the top hook's last hinge holds the last segment, and the first segment's
// hinge holds the body below. A line through the joints draws it, so it sags as it hangs.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace inkleap {

class GameObject;
class HingeJoint2D;
class LineRenderer;
class Rigidbody2D;
struct RopeDef;

// How an authoring tool picks segment templates along the rope.
enum class SegmentSelectionMode { RoundRobin = 0, Random = 1 };
// What an authoring tool does with the length that does not fill a whole segment.
enum class LineOverflowMode { Round = 0, Shrink = 1, Extend = 2 };

// See the top of this file.
class Rope : public Component {
 public:
  // Length of a segment (metres) and its thickness.
  static constexpr float SEGMENT_LENGTH = 0.4f;
  static constexpr float SEGMENT_WIDTH = 0.08f;

  // Authoring settings, kept with the rope.
  SegmentSelectionMode SegmentsMode = SegmentSelectionMode::RoundRobin;
  LineOverflowMode OverflowMode = LineOverflowMode::Round;
  bool useBendLimit = true;
  // Degrees a segment may turn against the next.
  int bendLimit = 45;
  bool HangFirstSegment = false;
  Vec2 FirstSegmentConnectionAnchor;
  Vec2 LastSegmentConnectionAnchor;
  bool HangLastSegment = false;
  // The hinge object at the top, and the body hanging below (null: the end hangs loose).
  GameObject* topHook = nullptr;
  Rigidbody2D* belowHook = nullptr;
  float overlapFactor = 0.0f;
  // The rope's course as authored: from the top down to the end.
  std::vector<Vec2> nodes{{-3.0f, 0.0f}, {3.0f, 0.0f}};
  bool WithPhysics = true;

  // Builds the rope of `def` under `parent`: its top hook, its segments from the end up to the top,
  // and its line. `below` is the body hanging from its end, when there is one.
  static Rope& Create(GameObject& parent, const RopeDef& def, Rigidbody2D* below);

  // The hinges among the rope's segments, from the first (at the end) to the last (at the top).
  std::vector<HingeJoint2D*> SegmentHinges() const;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  LineRenderer* line_ = nullptr;
  // The segments' hinges as Start found them; the rope's own children, so they live as long.
  std::vector<HingeJoint2D*> segments_;
  // Where the line runs this frame, kept between frames.
  std::vector<Vec2> joints_;
};

}  // namespace inkleap
