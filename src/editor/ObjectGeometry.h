#pragma once
// Where an object of a level is and how it is shaped, as the editor handles it: its anchor (the
// point that moves and snaps), rotation and extent where it has them, and its outline in the level
// for drawing the selection and finding what the pointer is on. Moving an object moves everything
// that belongs to it: a path's corners, a hint line's or rope's points, a draw area's edges.

#include <optional>
#include <vector>

#include "editor/ObjectRef.h"
#include "platform/core/Math.h"
#include "play/format/LevelFile.h"

namespace inkleap {

// The object's outline in its own frame (centre `anchor`, turned `rotation` degrees).
struct ObjectShape {
  Vec2 anchor;
  float rotation = 0.0f;
  std::vector<Vec2> outline;  // local points; a closed outline unless `open`
  bool open = false;          // a line (hint, rope): the outline is its points
};

ObjectShape ShapeOf(const LevelFile& level, ObjectRef ref);
// The outline in level coordinates.
std::vector<Vec2> WorldOutline(const ObjectShape& shape);
// Its bounds in its own frame (the handles sit on their corners).
Rect LocalBounds(const ObjectShape& shape);

// The point that moves and snaps: a position, a draw area's centre, a line's first point.
Vec2 AnchorOf(const LevelFile& level, ObjectRef ref);
// Moves the object and what belongs to it by `delta`.
void MoveObject(LevelFile& level, ObjectRef ref, Vec2 delta);

// The rotation in degrees, for kinds that have one.
std::optional<float> RotationOf(const LevelFile& level, ObjectRef ref);
void SetRotation(LevelFile& level, ObjectRef ref, float degrees);

// The extent (width, height) in the object's own frame, for kinds that scale: boxes, zones, shapes,
// outlines, draw areas, the hook's catch area and the fan's column; a circle's is its diameter.
std::optional<Vec2> ExtentOf(const LevelFile& level, ObjectRef ref);
// Gives the object the extent `size` about its anchor (a circle takes the larger side).
void SetExtent(LevelFile& level, ObjectRef ref, Vec2 size);

// The corners and points of an object that can be dragged one by one, in level coordinates:
// outline corners of ground and polygon shapes, a hint line's or rope's points, path corners.
std::vector<Vec2> EditablePoints(const LevelFile& level, ObjectRef ref);
// Puts point `index` of EditablePoints at the level point `at`.
void SetEditablePoint(LevelFile& level, ObjectRef ref, size_t index, Vec2 at);

// Whether the level point `p` is on the object, within `tolerance` units of its outline or line.
bool HitsObject(const LevelFile& level, ObjectRef ref, Vec2 p, float tolerance);
// The topmost object under `p` (the last drawn: loose objects and goal objects over scenery).
std::optional<ObjectRef> ObjectAt(const LevelFile& level, Vec2 p, float tolerance);

}  // namespace inkleap
