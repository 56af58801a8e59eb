/*
 * Runs SimplifyPolyline over a table of polylines and compares the point indices it returns, so
 * expected lists such as {0, 2, 4} are positions in the input, not coordinates.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/geometry/Simplify.h"

namespace inkleap {
namespace {

// `count` points from (0, 0) to (count - 1, 0) tenths apart, every other one lifted by `wobble`.
std::vector<Vec2> Wobbly(int count, float wobble) {
  std::vector<Vec2> points;
  // An odd count ends on an unlifted point, so the chord between the ends is the x axis and
  // `wobble` is the exact distance of each lifted point from it: 0.02 falls inside a tolerance of
  // 0.03, 0.05 does not.
  for (int i = 0; i < count; ++i) points.push_back({0.1f * static_cast<float>(i), i % 2 ? wobble : 0.0f});
  return points;
}

TEST(SimplifyPolyline, KeepsCornersAndDropsWhatLiesOnTheRun) {
  const struct {
    const char* name;
    std::vector<Vec2> points;
    float tolerance;
    std::vector<size_t> kept;
  } cases[] = {
      {"a straight line of fifty points", Wobbly(50, 0.0f), 0.03f, {0, 49}},
      {"a wobble inside the tolerance", Wobbly(9, 0.02f), 0.03f, {0, 8}},
      {"a wobble beyond it keeps every point", Wobbly(5, 0.05f), 0.03f, {0, 1, 2, 3, 4}},
      {"an L keeps its corner", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 1}}, 0.03f, {0, 2, 4}},
      {"a triangle closing on itself keeps every corner", {{0, 0}, {1, 0}, {1, 1}, {0, 0}}, 0.03f, {0, 1, 2, 3}},
      {"two points", {{0, 0}, {1, 1}}, 0.03f, {0, 1}},
      {"one point", {{2, 2}}, 0.03f, {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SimplifyPolyline(c.points, c.tolerance), c.kept);
  }
}

}  // namespace
}  // namespace inkleap
