#pragma once
// Two authoring commands that normalise hinge anchors, on a level's objects in a scene or on a
// level file's content. Nothing in play calls them.
//   Load: every hinge whose connected anchor is one of a few stale values gets (0, 0).
//   Fix2: every rope's end hinges get their standard pins.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace inkleap {

struct LevelContent;

// See the top of this file.
class FixHingJoin : public Component {
 public:
  // The pins Fix2 gives: the first segment's hinge, the body below's hinge, the top hook's second.
  static constexpr Vec2 FIRST_SEGMENT_ANCHOR{0.0f, -0.2f};
  static constexpr Vec2 FIRST_SEGMENT_CONNECTED_ANCHOR{0.0f, 0.0f};
  static constexpr Vec2 BELOW_ANCHOR{0.0f, 0.0f};
  static constexpr Vec2 BELOW_CONNECTED_ANCHOR{0.0f, 0.0f};
  static constexpr Vec2 TOP_CONNECTED_ANCHOR{0.0f, 0.2f};

  // Whether Load resets a hinge with this connected anchor: exactly (-1.4, 1), (1.09, 2.3),
  // (1.45, -0.45), or any with x exactly 0.748.
  static bool IsStaleAnchor(Vec2 connectedAnchor);

  // Load on every hinge under this object (inactive ones included); returns how many changed.
  int Load();
  // Fix2 on every rope under this object (inactive ones included); returns how many hinges it set.
  int Fix2();

  // The same commands on a level file's content (its hooks' and ropes' hinges).
  static int Load(LevelContent& content);
  static int Fix2(LevelContent& content);
};

}  // namespace inkleap
