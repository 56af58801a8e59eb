/*
 * Checks that the generator repeats itself for equal seeds, stays within its ranges and reaches
 * every value.
 */
#include <gtest/gtest.h>

#include "platform/core/Random.h"

namespace inkleap {
namespace {

TEST(Random, SameSeedSameSequenceAndRangesHold) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const int x = a.Range(0, 6);
    EXPECT_EQ(x, b.Range(0, 6));
    differs |= x != c.Range(0, 6);
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 6);
    const float f = a.Range(-2.5f, 2.5f);
    // The second generator makes the same draws, unused, to stay in step with the first.
    b.Range(-2.5f, 2.5f);
    EXPECT_GE(f, -2.5f);
    EXPECT_LE(f, 2.5f);
    const float v = a.Value();
    b.Value();
    EXPECT_GE(v, 0.0f);
    EXPECT_LT(v, 1.0f);
  }
  EXPECT_TRUE(differs);
  EXPECT_EQ(a.Range(5, 5), 5) << "an empty range yields its start";
}

TEST(Random, EveryValueOfASmallRangeComesUp) {
  Random r(7);
  int seen[6] = {};
  for (int i = 0; i < 600; ++i) ++seen[r.Range(0, 6)];
  // 600 draws over six values average 100 each, so 60 leaves room for chance.
  for (int count : seen) EXPECT_GT(count, 60);
}

}  // namespace
}  // namespace inkleap
