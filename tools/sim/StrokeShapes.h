#pragma once
// The strokes a thinking player tries, as shapes with a few numbers each: a dot, a straight line
// (flat, upright or slanted as a ramp), an arc, a cup, or a free path of control points. Every
// number is in [0, 1] and placed over one draw area, so a search can move them freely; the drawn
// stroke is sampled every 0.1 units as a finger would move and kept inside its area.

#include <string>
#include <vector>

#include "play/format/LevelFile.h"
#include "StrokeFeeder.h"

namespace inkleap::sim {

enum class Shape { Dot, Line, Arc, Cup, Path };

// A draw area as the search sees it.
struct AreaBox {
  float left = 0, right = 0, bottom = 0, top = 0;
  AreaType type = AreaType::Down;
};

// One stroke: its shape, the area it is drawn in and its numbers (each in [0, 1]).
struct StrokeGene {
  Shape shape = Shape::Line;
  int area = 0;
  std::vector<double> params;
};

// Strokes drawn one after the other.
using Candidate = std::vector<StrokeGene>;

// How many numbers a shape takes (a path: two per control point, `PATH_POINTS` of them).
size_t ShapeParams(Shape shape);
inline constexpr size_t PATH_POINTS = 5;

// The level's draw areas.
std::vector<AreaBox> AreasOf(const LevelFile& level);

// The world points a finger draws for one gene, or for every gene of a candidate in order.
Stroke DrawGene(const StrokeGene& gene, const std::vector<AreaBox>& areas);
std::vector<Stroke> DrawCandidate(const Candidate& candidate, const std::vector<AreaBox>& areas);

// A hint line as a free path over the area its first point lies in (the first area when none).
StrokeGene PathThrough(const Stroke& line, const std::vector<AreaBox>& areas);

// "line", "dot+arc", … for reports.
std::string DescribeCandidate(const Candidate& candidate);

// The polyline `points` sampled every `spacing` units (its ends kept).
Stroke Resampled(const Stroke& points, float spacing);
// Drawn length of a stroke.
float StrokeLength(const Stroke& stroke);

}  // namespace inkleap::sim
