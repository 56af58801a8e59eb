/*
 * Checks movement along a path at three levels: the bare PathTween, a MoveablePlatform that uses
 * one path per lap, and a Ghost that is carried by its own MoveablePlatform. The tween is sampled
 * directly by time, while the platform and ghost run in an ObjectScene stepped frame by frame.
 * Platform motion begins only after a short wait, so the tests let that pass before they measure
 * anything.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/objects/ObjectScene.h"
#include "objects/Block.h"
#include "objects/Ghost.h"
#include "objects/mechanisms/MoveablePlatform.h"
#include "platform/geometry/PathTween.h"
#include "play/format/LevelObjects.h"

namespace inkleap {
namespace {

using test::ObjectScene;

TEST(PathTween, LapsThroughEveryPointAndBack) {
  // The way back from {0, 2} to the start counts, so the length is four sides of 2. The 4 is the
  // seconds for one lap, which makes the speed 2 per second.
  const std::vector<Vec2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  PathTween tween(square, PathType::Linear, 4.0f, PathTweenDef{.loops = 2});
  EXPECT_NEAR(tween.Length(), 8.0f, 1e-4f);
  // One second per side; the heading looks along the side it is on.
  const struct {
    float seconds;
    Vec2 point;
    float heading;
  } marks[] = {{0.5f, {1, 0}, 0}, {1.5f, {2, 1}, 90}, {3.5f, {0, 1}, -90}, {4.5f, {1, 0}, 0}};
  for (const auto& mark : marks) {
    // Goto takes an absolute time, not a step. The mark at 4.5 lies in the second lap and must
    // match the one at 0.5.
    tween.Goto(mark.seconds);
    EXPECT_NEAR(tween.Position().x, mark.point.x, 1e-4f) << mark.seconds;
    EXPECT_NEAR(tween.Position().y, mark.point.y, 1e-4f) << mark.seconds;
    EXPECT_NEAR(tween.Rotation(), mark.heading, 0.1f) << mark.seconds;
  }
  // From 4.5 seconds this runs far past the end of the second lap at 8, and the tween must stop on
  // its starting point.
  tween.Advance(10.0f);
  EXPECT_TRUE(tween.Done());
  EXPECT_EQ(tween.Position(), (Vec2{0, 0}));
}

// Times at which the platform reaches the far end of its path, over `seconds`.
std::vector<double> FarArrivals(ObjectScene& level, const MoveablePlatform& platform, float farX, double seconds) {
  // Only the frame that enters the last 0.05 before farX is recorded, so a platform that lingers
  // there counts once per visit. Times are measured from the call, and a platform already there at
  // the start is recorded on the first frame.
  std::vector<double> arrivals;
  bool far = false;
  for (int frame = 0; frame < static_cast<int>(seconds / ObjectScene::FRAME); ++frame) {
    level.Frames(1);
    const bool nowFar = platform.GetTransform().Position().x > farX - 0.05f;
    if (nowFar && !far) arrivals.push_back(frame * ObjectScene::FRAME);
    far = nowFar;
  }
  return arrivals;
}

// The lap time is the length of the path without its way back, divided by the speed, yet the lap
// includes the return. With one corner at {3, 0} that is 3 / 3 = 1 second for 6 units of travel;
// with the second corner it is (3 + 1) / 2 = 2 seconds.
TEST(MoveablePlatform, ALapTakesThePathLengthOverTheSpeed) {
  const struct {
    const char* name;
    PathType type;
    std::vector<Vec2> corners;
    float speed;
    float lapSeconds;
  } cases[] = {
      {"one straight segment 3 long at 3 per second, return included", PathType::Linear, {{3, 0}}, 3.0f, 1.0f},
      {"the same on a smooth path", PathType::CatmullRom, {{3, 0}}, 3.0f, 1.0f},
      {"a corner more at 2 per second", PathType::Linear, {{3, 0}, {3, 1}}, 2.0f, 2.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ObjectScene level;
    MoveablePlatform& platform = MoveablePlatform::Create(
        *level.content, MoveablePlatformDef{.position = {0, 0},
                                            .path = MovePathDef{.points = c.corners, .speed = c.speed, .pathType = c.type}});
    // It waits half a second, then starts.
    level.Wait(0.45);
    EXPECT_FALSE(platform.init);
    EXPECT_NEAR(platform.GetTransform().Position().x, 0.0f, 1e-4f);
    // The third arrival is due before three laps have passed, so 3.2 laps leave room for the rest
    // of the starting wait.
    const std::vector<double> arrivals = FarArrivals(level, platform, 3.0f, 3.2 * c.lapSeconds);
    EXPECT_TRUE(platform.init);
    EXPECT_FLOAT_EQ(platform.time, c.lapSeconds);
    ASSERT_GE(arrivals.size(), 3u);
    // Differences between arrivals cancel the starting wait; the tolerance covers arrivals being
    // seen only at whole frames.
    EXPECT_NEAR(arrivals[1] - arrivals[0], c.lapSeconds, 0.04);
    EXPECT_NEAR(arrivals[2] - arrivals[1], c.lapSeconds, 0.04);
  }
}

TEST(MoveablePlatform, WithoutWayPointsItStaysAndStopEndsTheMotion) {
  ObjectScene level;
  MoveablePlatform& still = MoveablePlatform::Create(*level.content, MoveablePlatformDef{.position = {-2, 0}});
  MoveablePlatform& moving = MoveablePlatform::Create(
      *level.content, MoveablePlatformDef{.position = {0, 2}, .path = MovePathDef{.points = {{2, 2}}, .speed = 1}});
  level.Wait(1.0);
  // Without way points init stays false even after the half-second wait, so here it tells a
  // platform that never started from one that did.
  EXPECT_FALSE(still.init);
  EXPECT_NEAR(still.GetTransform().Position().x, -2.0f, 1e-4f);
  moving.Stop();
  // Stop empties the tween at once, while the position may still settle by up to 0.05.
  EXPECT_FALSE(moving.t.has_value());
  const Vec2 stopped = moving.GetTransform().Position();
  level.Wait(0.5);
  EXPECT_NEAR(Distance(moving.GetTransform().Position(), stopped), 0.0f, 0.05f);
}

TEST(Ghost, FloatsAlongItsPathUntilItPops) {
  ObjectScene level;
  GameObject& holder = level.scene.CreateObject("StarHolder", level.content);
  Ghost& ghost = Ghost::Create(
      holder, GhostDef{.position = {-1, 0}, .path = MovePathDef{.points = {{1, 0}}, .speed = 2, .pathType = PathType::Linear}});
  // Only the ghost sits in the stars holder: its way points and guide are beside it.
  EXPECT_EQ(holder.ChildCount(), 1u);
  level.Wait(1.0);
  // A loose bound: it only proves that the ghost has left its start at -1.
  EXPECT_GT(ghost.GetTransform().Position().x, -0.5f);
  EXPECT_EQ(holder.ChildCount(), 1u);
  ghost.Pop();
  // Read after Pop, so any later drift is measured from where the popped ghost was left.
  const float x = ghost.GetTransform().Position().x;
  level.Wait(0.5);
  EXPECT_FALSE(ghost.GetGameObject().GetComponent<MoveablePlatform>()->IsEnabled());
  EXPECT_NEAR(ghost.GetTransform().Position().x, x, 1e-4f);
}

// A block that has come to rest, and fallen asleep, in a ghost's way is still met by the ghost.
TEST(Ghost, MeetsABlockRestingInItsWay) {
  ObjectScene level;
  GameObject& holder = level.scene.CreateObject("StarHolder", level.content);
  GameObject& block = level.Probe("Block", {1.5f, 0});
  block.AddComponent<Block>().type = BlockType::Blue;
  // The path is 4 long at speed 1, so out and back take 4 seconds, at about 2 units per second.
  // After the one-second wait below, the ghost is still short of the block at 1.5.
  Ghost& ghost = Ghost::Create(holder, GhostDef{.type = BlockType::Blue, .position = {-1, 0},
                                                .path = MovePathDef{.points = {{3, 0}}, .speed = 1, .pathType = PathType::Linear}});
  level.Wait(1.0);
  // Without a sleeping body the test would not cover the case it is for, so it ends here if the
  // block is still awake.
  ASSERT_FALSE(block.GetComponent<Rigidbody2D>()->IsAwake());
  EXPECT_TRUE(level.WaitUntil([&] { return ghost.isActivated; }, 3.0));
}

}  // namespace
}  // namespace inkleap
