/*
 * Paints a level as flat filled outlines, without running it. SchematicRegion works out which part
 * of the level to show; PaintSchematic walks the objects, maps each outline to pixels and fills it
 * in a colour chosen by kind and class. LevelThumbnail holds a level of its own, fits the region
 * into its rect and then paints through the same function. Class colours come from the scene theme
 * when there is one, while other kinds use the constants below.
 */
#include "editor/LevelSchematic.h"

#include <algorithm>
#include <cmath>

#include "editor/ObjectGeometry.h"
#include "editor/ObjectKinds.h"
#include "editor/ObjectVisit.h"
#include "platform/graphics/RenderContext.h"
#include "play/format/LevelLimits.h"
#include "theme/SceneTheme.h"

namespace inkleap {

namespace {

// These colours do not come from the scene theme, so they stay the same whichever theme is set.
constexpr Color GROUND = Color::FromRgb(0x59606E);
constexpr Color DEAD = Color::FromRgb(0xE5484D);
constexpr Color WATER = Color::FromRgb(0x4FA3E0);
constexpr Color CRATE = Color::FromRgb(0xE07B39);
constexpr Color METAL = Color::FromRgb(0x7D8597);
constexpr Color GOLD = Color::FromRgb(0xFFC83D);
constexpr Color ROPE = Color::FromRgb(0x9C6B3C);
constexpr Color HINT = Color::FromRgb(0xFA5A40);
constexpr Color SPRING = Color::FromRgb(0x37C26E);
constexpr Color BEAM = Color::FromRgb(0xFF3B30);

// Class None and a missing theme both give `none`. The instance is tested before use, so a
// schematic can be painted while no theme exists.
Color ClassColour(BlockType type, Color none) {
  if (type == BlockType::None || !SceneTheme::Instance) return none;
  return SceneTheme::Instance->ClassColor(static_cast<int>(type), none);
}

// The fill of an object and how see-through it is.
Color FillOf(const LevelFile& level, ObjectRef ref, Color none) {
  const PlaceKind kind = KindOf(level, ref);
  // HasColour is tested at compile time, so a kind without a `type` member gives None instead of
  // failing to compile.
  const BlockType type = VisitObject(level, ref, [](const auto& def) {
    if constexpr (HasColour<std::decay_t<decltype(def)>>) {
      return def.type;
    } else {
      return BlockType::None;
    }
  });
  switch (kind) {
    case PlaceKind::DrawArea:
      // A draw area keeps its class in colorArea rather than `type`, so it is read straight from
      // its list.
      return ClassColour(level.content.drawAreas[static_cast<size_t>(ref.index)].colorArea, none).WithAlpha(0.22f);
    case PlaceKind::Ground: return GROUND;
    case PlaceKind::Star:
    // A star or ghost without a class is gold, not `none`.
    case PlaceKind::Ghost: return type == BlockType::None ? GOLD : ClassColour(type, none);
    case PlaceKind::DeliverZone: return ClassColour(type, none).WithAlpha(0.45f);
    case PlaceKind::DeadZone: return DEAD.WithAlpha(0.55f);
    case PlaceKind::Collector: return GROUND.WithAlpha(0.25f);
    case PlaceKind::Water: return WATER.WithAlpha(0.5f);
    case PlaceKind::TNT: return CRATE;
    case PlaceKind::Laser:
    case PlaceKind::Pipe:
    case PlaceKind::Hook:
    case PlaceKind::MoveablePlatform: return METAL;
    case PlaceKind::SpringController: return SPRING;
    case PlaceKind::Magnet: return DEAD;
    case PlaceKind::Coin: return GOLD;
    case PlaceKind::Rope: return ROPE;
    case PlaceKind::Hint: return HINT;
    default: return ClassColour(type, none);
  }
}

}  // namespace

// The field is centred on x = 0 and `left` is negative, so -2 * left is the full width: a half
// width of 5 and a margin of 1 would give left -6 and width 12. The level height raises only the
// top.
Rect SchematicRegion(const LevelFile& level) {
  const float left = -FIELD_HALF_WIDTH - PLAY_MARGIN, bottom = FIELD_BOTTOM - PLAY_MARGIN;
  const float top = FIELD_TOP + level.levelHeight.value_or(0.0f) + PLAY_MARGIN;
  return {left, bottom, -2 * left, top - bottom};
}

// Objects are painted in the order AllObjects lists them, so a later one covers an earlier one
// where they overlap.
void PaintSchematic(Tessellator& tessellator, const LevelFile& level, const Mat23& toPixels, float pixelsPerUnit,
                    Color none) {
  std::vector<Vec2> pixels;
  for (ObjectRef ref : AllObjects(level)) {
    const ObjectShape shape = ShapeOf(level, ref);
    const std::vector<Vec2> outline = WorldOutline(shape);
    if (outline.empty()) continue;
    pixels.clear();
    for (Vec2 p : outline) pixels.push_back(toPixels.TransformPoint(p));
    const Color fill = FillOf(level, ref, none);
    if (shape.open) {
      // An open shape is a line, so it is stroked and not filled. It is 0.08 units wide but at
      // least 1.5 pixels: at 10 pixels per unit 0.8 becomes 1.5, at 50 it is 4.
      tessellator.StrokePolyline(pixels, std::max(1.5f, 0.08f * pixelsPerUnit), fill, fill, false);
      continue;
    }
    if (pixels.size() >= 3) tessellator.FillPolygon(pixels, fill);
    if (KindOf(level, ref) == PlaceKind::Laser) {
      const float degrees = shape.rotation;
      // The beam runs 1.5 units along the laser's own x axis. Its end is worked out in level units
      // and transformed afterwards, so it turns and scales with the picture.
      const Vec2 end = shape.anchor + Rotate({1.5f, 0.0f}, degrees);
      const Vec2 beam[] = {toPixels.TransformPoint(shape.anchor), toPixels.TransformPoint(end)};
      tessellator.StrokePolyline(beam, std::max(1.0f, 0.04f * pixelsPerUnit), BEAM, BEAM.WithAlpha(0.0f), false);
    }
  }
}

void LevelThumbnail::Show(LevelFile shown) {
  level = std::move(shown);
  // Reads the member, since `shown` has been moved from by now.
  region = SchematicRegion(level);
}

void LevelThumbnail::Draw(RenderContext& context, const UiDrawArgs& args) {
  Tessellator& t = context.tessellator;
  // Fit the region into the rect, keeping its shape.
  const Rect box = args.rect;
  // `level` and `region` are public and can be set without Show. An empty region would make the
  // scale below divide by zero.
  if (region.width <= 0 || region.height <= 0) region = SchematicRegion(level);
  // The smaller ratio makes both sides fit. A 12 by 24 region in a 120 by 120 box gives min(10, 5)
  // = 5, so it covers 60 by 120 and is moved 30 to the right to sit in the middle.
  const float scale = std::min(box.width / region.width, box.height / region.height);
  const Vec2 used{region.width * scale, region.height * scale};
  const Vec2 origin{box.x + (box.width - used.x) * 0.5f, box.y + (box.height - used.y) * 0.5f};
  // Level units -> own frame (y up), then -> pixels.
  const Mat23 toOwn = Mat23::Translation(origin) * Mat23::Scale({scale, scale}) *
                      Mat23::Translation({-region.x, -region.y});
  // The rightmost matrix applies first: the region's corner goes to zero, then come the scale, the
  // shift to `origin` and last the screen transform.
  const Mat23 toPixels = args.toScreen * toOwn;
  // The screen transform may flip an axis, so either corner can be the smaller one; the min and
  // fabs below give the rect a positive size.
  const Vec2 a = args.toScreen.TransformPoint(origin), b = args.toScreen.TransformPoint(origin + used);
  Color back = background;
  back.a *= args.alpha;
  t.FillRect({std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)}, back);
  // The determinant is the area scale, so its root is the length scale: 16 square pixels per
  // square unit means 4 pixels per unit. A flipped axis makes it negative, hence fabs.
  PaintSchematic(t, level, toPixels, std::fabs(toPixels.Determinant()) > 0 ? std::sqrt(std::fabs(toPixels.Determinant())) : 1.0f,
                 none);
}

}  // namespace inkleap
