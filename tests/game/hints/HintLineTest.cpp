// A solution line draws itself point by point, again and again, with its badge and, on a tutorial
// line, the hand at the tip.

#include <gtest/gtest.h>

#include "hints/Hint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/TextMesh.h"
#include "play/format/LevelObjects.h"

namespace inkleap {
namespace {

// Lines of more than 30 points share three seconds among their points: 40 points give 3 / 40 =
// 0.075. From 11 to 30 points the step is 0.1, and at 10 or fewer it is 0.2. The pairs at 30 and
// 31 and at 10 and 11 hold both borders in place.
TEST(HintLine, StepTimeFollowsTheLinesLength) {
  for (const auto& [points, step] : {std::pair{40, 0.075f}, std::pair{31, 3.0f / 31}, std::pair{30, 0.1f},
                                    std::pair{20, 0.1f}, std::pair{11, 0.1f}, std::pair{10, 0.2f}, std::pair{2, 0.2f}}) {
    EXPECT_FLOAT_EQ(Hint::StepTime(points), step) << points << " points";
  }
}

// Builds one line of points 0.1 apart at height 1 and runs a first frame, so the tests start with
// a line that is already set up.
struct LineScene {
  explicit LineScene(int points, bool tutorial) {
    HintLineDef def;
    def.isTutorial = tutorial;
    for (int i = 0; i < points; ++i) def.points.push_back({0.1f * i, 1.0f});
    holder = &scene.CreateObject("Hint");
    // Takes the first place under the holder, so the line under test is child 1 and its number can
    // be told apart from a default.
    scene.CreateObject("Other line", holder);
    line = &Hint::Create(*holder, def);
    scene.Tick(1.0 / 60.0);
  }
  Scene scene{1};
  GameObject* holder = nullptr;
  Hint* line = nullptr;
};

TEST(HintLine, GrowsOnePointAtATimeAndStartsAgain) {
  LineScene s(10, false);  // a point every 0.2 / 4 s: every third frame
  Hint& hint = *s.line;
  ASSERT_TRUE(hint.IsShown());
  const LineRenderer& renderer = *hint.lineRenderer;
  int previous = hint.count;
  int wraps = 0;
  // Ten points at one every third frame take about 30 frames, so 80 frames leave room for at least
  // one restart.
  for (int frame = 0; frame < 80; ++frame) {
    s.scene.Tick(1.0 / 60.0);
    if (hint.count >= previous) {
      EXPECT_LE(hint.count - previous, 1) << "never more than one point a frame";
    } else {
      // The count may only fall from the full length, and only to zero. A line that restarts early
      // or from the middle fails here.
      EXPECT_EQ(previous, 10);
      EXPECT_EQ(hint.count, 0);
      ++wraps;
    }
    EXPECT_EQ(renderer.PositionCount(), hint.count);
    previous = hint.count;
  }
  EXPECT_GE(wraps, 1) << "after its full length the line starts from nothing";

  hint.Hide();
  const int stopped = hint.count;
  for (int frame = 0; frame < 10; ++frame) s.scene.Tick(1.0 / 60.0);
  EXPECT_EQ(hint.count, stopped) << "a hidden line stops where it was";
  EXPECT_FALSE(hint.IsShown());
}

// The badge shows the line's place under its holder counted from one: child index 1 reads as "2".
TEST(HintLine, TheBadgeNumbersTheChildAndSitsBesideTheStart) {
  LineScene s(12, false);
  const Hint& hint = *s.line;
  EXPECT_EQ(hint.index, 1);
  const GameObject& badge = *s.line->GetGameObject().Child(0);
  EXPECT_EQ(badge.GetComponentInChildren<TextMesh>(true)->text, "2");
  EXPECT_FALSE(hint.hand) << "no hand on a plain line";
}

// The number reads as the start of its own line: just before the first point, against the way
// the line sets off, whichever way that is.
TEST(HintLine, TheBadgeSitsJustBeforeTheLinesStart) {
  struct Case {
    const char* name;
    std::vector<Vec2> points;
    Vec2 badge;
  };
  const float g = Hint::BADGE_GAP;
  // The badge lies one gap from the first point, opposite to the way the line sets off. In the
  // second case the first step of 0.01 to the right is too short to count, so the line goes down
  // and the badge sits above. A single point has no direction and is treated as going right.
  const Case cases[] = {
      {"to the right", {{0, 1}, {0.1f, 1}, {0.2f, 1}, {0.4f, 1}}, {-g, 1}},
      {"downwards, after a tiny wobble", {{1, 2}, {1.01f, 2}, {1, 1.8f}, {1, 1.5f}}, {1, 2 + g}},
      {"to the left", {{2, 0}, {1.5f, 0}, {1, 0}}, {2 + g, 0}},
      {"a dot", {{0.5f, 0.5f}}, {0.5f - g, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    HintLineDef def;
    def.number = 1;
    def.points = c.points;
    Hint& hint = Hint::Create(scene.CreateObject("Hint"), def);
    scene.Tick(1.0 / 60.0);
    const Vec2 at = hint.GetGameObject().Child(0)->GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, c.badge.x, 1e-3f);
    EXPECT_NEAR(at.y, c.badge.y, 1e-3f);
  }
}

// The halo is a second line drawn along the same points. It has to be wider to show around the
// dots, lower in sorting order so as not to cover them, and switched off together with them.
TEST(HintLine, TheDotsHaveAWhiteHaloThatFollowsThem) {
  LineScene s(12, false);
  Hint& hint = *s.line;
  hint.Show();
  for (int frame = 0; frame < 30; ++frame) s.scene.Tick(1.0 / 60.0);
  ASSERT_TRUE(hint.haloRenderer);
  ASSERT_GT(hint.lineRenderer->PositionCount(), 0);
  EXPECT_EQ(hint.haloRenderer->PositionCount(), hint.lineRenderer->PositionCount());
  EXPECT_GT(hint.haloRenderer->startWidth, hint.lineRenderer->startWidth);
  EXPECT_LT(hint.haloRenderer->sortingOrder, hint.lineRenderer->sortingOrder) << "under the dots";
  hint.Hide();
  EXPECT_FALSE(hint.haloRenderer->IsEnabled());
}

TEST(HintLine, TheHandRidesTheTipOfATutorialLine) {
  LineScene s(12, true);
  Hint& hint = *s.line;
  ASSERT_TRUE(hint.hand);
  EXPECT_TRUE(hint.hand->ActiveInHierarchy());
  for (int frame = 0; frame < 30; ++frame) {
    s.scene.Tick(1.0 / 60.0);
    // The tip is the last point drawn, at count - 1. The hand is not checked just after a restart,
    // when fewer than two points are out.
    if (hint.count >= 2) {
      EXPECT_EQ(hint.hand->GetTransform().LocalPosition(), hint.points[static_cast<size_t>(hint.count - 1)]);
    }
  }
}

}  // namespace
}  // namespace inkleap
