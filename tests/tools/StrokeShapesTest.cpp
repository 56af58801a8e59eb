#include <gtest/gtest.h>

#include "StrokeShapes.h"

namespace inkleap::sim {
namespace {

const std::vector<AreaBox> AREAS = {{-2.0f, 0.0f, 1.0f, 3.0f, AreaType::Down}, {0.5f, 2.5f, -1.0f, 0.0f, AreaType::Static}};

bool Inside(const AreaBox& area, Vec2 p) {
  return p.x >= area.left && p.x <= area.right && p.y >= area.bottom && p.y <= area.top;
}

// Every shape, at the extremes of its numbers, is drawn inside its area, a finger's step at a
// time, and reaches its far end.
TEST(StrokeShapesTest, ShapesStayInTheirAreaAtAFingersStep) {
  for (Shape shape : {Shape::Dot, Shape::Line, Shape::Arc, Shape::Cup, Shape::Path}) {
    for (double value : {0.0, 0.37, 1.0}) {
      for (int area : {0, 1}) {
        StrokeGene gene{shape, area, std::vector<double>(ShapeParams(shape), value)};
        if (shape == Shape::Path) gene.params = {0.0, 0.0, 1.0, 1.0, value, 0.0, 0.0, 1.0, 1.0, value};
        const Stroke stroke = DrawGene(gene, AREAS);
        ASSERT_FALSE(stroke.empty());
        for (size_t i = 0; i < stroke.size(); ++i) {
          EXPECT_TRUE(Inside(AREAS[area], stroke[i])) << int(shape) << " " << value << " point " << i;
          if (i > 0) EXPECT_LE((stroke[i] - stroke[i - 1]).Length(), 0.1001f) << int(shape) << " " << value;
        }
      }
    }
  }
}

// Sampling keeps both ends and the length of a bent line.
TEST(StrokeShapesTest, ResampledKeepsEndsAndLength) {
  const Stroke bent = {{0, 0}, {1.05f, 0}, {1.05f, 0.5f}};
  const Stroke sampled = Resampled(bent, 0.1f);
  EXPECT_EQ(sampled.front(), bent.front());
  EXPECT_EQ(sampled.back(), bent.back());
  EXPECT_NEAR(StrokeLength(sampled), 1.55f, 0.04f);  // the corner is cut by less than a step
  EXPECT_EQ(Resampled({{1, 1}}, 0.1f).size(), 1u);
}

// A hint line becomes a path over the area it starts in that draws back along it.
TEST(StrokeShapesTest, PathThroughFollowsAHintLine) {
  const Stroke line = {{1.0f, -0.8f}, {2.0f, -0.2f}};
  const StrokeGene gene = PathThrough(line, AREAS);
  EXPECT_EQ(gene.area, 1);
  const Stroke drawn = DrawGene(gene, AREAS);
  EXPECT_NEAR(drawn.front().x, 1.0f, 1e-3f);
  EXPECT_NEAR(drawn.back().x, 2.0f, 1e-3f);
  EXPECT_NEAR(StrokeLength(drawn), StrokeLength(line), 0.02f);
}

}  // namespace
}  // namespace inkleap::sim
