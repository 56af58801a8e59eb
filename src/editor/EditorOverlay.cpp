/*
 * Draws the editor's layer over the level and works out where the selected object's handles lie.
 * Points are given in level units and go through Painter, which turns them into screen pixels,
 * while line widths and handle sizes are pixels already. Draw paints from back to front: grid,
 * object outlines, links, the faulty object, the selection with its handles, guides and the ground
 * in progress. It reads the editor's state afresh on each call and changes none of it. HandlesOf
 * stands apart from the drawing because PointerDown picks handles at the same positions.
 */
#include "editor/EditorOverlay.h"

#include <algorithm>
#include <cmath>

#include "editor/LevelEditor.h"
#include "editor/ObjectGeometry.h"
#include "editor/ObjectKinds.h"
#include "platform/graphics/RenderContext.h"
#include "play/format/LevelLimits.h"

namespace inkleap {

namespace {

constexpr Color GRID_MINOR{0.2f, 0.22f, 0.3f, 0.07f};
constexpr Color GRID_MAJOR{0.2f, 0.22f, 0.3f, 0.16f};
constexpr Color FIELD_EDGE{0.2f, 0.19f, 0.3f, 0.55f};
constexpr Color OUTLINE{0.2f, 0.19f, 0.3f, 0.35f};
constexpr Color SELECTED = Color::FromRgb(0x4D8DF7);
constexpr Color HANDLE_FACE = Color::White();
constexpr Color GUIDE = Color::FromRgb(0xE040A0);
constexpr Color FAULT = Color::FromRgb(0xF94141);
constexpr Color HINT_LINE{0.98f, 0.35f, 0.25f, 0.85f};
constexpr Color PATH{0.3f, 0.55f, 0.95f, 0.7f};
constexpr Color LINK{0.55f, 0.4f, 0.85f, 0.7f};
constexpr Color DRAWING = Color::FromRgb(0x37C26E);

// Holds a reference to the context, so it must not outlive the Draw call that made it.
struct Painter {
  RenderContext& context;
  Vec2 Px(Vec2 level) const { return context.worldToScreen.TransformPoint(level); }
  void Line(std::initializer_list<Vec2> points, float width, Color color) {
    std::vector<Vec2> px;
    for (Vec2 p : points) px.push_back(Px(p));
    context.tessellator.StrokePolyline(px, width, color, color, false);
  }
  void Poly(const std::vector<Vec2>& points, float width, Color color, bool closed) {
    // One point has no line to stroke, so callers need not check for such short outlines
    // themselves.
    if (points.size() < 2) return;
    std::vector<Vec2> px;
    for (Vec2 p : points) px.push_back(Px(p));
    context.tessellator.StrokePolyline(px, width, color, color, closed);
  }
  // A dashed line from a to b, dashes `dash` pixels long.
  void Dashed(Vec2 a, Vec2 b, float width, Color color, float dash = 7.0f) {
    const Vec2 pa = Px(a), pb = Px(b);
    const float length = Distance(pa, pb);
    // With both ends on the same pixel there is no direction, and the division below would be by
    // zero.
    if (length < 1e-3f) return;
    const Vec2 step = (pb - pa) / length;
    // Each turn covers a dash and a gap of equal length. With dash 7 and length 30 the pieces are
    // 0-7, 14-21 and 28-30, the last one cut short by min.
    for (float t = 0.0f; t < length; t += dash * 2.0f) {
      const Vec2 seg[] = {pa + step * t, pa + step * std::min(length, t + dash)};
      context.tessellator.StrokePolyline(seg, width, color, color, false);
    }
  }
  // A white face is laid over a slightly larger rim. With HANDLE_PIXELS at 11, h is 5.5: the round
  // rim has radius 7 and its face 5, the square rim is 14 wide and its face 10, so 2 pixels of rim
  // show in both.
  void Handle(Vec2 at, Color rim, bool round) {
    const Vec2 p = Px(at);
    const float h = HANDLE_PIXELS * 0.5f;
    if (round) {
      context.tessellator.FillCircle(p, h + 1.5f, rim);
      context.tessellator.FillCircle(p, h - 0.5f, HANDLE_FACE);
    } else {
      context.tessellator.FillRect({p.x - h - 1.5f, p.y - h - 1.5f, 2 * h + 3.0f, 2 * h + 3.0f}, rim);
      context.tessellator.FillRect({p.x - h + 0.5f, p.y - h + 0.5f, 2 * h - 1.0f, 2 * h - 1.0f}, HANDLE_FACE);
    }
  }
};

void DrawGrid(Painter& p, const LevelFile& level, float ppu) {
  const float top = FIELD_TOP + level.levelHeight.value_or(0.0f);
  const float left = -FIELD_HALF_WIDTH - SCENERY_MARGIN, right = FIELD_HALF_WIDTH + SCENERY_MARGIN;
  const float bottom = FIELD_BOTTOM - SCENERY_MARGIN, high = top + SCENERY_MARGIN;
  // Minor lines at the 0.1 grid only when they are far enough apart to read.
  const float minor = ppu * GRID_STEP >= 9.0f ? GRID_STEP : 0.5f;
  // Starts at the first multiple of the spacing inside the margin, so lines fall on round values
  // and not on the margin's edge. Adding up x gathers rounding error, hence the tolerance in the
  // test for whole units.
  for (float x = std::ceil(left / minor) * minor; x <= right; x += minor) {
    const bool major = std::fabs(x - std::round(x)) < 1e-3f;
    p.Line({{x, bottom}, {x, high}}, 1.0f, major ? GRID_MAJOR : GRID_MINOR);
  }
  for (float y = std::ceil(bottom / minor) * minor; y <= high; y += minor) {
    const bool major = std::fabs(y - std::round(y)) < 1e-3f;
    p.Line({{left, y}, {right, y}}, 1.0f, major ? GRID_MAJOR : GRID_MINOR);
  }
  const std::vector<Vec2> field{{-FIELD_HALF_WIDTH, FIELD_BOTTOM}, {FIELD_HALF_WIDTH, FIELD_BOTTOM},
                                {FIELD_HALF_WIDTH, top}, {-FIELD_HALF_WIDTH, top}};
  p.Poly(field, 2.0f, FIELD_EDGE, true);
}

void DrawLinks(Painter& p, const LevelFile& level) {
  const LevelContent& c = level.content;
  for (size_t i = 0; i < c.objects.size(); ++i) {
    if (const auto* button = std::get_if<DoorButtonDef>(&c.objects[i])) {
      for (int door : button->doors) {
        // Doors are indices into the level's objects. One out of range, or one that names
        // something other than a lock door, is passed over without a link.
        if (door < 0 || door >= static_cast<int>(c.objects.size())) continue;
        if (const auto* d = std::get_if<LockDoorDef>(&c.objects[static_cast<size_t>(door)])) {
          p.Dashed(button->position, d->position, 1.5f, LINK);
        }
      }
    }
    const ObjectRef ref{Holder::Object, static_cast<int>(i)};
    const PlaceKind kind = KindOf(level, ref);
    if (kind == PlaceKind::MoveablePlatform) {
      const auto& platform = std::get<MoveablePlatformDef>(c.objects[i]);
      if (platform.path) {
        // The platform's own position goes in as the first corner, so the closed line runs from it
        // through the path's points and back.
        std::vector<Vec2> loop{platform.position};
        loop.insert(loop.end(), platform.path->points.begin(), platform.path->points.end());
        p.Poly(loop, 1.5f, PATH, true);
      }
    }
  }
  for (const StarHolderEntry& entry : c.stars) {
    // Ghosts are kept among the stars and not among the objects, so their paths need a pass of
    // their own.
    if (const auto* ghost = std::get_if<GhostDef>(&entry); ghost && ghost->path) {
      std::vector<Vec2> loop{ghost->position};
      loop.insert(loop.end(), ghost->path->points.begin(), ghost->path->points.end());
      p.Poly(loop, 1.5f, PATH, true);
    }
  }
}

}  // namespace

// Gives empty handles for an object the level does not have. Corners and the turning handle are
// worked out in the object's own unturned frame, then turned and moved to its anchor, so they
// follow a turned object.
SelectionHandles HandlesOf(const LevelEditor& editor, ObjectRef ref) {
  const LevelFile& level = editor.Document().Level();
  SelectionHandles handles;
  if (!Exists(level, ref)) return handles;
  const ObjectShape shape = ShapeOf(level, ref);
  const Rect b = LocalBounds(shape);
  if (ExtentOf(level, ref) && !shape.open) {
    // Draw takes corners 2 and 3 as the top edge, so this order must be kept.
    for (Vec2 c : {b.Min(), Vec2{b.x + b.width, b.y}, b.Max(), Vec2{b.x, b.y + b.height}}) {
      handles.corners.push_back(shape.anchor + Rotate(c, shape.rotation));
    }
  }
  if (RotationOf(level, ref)) {
    // The offset is in pixels and is divided by the scale to keep its distance on screen: at 56
    // pixels per unit, 28 pixels become 0.5 units. Scales below 1 count as 1.
    const float lift = ROTATE_HANDLE_OFFSET / std::max(1.0f, editor.PixelsPerUnit());
    handles.rotate = shape.anchor + Rotate({b.x + b.width * 0.5f, b.y + b.height + lift}, shape.rotation);
  }
  handles.points = EditablePoints(level, ref);
  return handles;
}

Rect EditorOverlay::WorldBounds() const { return {-1000, -1000, 2000, 2000}; }

void EditorOverlay::Draw(RenderContext& context) {
  if (!editor || editor->GetMode() != LevelEditor::Mode::Editing) return;
  const LevelFile& level = editor->Document().Level();
  Painter p{context};
  const float ppu = editor->PixelsPerUnit();
  DrawGrid(p, level, ppu);
  for (ObjectRef ref : AllObjects(level)) {
    const ObjectShape shape = ShapeOf(level, ref);
    const std::vector<Vec2> outline = WorldOutline(shape);
    if (ref.holder == Holder::Hint) {
      // A hint is a stroke, so it is drawn open and 0.06 units wide, but no thinner than 2 pixels:
      // at 50 pixels per unit it is 3 wide. The round handle marks its first point.
      p.Poly(outline, std::max(2.0f, 0.06f * ppu), HINT_LINE, false);
      if (!outline.empty()) p.Handle(outline.front(), HINT_LINE, true);
      continue;
    }
    p.Poly(outline, 1.2f, OUTLINE, !shape.open);
  }
  DrawLinks(p, level);
  // The check's objection, on its object.
  if (const auto& problem = editor->Document().Problem(); problem && problem->object && Exists(level, *problem->object)) {
    const ObjectShape shape = ShapeOf(level, *problem->object);
    std::vector<Vec2> outline = WorldOutline(shape);
    // Poly draws nothing for one point, so a second one 0.05 units to the right makes a short mark
    // that can be seen.
    if (outline.size() == 1) outline.push_back(outline.front() + Vec2{0.05f, 0.0f});
    p.Poly(outline, 3.0f, FAULT, !shape.open);
  }
  for (ObjectRef ref : editor->Selection()) {
    if (!Exists(level, ref)) continue;
    const ObjectShape shape = ShapeOf(level, ref);
    p.Poly(WorldOutline(shape), 2.0f, SELECTED, !shape.open);
  }
  if (editor->Selection().size() == 1) {
    const SelectionHandles handles = HandlesOf(*editor, editor->Selection().front());
    // An object that turns but has no corner handles gets its turning handle without the stem,
    // since there is no top edge to start it from.
    if (handles.rotate && !handles.corners.empty()) {
      const Vec2 top = (handles.corners[2] + handles.corners[3]) * 0.5f;
      p.Line({top, *handles.rotate}, 1.5f, SELECTED);
    }
    for (Vec2 c : handles.corners) p.Handle(c, SELECTED, false);
    // Drawn after the corners, so where the two coincide the point shows on top; PointerDown also
    // tries points before corners.
    for (Vec2 c : handles.points) p.Handle(c, DRAWING, true);
    if (handles.rotate) p.Handle(*handles.rotate, SELECTED, true);
  }
  for (const Guide& g : editor->Guides()) {
    if (g.vertical) {
      p.Line({{g.at, g.from}, {g.at, g.to}}, 1.5f, GUIDE);
    } else {
      p.Line({{g.from, g.at}, {g.to, g.at}}, 1.5f, GUIDE);
    }
  }
  const std::vector<Vec2>& ground = editor->GroundPoints();
  if (!ground.empty()) {
    // Left open: the edge back to the first corner is not shown until the ground is finished.
    p.Poly(ground, 2.0f, DRAWING, false);
    for (Vec2 c : ground) p.Handle(c, DRAWING, true);
  }
}

}  // namespace inkleap
