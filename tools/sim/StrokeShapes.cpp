/*
 * Turns shapes described by numbers in [0, 1] into the world points of a stroke, and hint lines
 * back into such numbers. DrawGene takes a gene through three steps: Outline places the shape over
 * its area, Resampled spaces the points evenly, and Clamped pulls each one inside the area.
 * PathThrough goes the other way, reducing a line to a Path gene whose points are fractions of the
 * area's width and height. Genes name their area by index, so both directions must be given the
 * same list from AreasOf.
 */
#include "StrokeShapes.h"

#include <algorithm>
#include <cmath>

namespace inkleap::sim {

namespace {

// A finger's step between sampled points, units (the drawing takes a point every 0.1).
constexpr float FINGER_STEP = 0.1f;
// Strokes keep this far inside their area's edges, units.
constexpr float AREA_MARGIN = 0.04f;
// The longest line and the largest arc or cup the shapes reach, units.
constexpr float MAX_LINE = 4.0f;
constexpr float MAX_RADIUS = 1.5f;
constexpr float MAX_CUP_WIDTH = 2.6f;
constexpr float MAX_CUP_DEPTH = 1.2f;

// Clamps t, so no number can push a shape past its limits: 0.75 between -90 and 90 gives 45, and
// 1.2 gives 90.
float Lerp(float low, float high, double t) { return low + (high - low) * static_cast<float>(std::clamp(t, 0.0, 1.0)); }

Vec2 Rotated(Vec2 v, float degrees) {
  const float c = std::cos(degrees * DEG2RAD), s = std::sin(degrees * DEG2RAD);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A point of the area from two numbers in [0, 1].
Vec2 InArea(const AreaBox& area, double u, double v) {
  return {Lerp(area.left, area.right, u), Lerp(area.bottom, area.top, v)};
}

Vec2 Clamped(const AreaBox& area, Vec2 p) {
  const float cx = (area.left + area.right) / 2, cy = (area.bottom + area.top) / 2;
  // The margin is at most half the area's size, so a very narrow area shrinks to its centre line:
  // one 0.06 wide gets a margin of 0.03 on both sides. The min and max with the centre keep the
  // lower bound from passing the upper through rounding, which std::clamp does not allow.
  const float mx = std::min(AREA_MARGIN, (area.right - area.left) / 2);
  const float my = std::min(AREA_MARGIN, (area.top - area.bottom) / 2);
  return {std::clamp(p.x, std::min(cx, area.left + mx), std::max(cx, area.right - mx)),
          std::clamp(p.y, std::min(cy, area.bottom + my), std::max(cy, area.top - my))};
}

// The shape's outline before it is sampled and kept in its area.
Stroke Outline(const StrokeGene& gene, const AreaBox& area) {
  const std::vector<double>& p = gene.params;
  switch (gene.shape) {
    case Shape::Dot:
      return {InArea(area, p[0], p[1])};
    case Shape::Line: {
      const Vec2 centre = InArea(area, p[0], p[1]);
      // Half the line's length, turned by its slope. The angle stays within 90 degrees of flat,
      // which covers every slope and means a slanted line is drawn from left to right. For p[2] =
      // 0.5 the line is flat, for 0.75 it rises at 45 degrees.
      const Vec2 half = Rotated({Lerp(0.15f, MAX_LINE, p[3]) / 2, 0}, Lerp(-90.0f, 90.0f, p[2]));
      return {centre - half, centre + half};
    }
    case Shape::Arc: {
      const Vec2 centre = InArea(area, p[0], p[1]);
      const float radius = Lerp(0.15f, MAX_RADIUS, p[2]);
      const float start = Lerp(0.0f, 360.0f, p[3]);
      // The sign sets the drawing direction. At p[4] = 0.5 the sweep is 0 and all 13 points
      // coincide; DrawGene then leaves a single point.
      const float sweep = Lerp(-300.0f, 300.0f, p[4]);
      Stroke arc;
      const int steps = 12;
      for (int i = 0; i <= steps; ++i) arc.push_back(centre + Rotated({radius, 0}, start + sweep * i / steps));
      return arc;
    }
    case Shape::Cup: {
      const Vec2 centre = InArea(area, p[0], p[1]);
      const float width = Lerp(0.3f, MAX_CUP_WIDTH, p[2]);
      const float depth = Lerp(0.1f, MAX_CUP_DEPTH, p[3]);
      const float tilt = Lerp(-180.0f, 180.0f, p[4]);
      Stroke cup;
      const int steps = 8;
      for (int i = 0; i <= steps; ++i) {
        // x runs from -1 to 1 and the height follows x squared, so the middle point (i = 4) is the
        // bottom at the centre and both rims stand `depth` above it. A tilt of 0 opens the cup
        // upwards, 180 turns it over.
        const float x = -1.0f + 2.0f * i / steps;
        cup.push_back(centre + Rotated({x * width / 2, depth * x * x}, tilt));
      }
      return cup;
    }
    case Shape::Path: {
      Stroke path;
      for (size_t i = 0; i + 1 < p.size(); i += 2) path.push_back(InArea(area, p[i], p[i + 1]));
      return path;
    }
  }
  return {};
}

}  // namespace

// These counts must match the indices Outline reads, since it does not check the size of `params`.
size_t ShapeParams(Shape shape) {
  switch (shape) {
    case Shape::Dot: return 2;
    case Shape::Line: return 4;
    case Shape::Arc:
    case Shape::Cup: return 5;
    case Shape::Path: return 2 * PATH_POINTS;
  }
  return 0;
}

std::vector<AreaBox> AreasOf(const LevelFile& level) {
  std::vector<AreaBox> areas;
  for (const DrawAreaDef& area : level.content.drawAreas) {
    areas.push_back({area.bounds.left, area.bounds.right, area.bounds.bottom, area.bounds.top, area.typeArea});
  }
  return areas;
}

float StrokeLength(const Stroke& stroke) {
  float length = 0;
  for (size_t i = 1; i < stroke.size(); ++i) length += (stroke[i] - stroke[i - 1]).Length();
  return length;
}

Stroke Resampled(const Stroke& points, float spacing) {
  if (points.size() < 2) return points;
  Stroke out{points.front()};
  float carried = 0;  // length walked since the last sample
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 a = points[i - 1], b = points[i];
    const float length = (b - a).Length();
    // Distance into this segment of the next sample, taking over what the last one left, so
    // spacing runs on around corners. With spacing 0.1 and two segments of 0.25, samples fall at
    // 0.1 and 0.2, 0.05 is carried, and the next lies 0.05 into the second. The spacing must be
    // above zero or the loop below would not end.
    float at = spacing - carried;
    while (at <= length) {
      out.push_back(a + (b - a) * (at / length));
      at += spacing;
    }
    carried = length - (at - spacing);
  }
  // Adds the true end unless a sample already lies on it, so the last gap can be shorter than the
  // others.
  if ((out.back() - points.back()).Length() > 1e-4f) out.push_back(points.back());
  return out;
}

Stroke DrawGene(const StrokeGene& gene, const std::vector<AreaBox>& areas) {
  const AreaBox& area = areas.at(static_cast<size_t>(gene.area));
  Stroke drawn;
  // Sampling comes before clamping, so a shape that leaves the area follows its edge instead of
  // being cut off. Points pushed onto the same spot, as in a corner, are dropped.
  for (Vec2 p : Resampled(Outline(gene, area), FINGER_STEP)) {
    const Vec2 kept = Clamped(area, p);
    if (drawn.empty() || (kept - drawn.back()).Length() > 1e-4f) drawn.push_back(kept);
  }
  return drawn;
}

std::vector<Stroke> DrawCandidate(const Candidate& candidate, const std::vector<AreaBox>& areas) {
  std::vector<Stroke> strokes;
  for (const StrokeGene& gene : candidate) strokes.push_back(DrawGene(gene, areas));
  return strokes;
}

StrokeGene PathThrough(const Stroke& line, const std::vector<AreaBox>& areas) {
  StrokeGene gene{Shape::Path, 0, {}};
  const Vec2 first = line.empty() ? Vec2{} : line.front();
  for (size_t a = 0; a < areas.size(); ++a) {
    const AreaBox& box = areas[a];
    // Edges count as inside, and where areas overlap the first in the list wins.
    if (first.x >= box.left && first.x <= box.right && first.y >= box.bottom && first.y <= box.top) {
      gene.area = static_cast<int>(a);
      break;
    }
  }
  const AreaBox& box = areas.at(static_cast<size_t>(gene.area));
  const float length = StrokeLength(line);
  // Five points span four gaps, so a line of length 2 is sampled every 0.5. The lower bound keeps
  // the spacing above zero for a hint of one point or no length.
  const Stroke spaced = Resampled(line, std::max(length / (PATH_POINTS - 1), 1e-3f));
  for (size_t i = 0; i < PATH_POINTS; ++i) {
    // Rounding or a very short line can leave fewer than five samples; the last is then repeated,
    // so the gene always has the ten numbers a path takes.
    const Vec2 p = spaced.empty() ? first : spaced[std::min(i, spaced.size() - 1)];
    gene.params.push_back(std::clamp((p.x - box.left) / std::max(box.right - box.left, 1e-3f), 0.0f, 1.0f));
    gene.params.push_back(std::clamp((p.y - box.bottom) / std::max(box.top - box.bottom, 1e-3f), 0.0f, 1.0f));
  }
  return gene;
}

std::string DescribeCandidate(const Candidate& candidate) {
  // Indexed by the enum's value, so the names must stay in the order of Shape.
  static const char* const NAMES[] = {"dot", "line", "arc", "cup", "path"};
  std::string text;
  for (const StrokeGene& gene : candidate) {
    text += (text.empty() ? "" : "+") + std::string(NAMES[static_cast<int>(gene.shape)]);
  }
  return text;
}

}  // namespace inkleap::sim
