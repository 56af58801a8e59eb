#pragma once
// Polygons and strokes shared by the geometry suites, and checks of how pieces cover a polygon.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/geometry/Polygon.h"

namespace inkleap::test {

struct NamedPolygon {
  std::string name;
  std::vector<Vec2> points;  // counter-clockwise as written
};

inline std::vector<Vec2> Reversed(std::vector<Vec2> points) {
  std::reverse(points.begin(), points.end());
  return points;
}

// Regular polygon, counter-clockwise from +x.
inline std::vector<Vec2> RegularPolygon(int sides, float radius, Vec2 center = {}) {
  std::vector<Vec2> out;
  for (int i = 0; i < sides; ++i) {
    const float a = 2.0f * PI * static_cast<float>(i) / static_cast<float>(sides);
    out.push_back(center + Vec2{std::cos(a), std::sin(a)} * radius);
  }
  return out;
}

// Star of `spikes` points alternating between two radii, counter-clockwise.
inline std::vector<Vec2> Star(int spikes, float outer, float inner) {
  std::vector<Vec2> out;
  for (int i = 0; i < 2 * spikes; ++i) {
    const float a = PI * static_cast<float>(i) / static_cast<float>(spikes);
    out.push_back(Vec2{std::cos(a), std::sin(a)} * (i % 2 == 0 ? outer : inner));
  }
  return out;
}

// A comb: a bar 0..(2 teeth - 1) wide and 1 high with `teeth` teeth of height 2 on top, counter-clockwise.
inline std::vector<Vec2> Comb(int teeth) {
  std::vector<Vec2> out{{0, 0}, {2.0f * static_cast<float>(teeth) - 1.0f, 0}};
  for (int t = teeth - 1; t >= 0; --t) {
    const float x = 2.0f * static_cast<float>(t);
    out.push_back({x + 1, 3});
    out.push_back({x, 3});
    if (t > 0) {
      out.push_back({x, 1});
      out.push_back({x - 1, 1});
    }
  }
  return out;
}

// The simple polygons every triangulation and decomposition case runs on (both windings).
inline std::vector<NamedPolygon> SimplePolygons() {
  return {
      {"triangle", {{0, 0}, {2, 0}, {0, 1}}},
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      {"dodecagon", RegularPolygon(12, 1.5f, {3, -2})},
      {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
      {"U", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
      {"star", Star(5, 2.0f, 0.7f)},
      {"comb", Comb(5)},
      // Points along every edge and at a convex corner's mid-edge, plus a repeated point.
      {"collinear square", {{0, 0}, {0.5f, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1.5f}, {0, 1}}},
      // An L whose inner corner is doubled a hair apart and whose long side has a straight run.
      {"near duplicates", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1.0000001f, 1.0000001f}, {1, 3}, {0, 3}, {0, 2}}},
      // A spiral arm: long, thin and turning back on itself without touching.
      {"hook", {{0, 0}, {4, 0}, {4, 3}, {1, 3}, {1, 1.2f}, {3, 1.2f}, {3, 2}, {2, 2}, {2, 2.2f}, {3.2f, 2.2f}, {3.2f, 1}, {0.8f, 1}, {0.8f, 3.2f}, {4.2f, 3.2f}, {4.2f, -0.2f}, {0, -0.2f}}},
  };
}

// Polygons that are not simple: every triangulation and decomposition must refuse them.
inline std::vector<NamedPolygon> SelfIntersectingPolygons() {
  return {
      {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}},
      {"pentagram", {{1, 0}, {-0.809f, 0.588f}, {0.309f, -0.951f}, {0.309f, 0.951f}, {-0.809f, -0.588f}}},
      {"touching corner", {{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 1}}},
      {"line", {{0, 0}, {1, 0}, {2, 0}}},
  };
}

// A stroke of `count` points `spacing` apart whose heading flips between +turn and -turn degrees
// every `run` points: a zig-zag the band must follow.
inline std::vector<Vec2> ZigZagStroke(int count, float spacing, float turnDegrees, int run) {
  std::vector<Vec2> out{{0, 0}};
  for (int i = 1; i < count; ++i) {
    const float heading = ((i - 1) / run) % 2 == 0 ? turnDegrees : -turnDegrees;
    out.push_back(out.back() + Rotate({spacing, 0}, heading));
  }
  return out;
}

// A stroke of `count` points `spacing` apart whose heading swings smoothly by up to `swingDegrees`.
inline std::vector<Vec2> WaveStroke(int count, float spacing, float swingDegrees, float period) {
  std::vector<Vec2> out{{0, 0}};
  for (int i = 1; i < count; ++i) {
    const float heading = swingDegrees * std::sin(2.0f * PI * static_cast<float>(i) / period);
    out.push_back(out.back() + Rotate({spacing, 0}, heading));
  }
  return out;
}

// Grid points (`grid` x `grid` over the bounding box, offset off any round coordinate) where "inside
// the polygon" disagrees with "inside exactly one piece": a gap, an overlap or a piece outside.
inline int CoverageMismatches(const std::vector<Vec2>& polygon, const std::vector<std::vector<Vec2>>& pieces, int grid = 64) {
  const Rect box = BoundingBox(polygon);
  int mismatches = 0;
  for (int i = 0; i < grid; ++i) {
    for (int j = 0; j < grid; ++j) {
      const Vec2 p{box.x + box.width * (static_cast<float>(i) + 0.5137f) / static_cast<float>(grid),
                   box.y + box.height * (static_cast<float>(j) + 0.4719f) / static_cast<float>(grid)};
      int covering = 0;
      for (const std::vector<Vec2>& piece : pieces) covering += PointInPolygon(p, piece) ? 1 : 0;
      if (PointInPolygon(p, polygon) ? covering != 1 : covering != 0) ++mismatches;
    }
  }
  return mismatches;
}

}  // namespace inkleap::test
