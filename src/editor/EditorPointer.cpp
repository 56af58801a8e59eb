// The pointer on the level: placing, drawing ground corner by corner, picking, and the gestures
// of a drag — moving (on the grid and against the guides unless Shift is held), turning with the
// round handle, sizing with the corner handles, dragging one point, and panning the view.

#include <algorithm>
#include <cmath>

#include "editor/EditorOverlay.h"
#include "editor/EditorScreen.h"
#include "editor/LevelEditor.h"
#include "editor/ObjectGeometry.h"
#include "editor/TextField.h"
#include "platform/core/Scene.h"
#include "platform/input/InputState.h"

namespace inkleap {

namespace {

// How near the pointer must come to a handle or an object, pixels.
constexpr float PICK_PIXELS = 9.0f;
// How near an edge must come to another's to line up with it, pixels.
constexpr float GUIDE_PIXELS = 7.0f;
// The smallest size sizing leaves, units.
constexpr float SMALLEST_EXTENT = 0.1f;

// Needs at least one point, since it starts from the first; both callers check for an empty list
// beforehand.
Rect BoundsOf(const std::vector<Vec2>& points) {
  Vec2 lo = points.front(), hi = points.front();
  for (Vec2 p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Brings an angle into the range above -180 and up to 180: 270 becomes -90, and -180 becomes 180.
float WrapDegrees(float degrees) {
  while (degrees > 180.0f) degrees -= 360.0f;
  while (degrees <= -180.0f) degrees += 360.0f;
  // Adding 0 turns a negative zero into a plain one.
  return degrees + 0.0f;
}

}  // namespace

// What a drag has to remember between press and release. PointerDown fills it in, PointerMove
// reads it and PointerUp drops it. For kinds other than Pan, the document's BeginGesture and
// EndGesture enclose the drag, and the changes between go through ChangeInGesture.
struct LevelEditor::Gesture {
  enum class Kind { Move, Rotate, Scale, Point, Pan } kind = Kind::Move;
  Vec2 startPointer;     // level units
  // Pan moves this along with the pointer, so there it is the last position and not that of the
  // press.
  Vec2 startPixels;
  Vec2 startAnchor;      // the first selected object's anchor
  Vec2 applied;          // the move applied so far
  float startRotation = 0.0f;
  // Direction from the anchor to the pointer at the press, in degrees. Turning is measured from
  // it, so the object does not jump when grabbed.
  float startAngle = 0.0f;
  // Index into the points HandlesOf gave, passed on to SetEditablePoint as it is, so both must
  // count in the same order.
  size_t point = 0;
  ObjectRef target;
};

// A drag belongs to the view if its press began there, which pointerOnView_ remembers. So a drag
// that strays over a panel goes on, while one that began on a button never moves anything in the
// level.
void LevelEditor::HandlePointer() {
  const InputState* input = GetScene().Services().Find<InputState>();
  if (!input || !screen_) return;
  const Vec2 pixels = input->PointerPosition();
  const uint8_t mods = input->HeldModifiers();
  if (input->PointerDown()) {
    pointerOnView_ = !screen_->IsOverUi(pixels) && !screen_->DialogOpen() && screen_->ViewPixels().Contains(pixels);
    if (pointerOnView_) {
      // A value still being typed is committed first, while the object it was typed for is still
      // selected.
      TextField::CommitFocused();
      PointerDown(pixels, mods);
    }
    return;
  }
  if (!pointerOnView_) return;
  if (input->PointerHeld()) PointerMove(pixels, mods);
  if (input->PointerUp()) {
    PointerUp(pixels, mods);
    pointerOnView_ = false;
  }
}

// The first match wins: an armed tool, then the handles of a single selected object, then an
// object under the pointer, and last the empty view, which pans. The tool branches return without
// a gesture, so the moves that follow such a press do nothing.
void LevelEditor::PointerDown(Vec2 pixels, uint8_t mods) {
  const Vec2 at = ScreenToLevel(pixels);
  const bool free = (mods & MOD_SHIFT) != 0;
  const Vec2 snapped = free ? at : Snap(at);
  // Turns the pick distance into level units: at 90 pixels per unit, 9 pixels are 0.1.
  const float tolerance = PICK_PIXELS / std::max(1.0f, pixelsPerUnit_);
  if (tool_ == EditorTool::Place && pendingKind_) {
    (void)Place(*pendingKind_, snapped);
    return;
  }
  if (tool_ == EditorTool::DrawGround) {
    // A press near the first corner closes the ground once it has three. It compares the unsnapped
    // position, with a reach half as wide again as for picking, so that closing is easy to hit.
    if (groundPoints_.size() >= 3 && Distance(at, groundPoints_.front()) <= tolerance * 1.5f) {
      (void)FinishGround();
    } else {
      AddGroundPoint(snapped);
    }
    return;
  }
  const LevelFile& level = document_->Level();
  auto gesture = std::make_shared<Gesture>();
  gesture->startPointer = at;
  gesture->startPixels = pixels;
  // Handles of the one selected object first.
  if (selection_.size() == 1) {
    const ObjectRef ref = selection_.front();
    const SelectionHandles handles = HandlesOf(*this, ref);
    const ObjectShape shape = ShapeOf(level, ref);
    gesture->target = ref;
    gesture->startAnchor = shape.anchor;
    for (size_t i = 0; i < handles.points.size(); ++i) {
      if (Distance(at, handles.points[i]) <= tolerance) {
        gesture->kind = Gesture::Kind::Point;
        gesture->point = i;
        gesture_ = gesture;
        document_->BeginGesture();
        return;
      }
    }
    if (handles.rotate && Distance(at, *handles.rotate) <= tolerance) {
      gesture->kind = Gesture::Kind::Rotate;
      gesture->startRotation = shape.rotation;
      const Vec2 d = at - shape.anchor;
      gesture->startAngle = std::atan2(d.y, d.x) * RAD2DEG;
      gesture_ = gesture;
      document_->BeginGesture();
      return;
    }
    for (Vec2 corner : handles.corners) {
      if (Distance(at, corner) <= tolerance) {
        gesture->kind = Gesture::Kind::Scale;
        gesture_ = gesture;
        document_->BeginGesture();
        return;
      }
    }
  }
  const std::optional<ObjectRef> hit = ObjectAt(level, at, tolerance);
  if (!hit) {
    // Ctrl keeps the selection, so a near miss while picking several objects does not lose them.
    if ((mods & MOD_CTRL) == 0) Select({});
    // No BeginGesture here, since panning changes the view and not the document; PointerUp leaves
    // out EndGesture for the same kind.
    gesture->kind = Gesture::Kind::Pan;
    gesture_ = gesture;
    return;
  }
  // Ctrl adds the object or takes it out. Without Ctrl, pressing an object already selected leaves
  // the selection alone, so that dragging one of several moves them together.
  if ((mods & MOD_CTRL) != 0) {
    std::vector<ObjectRef> refs = selection_;
    if (auto it = std::find(refs.begin(), refs.end(), *hit); it != refs.end()) {
      refs.erase(it);
    } else {
      refs.push_back(*hit);
    }
    Select(refs);
  } else if (std::find(selection_.begin(), selection_.end(), *hit) == selection_.end()) {
    Select({*hit});
  }
  // Ctrl may have taken out the last object, and then there is nothing to drag.
  if (selection_.empty()) return;
  gesture->kind = Gesture::Kind::Move;
  gesture->target = selection_.front();
  gesture->startAnchor = AnchorOf(level, gesture->target);
  gesture_ = gesture;
  document_->BeginGesture();
}

// Move and Rotate work out the total change since the press each time, not the change since the
// last call, so rounding to the grid does not add up over a drag.
void LevelEditor::PointerMove(Vec2 pixels, uint8_t mods) {
  if (!gesture_) return;
  Gesture& g = *gesture_;
  const Vec2 at = ScreenToLevel(pixels);
  const bool free = (mods & MOD_SHIFT) != 0;
  guides_.clear();
  switch (g.kind) {
    case Gesture::Kind::Pan: {
      // The view follows the pointer: pan by what it moved, in level units (pixels are stable).
      const Vec2 moved = pixels - g.startPixels;
      // The view goes against the pointer so that the level follows it. Screen y runs down and
      // level y up, hence the minus. At 50 pixels per unit, dragging 100 pixels right lowers
      // pan_.x by 2.
      pan_ -= Vec2{moved.x, -moved.y} / std::max(1.0f, pixelsPerUnit_);
      g.startPixels = pixels;
      return;
    }
    case Gesture::Kind::Move: {
      Vec2 anchor = g.startAnchor + (at - g.startPointer);
      // Snaps the first object's anchor, and the shift that results goes to the whole selection,
      // so the objects keep their spacing. On a 0.1 grid, an anchor at 0.34 dragged by 0.32 goes
      // to 0.7, a shift of 0.36 for the others too.
      if (!free) anchor = Snap(anchor);
      Vec2 delta = anchor - g.startAnchor;
      if (!free) {
        // Line the moved objects up with the others' edges and centres.
        const LevelFile& level = document_->Level();
        std::vector<Vec2> moved;
        for (ObjectRef ref : selection_) {
          // The outlines already contain the move applied so far, so just the remainder is added.
          for (Vec2 p : WorldOutline(ShapeOf(level, ref))) moved.push_back(p + (delta - g.applied));
        }
        std::vector<Rect> others;
        for (ObjectRef ref : AllObjects(level)) {
          if (std::find(selection_.begin(), selection_.end(), ref) != selection_.end()) continue;
          if (ref.holder == Holder::DrawArea || ref.holder == Holder::Collector) continue;
          const std::vector<Vec2> outline = WorldOutline(ShapeOf(level, ref));
          if (!outline.empty()) others.push_back(BoundsOf(outline));
        }
        if (!moved.empty()) {
          const Alignment aligned = AlignWith(BoundsOf(moved), others, GUIDE_PIXELS / std::max(1.0f, pixelsPerUnit_));
          // Comes on top of the grid, so an object lined up with another may end off the grid.
          delta += aligned.shift;
          guides_ = aligned.guides;
        }
      }
      // MoveObject moves by a step and not to a place: with 0.3 applied and a total of 0.5, 0.2 is
      // left to do.
      const Vec2 step = delta - g.applied;
      if (step == Vec2{}) return;
      const std::vector<ObjectRef> refs = selection_;
      document_->ChangeInGesture([&](LevelFile& level) {
        for (ObjectRef ref : refs) MoveObject(level, ref, step);
      });
      g.applied = delta;
      break;
    }
    case Gesture::Kind::Rotate: {
      const Vec2 d = at - g.startAnchor;
      // An object at 30 degrees, grabbed at 90 with the pointer now at 120, turns to 30 + 120 - 90
      // = 60. Snapping applies to the object's angle, not to the amount turned.
      float degrees = g.startRotation + std::atan2(d.y, d.x) * RAD2DEG - g.startAngle;
      if (!free) degrees = Snap(degrees, ROTATION_STEP);
      degrees = WrapDegrees(degrees);
      const ObjectRef ref = g.target;
      document_->ChangeInGesture([&](LevelFile& level) { SetRotation(level, ref, degrees); });
      break;
    }
    case Gesture::Kind::Scale: {
      const LevelFile& level = document_->Level();
      const ObjectShape shape = ShapeOf(level, g.target);
      const Rect b = LocalBounds(shape);
      // Takes the pointer into the object's unturned frame, measured from the middle of its
      // bounds.
      const Vec2 local = Rotate(at - shape.anchor, -shape.rotation) - b.Center();
      // The size is twice the distance from the middle: a pointer 0.8 across and 0.3 up asks for
      // 1.6 by 0.6. The absolute values make the four corners work alike and allow the pointer to
      // cross the middle.
      Vec2 size{std::fabs(local.x) * 2.0f, std::fabs(local.y) * 2.0f};
      if (!free) size = Snap(size);
      // Comes after snapping, which can round a small size down to 0.
      size = {std::max(size.x, SMALLEST_EXTENT), std::max(size.y, SMALLEST_EXTENT)};
      const ObjectRef ref = g.target;
      document_->ChangeInGesture([&](LevelFile& l) { SetExtent(l, ref, size); });
      break;
    }
    case Gesture::Kind::Point: {
      const Vec2 p = free ? at : Snap(at);
      const ObjectRef ref = g.target;
      const size_t index = g.point;
      document_->ChangeInGesture([&](LevelFile& level) { SetEditablePoint(level, ref, index, p); });
      break;
    }
  }
  DocumentChanged();
}

// Applies the release position as a last move, and clears the guides after it because that move
// may have set them again. The gesture is dropped last, as its kind decides whether the document
// has one to end.
void LevelEditor::PointerUp(Vec2 pixels, uint8_t mods) {
  PointerMove(pixels, mods);
  guides_.clear();
  if (gesture_ && gesture_->kind != Gesture::Kind::Pan) {
    document_->EndGesture();
    DocumentChanged();
  }
  gesture_.reset();
}

}  // namespace inkleap
