/*
 * Checks that splitting a polygon into convex pieces yields bodies a physics engine can take,
 * without gaps or overlaps. Plain shapes and stroke bands go through DecomposeConvex, and
 * ExpectValidPieces then judges size, convexity, winding, vertex spacing and coverage. Cases where
 * welding alters the outline, or where the input must be refused, make narrower checks of their
 * own. A result is tested with Ok() before its pieces are read.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/geometry/ConvexDecomposition.h"
#include "platform/geometry/GeometryTestShapes.h"
#include "platform/geometry/StrokeOutline.h"

namespace inkleap {
namespace {

// What Box2D needs of each piece, and that the pieces tile the polygon exactly.
void ExpectValidPieces(const std::vector<Vec2>& polygon, const ConvexPieces& pieces, int coverageGrid = 64) {
  // The input may be clockwise and so have a negative area, while pieces must come out
  // counter-clockwise, so only the input is made absolute.
  const float area = std::fabs(SignedArea(polygon));
  float sum = 0.0f;
  for (size_t p = 0; p < pieces.size(); ++p) {
    const std::vector<Vec2>& piece = pieces[p];
    SCOPED_TRACE("piece " + std::to_string(p));
    EXPECT_GE(piece.size(), 3u);
    EXPECT_LE(piece.size(), static_cast<size_t>(MAX_PIECE_VERTICES));
    EXPECT_TRUE(IsConvex(piece));
    const float pieceArea = SignedArea(piece);
    EXPECT_GT(pieceArea, PIECE_MIN_AREA) << "sliver or clockwise piece";
    sum += pieceArea;
    for (size_t i = 0; i < piece.size(); ++i) {
      // Every pair is measured, not just neighbours, because two corners on opposite sides of a
      // thin piece can be too close without sharing an edge.
      for (size_t j = i + 1; j < piece.size(); ++j) EXPECT_GE(Distance(piece[i], piece[j]), PIECE_MIN_VERTEX_DISTANCE);
    }
  }
  // Equal area alone would let an overlap hide a gap of the same size; the grid check after it
  // counts how many pieces hold each sample point.
  EXPECT_NEAR(sum, area, 1e-4f * area);
  EXPECT_EQ(test::CoverageMismatches(polygon, pieces, coverageGrid), 0);
}

TEST(ConvexDecomposition, SimplePolygonsEitherWinding) {
  for (const test::NamedPolygon& polygon : test::SimplePolygons()) {
    for (bool reversed : {false, true}) {
      SCOPED_TRACE(polygon.name + (reversed ? " clockwise" : " counter-clockwise"));
      const std::vector<Vec2> points = reversed ? test::Reversed(polygon.points) : polygon.points;
      const Result<ConvexPieces> pieces = DecomposeConvex(points);
      ASSERT_TRUE(pieces.Ok()) << pieces.ErrorMessage();
      ExpectValidPieces(points, pieces.Value());
    }
  }
}

TEST(ConvexDecomposition, FewPiecesForSimpleShapes) {
  struct Case {
    const char* name;
    std::vector<Vec2> points;
    // An upper bound, so a better split still passes. The L has one reflex corner, at (1, 1), and
    // therefore cannot do with fewer than 2.
    size_t maxPieces;
  };
  const std::vector<Case> cases = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
      {"octagon", test::RegularPolygon(8, 1.0f), 1},
      {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 2},
      {"U", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 3},
      // 32 corners fan into pieces of 8 sharing the first corner: 6 + 6 + 6 + 6 + 6 = 30 triangles.
      {"32-gon", test::RegularPolygon(32, 1.0f), 5},
  };
  for (const Case& c : cases) {
    const Result<ConvexPieces> pieces = DecomposeConvex(c.points);
    ASSERT_TRUE(pieces.Ok()) << c.name;
    EXPECT_LE(pieces->size(), c.maxPieces) << c.name;
  }
}

// The strokes head at most 80 degrees off +x, so x grows with each step and the centre line cannot
// cross itself.
TEST(ConvexDecomposition, LongZigZagStrokeBands) {
  struct Case {
    const char* name;
    std::vector<Vec2> stroke;
    StrokeJoin join;
  };
  const std::vector<Case> cases = {
      {"sharp zig-zag, miter", test::ZigZagStroke(240, 0.1f, 45.0f, 6), StrokeJoin::Miter},
      {"sharp zig-zag, round", test::ZigZagStroke(240, 0.1f, 45.0f, 6), StrokeJoin::Round},
      {"tight zig-zag", test::ZigZagStroke(210, 0.1f, 60.0f, 3), StrokeJoin::Round},
      {"wave", test::WaveStroke(300, 0.1f, 80.0f, 50.0f), StrokeJoin::Round},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Vec2> outline = StrokeBandOutline(c.stroke, {.width = 0.15f, .join = c.join});
    // DecomposeConvex refuses outlines that are not simple, so this tells a bad band apart from a
    // failed split.
    ASSERT_TRUE(IsSimple(outline));
    const Result<ConvexPieces> pieces = DecomposeConvex(outline);
    ASSERT_TRUE(pieces.Ok()) << pieces.ErrorMessage();
    ExpectValidPieces(outline, pieces.Value());
  }
}

TEST(ConvexDecomposition, RandomFingerStrokes) {
  // Seeded wandering strokes, both joins and caps. A band that runs over itself is not simple and
  // is skipped, but most are not.
  std::mt19937 rng(20240611);
  // Dropping 8 of the 32 bits leaves 24, which a float holds exactly, so dividing by 2^24 gives a
  // value in [0, 1) that never rounds up to 1.
  const auto unit = [&rng] { return static_cast<float>(rng() >> 8) / 16777216.0f; };
  int simple = 0;
  const int strokes = 40;
  for (int s = 0; s < strokes; ++s) {
    std::vector<Vec2> stroke{{0, 0}};
    // Gives 2 to 201 points: unit() stays below 1, so the cast yields at most 199.
    const int count = 2 + static_cast<int>(unit() * 200);
    const float wiggle = unit() * 0.8f;
    float heading = 0.0f;
    for (int i = 1; i < count; ++i) {
      heading += (unit() - 0.5f) * wiggle;
      stroke.push_back(stroke.back() + Vec2{std::cos(heading), std::sin(heading)} * (0.1f + 0.05f * unit()));
    }
    // Join repeats every 2 strokes and cap every 3, so strokes 0 to 3 already cover the four
    // combinations.
    const StrokeBandDef def{.width = 0.15f, .join = s % 2 ? StrokeJoin::Round : StrokeJoin::Miter,
                            .cap = s % 3 ? StrokeCap::Round : StrokeCap::Butt};
    const std::vector<Vec2> outline = StrokeBandOutline(stroke, def);
    if (!IsSimple(outline)) continue;
    ++simple;
    SCOPED_TRACE("stroke " + std::to_string(s));
    const Result<ConvexPieces> pieces = DecomposeConvex(outline);
    ASSERT_TRUE(pieces.Ok()) << pieces.ErrorMessage();
    ExpectValidPieces(outline, pieces.Value(), 24);
  }
  // At least 30 of the 40 must get past the skip, or the test could pass having checked almost
  // nothing.
  EXPECT_GE(simple, strokes * 3 / 4);
}

TEST(ConvexDecomposition, CloseVerticesAreWelded) {
  // A square whose corners are each split into two points 2 mm apart.
  const std::vector<Vec2> square{{0, 0}, {0.002f, 0}, {1, 0}, {1, 0.002f}, {1, 1}, {0.998f, 1}, {0, 1}, {0, 0.998f}};
  const Result<ConvexPieces> pieces = DecomposeConvex(square);
  ASSERT_TRUE(pieces.Ok());
  ASSERT_EQ(pieces->size(), 1u);
  EXPECT_EQ(pieces->front().size(), 4u);
  // Which point of each pair survives is left open. Keeping the four that lie off the corners cuts
  // away four triangles of about 0.001 each, giving 0.996, still within tolerance.
  EXPECT_NEAR(SignedArea(pieces->front()), 1.0f, 0.005f);
}

TEST(ConvexDecomposition, NarrowNeckKeepsPiecesApartBySlop) {
  // Two triangles meeting at a waist 3 mm wide: no piece may hold both waist corners.
  const std::vector<Vec2> hourglass{{0, 0}, {1, 0}, {0.5015f, 0.5f}, {1, 1}, {0, 1}, {0.4985f, 0.5f}};
  const Result<ConvexPieces> pieces = DecomposeConvex(hourglass);
  ASSERT_TRUE(pieces.Ok()) << pieces.ErrorMessage();
  // The outline covers 0.5015, and closing the waist to a point leaves 0.5. That loss of 0.0015
  // exceeds the relative 1e-4 that ExpectValidPieces allows, so its checks are repeated here with
  // a looser area bound.
  float sum = 0.0f;
  for (const std::vector<Vec2>& piece : pieces.Value()) {
    EXPECT_TRUE(IsConvex(piece));
    sum += SignedArea(piece);
    for (size_t i = 0; i < piece.size(); ++i) {
      for (size_t j = i + 1; j < piece.size(); ++j) EXPECT_GE(Distance(piece[i], piece[j]), PIECE_MIN_VERTEX_DISTANCE);
    }
  }
  // Welding gives up at most a sliver along the waist.
  EXPECT_NEAR(sum, SignedArea(hourglass), 0.005f);
}

TEST(ConvexDecomposition, RefusesPolygonsThatAreNotSimple) {
  for (const test::NamedPolygon& polygon : test::SelfIntersectingPolygons()) {
    EXPECT_FALSE(DecomposeConvex(polygon.points).Ok()) << polygon.name;
  }
  // Thinner than the slop everywhere: nothing Box2D could use.
  EXPECT_FALSE(DecomposeConvex(std::vector<Vec2>{{0, 0}, {0.003f, 0}, {0.003f, 0.003f}}).Ok());
}

TEST(ConvexDecomposition, SplitConvexPolygonFansAroundTheFirstCorner) {
  const std::vector<Vec2> circle = test::RegularPolygon(20, 1.0f);
  const ConvexPieces pieces = SplitConvexPolygon(circle, 8);
  ASSERT_EQ(pieces.size(), 3u);  // 6 + 6 + 6 fan triangles cover the 18
  float sum = 0.0f;
  for (const std::vector<Vec2>& piece : pieces) {
    EXPECT_LE(piece.size(), 8u);
    EXPECT_EQ(piece.front(), circle.front());
    EXPECT_TRUE(IsConvex(piece));
    sum += SignedArea(piece);
  }
  EXPECT_NEAR(sum, SignedArea(circle), 1e-5f);
  // The limit is inclusive: exactly 8 corners stay in one piece.
  EXPECT_EQ(SplitConvexPolygon(test::RegularPolygon(8, 1.0f), 8).size(), 1u);
}

}  // namespace
}  // namespace inkleap
