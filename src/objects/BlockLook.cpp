#include "objects/BlockLook_internal.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "objects/ObjectLook_internal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/geometry/Shapes.h"
#include "platform/geometry/Polygon.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshRenderer.h"

namespace inkleap {

namespace {

// The marks' inks: light for sheen and gloss, dark for rivets and grain.
constexpr Color SHEEN = Color{1.0f, 1.0f, 1.0f, 0.38f};
constexpr Color GLOSS = Color{1.0f, 1.0f, 1.0f, 0.55f};
constexpr Color RIVET = Color{0.0f, 0.0f, 0.0f, 0.38f};
constexpr Color GRAIN = Color{0.0f, 0.0f, 0.0f, 0.24f};
// Sizes as fractions of the block's shorter side, within limits (world units).
constexpr float RIVET_FRACTION = 0.07f;
constexpr float RIVET_MIN = 0.025f;
constexpr float RIVET_MAX = 0.05f;
constexpr float STROKE_FRACTION = 0.09f;
constexpr float STROKE_MIN = 0.025f;
constexpr float STROKE_MAX = 0.06f;
// How far marks keep from the rim, as a fraction of the shorter side.
constexpr float INSET_FRACTION = 0.18f;
// Corners of a rivet's disc, and the most corners an outline may have to get a rivet at each.
constexpr int RIVET_CORNERS = 12;
constexpr size_t MAX_RIVETED_CORNERS = 8;
// Wood: grain lines at these heights (fractions of the bounds), waving this much (fraction of the side).
constexpr float GRAIN_HEIGHTS[] = {0.28f, 0.52f, 0.76f};
constexpr float GRAIN_WAVE = 0.04f;
constexpr int GRAIN_POINTS = 9;

float SideOf(const Rect& bounds) { return std::min(bounds.width, bounds.height); }


void AddDisc(GameObject& parent, Vec2 at, float radius, Color color, int order) {
  const std::vector<Vec2> disc = CirclePoints(at, radius, RIVET_CORNERS);
  GameObject& child = parent.GetScene().CreateObject("Rivet", &parent);
  MeshRenderer& mesh = child.AddComponent<MeshRenderer>();
  mesh.SetOutline(disc);
  mesh.material.color = color;
  mesh.SetSortingLayerName(LEVEL_LAYER);
  mesh.sortingOrder = order;
}

// The chord at fraction `t` of the bounds' height, shortened by `inset` at both ends.
std::optional<Chord> InsetChord(std::span<const Vec2> outline, const Rect& bounds, float t, float inset) {
  const std::optional<Chord> chord = WidestChord(outline, bounds.y + t * bounds.height);
  if (!chord || chord->right - chord->left <= 2.0f * inset) return std::nullopt;
  return Chord{chord->left + inset, chord->right - inset};
}

void AddMetal(GameObject& marks, std::span<const Vec2> outline, const Rect& bounds, int order) {
  const float side = SideOf(bounds);
  const float radius = std::clamp(RIVET_FRACTION * side, RIVET_MIN, RIVET_MAX);
  const Vec2 centre = Centroid(outline);
  // A rivet near each corner; round outlines get four around their rim.
  std::vector<Vec2> corners;
  if (outline.size() <= MAX_RIVETED_CORNERS) {
    corners.assign(outline.begin(), outline.end());
  } else {
    for (size_t i = 0; i < 4; ++i) corners.push_back(outline[(2 * i + 1) * outline.size() / 8]);
  }
  for (Vec2 corner : corners) {
    const Vec2 towards = centre - corner;
    const float length = towards.Length();
    if (length <= 3.0f * radius) continue;
    AddDisc(marks, corner + towards * (2.6f * radius / length), radius, RIVET, order);
  }
  const float inset = INSET_FRACTION * side + radius;
  if (const auto chord = InsetChord(outline, bounds, 0.62f, inset)) {
    const float y = bounds.y + 0.62f * bounds.height;
    const Vec2 sheen[] = {{chord->left, y}, {chord->right, y}};
    AddLocalLine(marks, "Line", sheen, SHEEN, std::clamp(STROKE_FRACTION * side, STROKE_MIN, STROKE_MAX), order);
  }
}

void AddPlastic(GameObject& marks, std::span<const Vec2> outline, const Rect& bounds, int order) {
  const float side = SideOf(bounds);
  const float width = std::clamp(STROKE_FRACTION * side, STROKE_MIN, STROKE_MAX) * 1.2f;
  const float t = 0.74f;
  const auto chord = InsetChord(outline, bounds, t, INSET_FRACTION * side);
  if (!chord) return;
  // A short highlight near the upper left, and a dot after it, as light on a glossy surface.
  const float y = bounds.y + t * bounds.height;
  const float length = chord->right - chord->left;
  const Vec2 gloss[] = {{chord->left, y}, {chord->left + 0.45f * length, y}};
  AddLocalLine(marks, "Line", gloss, GLOSS, width, order);
  const float dot = chord->left + 0.45f * length + 2.2f * width;
  if (dot < chord->right) AddDisc(marks, {dot, y}, 0.5f * width, GLOSS, order);
}

void AddWood(GameObject& marks, std::span<const Vec2> outline, const Rect& bounds, int order) {
  const float side = SideOf(bounds);
  const float width = std::clamp(0.6f * STROKE_FRACTION * side, STROKE_MIN * 0.8f, STROKE_MAX * 0.6f);
  for (size_t i = 0; i < std::size(GRAIN_HEIGHTS); ++i) {
    const float t = GRAIN_HEIGHTS[i];
    const auto chord = InsetChord(outline, bounds, t, 0.6f * INSET_FRACTION * side);
    if (!chord) continue;
    const float y = bounds.y + t * bounds.height;
    std::vector<Vec2> grain;
    for (int p = 0; p < GRAIN_POINTS; ++p) {
      const float u = static_cast<float>(p) / (GRAIN_POINTS - 1);
      const float wave = GRAIN_WAVE * side * std::sin(2.0f * PI * (u * 1.5f + 0.3f * static_cast<float>(i)));
      grain.push_back({Lerp(chord->left, chord->right, u), y + wave});
    }
    AddLocalLine(marks, "Line", grain, GRAIN, width, order);
  }
}

}  // namespace

std::optional<Chord> WidestChord(std::span<const Vec2> outline, float y) {
  std::vector<float> crossings;
  const size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % n];
    // Half-open in y, so a line through a corner counts it once.
    if ((a.y <= y) == (b.y <= y)) continue;
    crossings.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
  }
  std::sort(crossings.begin(), crossings.end());
  std::optional<Chord> widest;
  for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
    if (!widest || crossings[i + 1] - crossings[i] > widest->right - widest->left) {
      widest = Chord{crossings[i], crossings[i + 1]};
    }
  }
  return widest;
}

GameObject& AddMaterialMarks(GameObject& block, std::span<const Vec2> outline, BlockMaterial material, int order) {
  GameObject& marks = block.GetScene().CreateObject("Material", &block);
  if (outline.size() < 3) return marks;
  const Rect bounds = BoundingBox(outline);
  switch (material) {
    case BlockMaterial::Metal:
      AddMetal(marks, outline, bounds, order);
      break;
    case BlockMaterial::Plastic:
      AddPlastic(marks, outline, bounds, order);
      break;
    case BlockMaterial::Wood:
      AddWood(marks, outline, bounds, order);
      break;
  }
  return marks;
}

}  // namespace inkleap
