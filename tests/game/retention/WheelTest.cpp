/*
 * Tests the prize wheel from its motion up to the payout. WheelMotion advances in fixed steps, so
 * the landing angle does not depend on the frame length, and SegmentUnderPointer turns that angle
 * and the pointer's deflection into a prize index. The prize list is read from JSON and must fit
 * the wheel. DailySpin joins the two, pays the prize and keeps account of the free spin.
 */
#include <gtest/gtest.h>

#include "game/retention/RetentionTestScene.h"
#include "retention/DailySpin.h"
#include "retention/WheelMotion.h"
#include "retention/WheelPrizes.h"

namespace inkleap {
namespace {

TEST(WheelMotion, LandsOnTheSameAngleWhateverTheFrameRate) {
  const double frames[] = {1.0 / 30, 1.0 / 60, 1.0 / 144, 1.0 / 47};
  float landed[4] = {};
  int64_t steps[4] = {};
  for (int i = 0; i < 4; ++i) {
    WheelMotion motion;
    motion.Start(22.5f, 2.3f, 0.97f);
    // The frame limit ends the test if the wheel never comes to rest.
    for (int frame = 0; frame < 100000 && motion.Spinning(); ++frame) motion.Advance(frames[i]);
    landed[i] = motion.Angle();
    steps[i] = motion.Steps();
  }
  for (int i = 1; i < 4; ++i) {
    EXPECT_FLOAT_EQ(landed[i], landed[0]) << "frame " << frames[i];
    EXPECT_EQ(steps[i], steps[0]);
  }
  // Spin-up, 2.3 s at full speed and the slow-down: thousands of degrees, about seven seconds.
  EXPECT_GT(landed[0], 22.5f + 4000.0f);
  // Steps times step length is the simulated duration, which must lie between 5.5 and 8.5 s.
  EXPECT_NEAR(static_cast<double>(steps[0]) * WheelMotion::STEP_SECONDS, 7.0, 1.5);
}

TEST(WheelMotion, ShowsTheAngleBetweenItsSteps) {
  WheelMotion motion;
  motion.Start(0.0f, 1.0f, 1.0f);
  // The spin-up must be over and the slow-down not yet begun, for the next check relies on
  // constant speed.
  for (int i = 0; i < 60; ++i) motion.Advance(WheelMotion::STEP_SECONDS);  // at full speed by now
  const float before = motion.Angle();
  motion.Advance(WheelMotion::STEP_SECONDS * 0.5);
  // TOP_SPEED is in degrees per step, so half a step turns the wheel by half of it.
  EXPECT_NEAR(motion.Angle() - before, WheelMotion::TOP_SPEED * 0.5f, 0.01f);
}

TEST(WheelMotion, PaysTheSegmentUnderThePointersTip) {
  const float lever = 0.3f;
  // Eight segments are 45 degrees each. 3340 degrees leave 100 after nine turns, in segment 2, and
  // -80 becomes 280, in segment 6. At 45.5 the angle alone would give segment 1, but the deflected
  // pointer is still over 0; at 0.5 the same effect wraps round to 7.
  const struct {
    float angle;
    float pointer;
    int segment;
    const char* why;
  } cases[] = {
      {22.5f, 0.0f, 0, "at rest, the middle of segment 0"},
      {44.9f, 0.0f, 0, "at rest, just before the next peg"},
      {45.5f, WheelMotion::PointerAt(45.5f), 0, "a peg just passed: it holds the tip over segment 0"},
      {53.5f, WheelMotion::PointerAt(53.5f), 1, "the tip is clear of the peg, over segment 1"},
      {360.0f * 9 + 100.0f, 0.0f, 2, "many turns: the angle is normalised first"},
      {-80.0f, 0.0f, 6, "a negative angle"},
      {0.5f, WheelMotion::PointerAt(0.5f), 7, "held back on segment 0: the last segment"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WheelMotion::SegmentUnderPointer(c.angle, c.pointer, 8, lever), c.segment) << c.why;
  }
}

TEST(WheelPrizes, TheShippedWheelLoadsAndBadFilesAreNamed) {
  Result<std::vector<Prize>> shipped = LoadWheelPrizes(DefaultWheelFile());
  ASSERT_TRUE(shipped) << shipped.ErrorMessage();
  EXPECT_EQ(shipped->size(), static_cast<size_t>(WHEEL_SEGMENTS));

  const std::string seven = R"({"type":"Coin","amount":5,"color":"#FFFFFF"},)";
  // Puts seven good prizes before the one under test. Messages count from zero, so a fault in the
  // eighth entry is reported as prize 7.
  auto wheel = [&](const std::string& last) {
    std::string list;
    for (int i = 0; i < 7; ++i) list += seven;
    return "{\"prizes\":[" + list + last + "]}";
  };
  // The second case passes two objects as the last one, which makes nine prizes. In the others the
  // count is right, so the fault found must be the entry's own: Spin is not a prize for the wheel,
  // an amount must be above zero and a colour needs its hex form.
  const struct {
    std::string text;
    const char* fault;
  } cases[] = {
      {"[]", "\"prizes\""},
      {wheel(R"({"type":"Coin","amount":5,"color":"#FFFFFF"},{"type":"Coin","amount":5,"color":"#FFFFFF"})"), "8 prizes"},
      {wheel(R"({"type":"Spin","amount":1,"color":"#FFFFFF"})"), "prize 7: \"type\""},
      {wheel(R"({"type":"Coin","amount":0,"color":"#FFFFFF"})"), "prize 7: \"amount\""},
      {wheel(R"({"type":"Coin","amount":5,"color":"red"})"), "prize 7: \"color\""},
  };
  for (const auto& c : cases) {
    Result<std::vector<Prize>> parsed = ParseWheelPrizes(c.text);
    ASSERT_FALSE(parsed) << c.text;
    EXPECT_NE(parsed.ErrorMessage().find(c.fault), std::string::npos) << parsed.ErrorMessage();
  }
}

// The whole wheel in a scene: the same prize at 30, 60 and 144 frames per second.
TEST(DailySpinTest, PaysTheSamePrizeAtEveryFrameRate) {
  const double frames[] = {1.0 / 30, 1.0 / 60, 1.0 / 144};
  int prize[3] = {};
  int gained[3] = {};
  for (int i = 0; i < 3; ++i) {
    // The same seed gives each run the same random draws, so the frame length is the one
    // difference between them.
    test::RetentionScene world(11);
    DailySpin& spin = CreateDailySpin(*world.canvas, LoadWheelPrizes(DefaultWheelFile()).Value());
    spin.Active();
    world.Frame(frames[i]);
    // The prize may be coins, hints or skips, so the three stocks are added up to catch whichever
    // grows.
    const int before = PrefInfo::GetCoin() + PrefInfo::GetTotalHint() + PrefInfo::GetTotalSkip();
    spin.Spin();
    world.RunUntil([&] { return !spin.isSpinning; }, frames[i], 20.0);
    ASSERT_FALSE(spin.isSpinning);
    prize[i] = spin.LastPrizeIndex();
    gained[i] = PrefInfo::GetCoin() + PrefInfo::GetTotalHint() + PrefInfo::GetTotalSkip() - before;
    // The free spin is used: the menu's countdown starts and the button waits for it.
    EXPECT_EQ(PrefInfo::GetIsLastSpin(), 0);
    EXPECT_FALSE(spin.canSpin);
  }
  EXPECT_EQ(prize[1], prize[0]);
  EXPECT_EQ(prize[2], prize[0]);
  EXPECT_EQ(gained[1], gained[0]);
  EXPECT_EQ(gained[2], gained[0]);
  EXPECT_GT(gained[0], 0);
}

TEST(DailySpinTest, AGameClosedMidSpinStillGetsThePrize) {
  int closed = 0, waited = 0;
  for (bool close : {true, false}) {
    test::RetentionScene world(11);
    DailySpin& spin = CreateDailySpin(*world.canvas, LoadWheelPrizes(DefaultWheelFile()).Value());
    spin.Active();
    world.Frame();
    spin.Spin();
    // 1.5 s in, the wheel is still turning, as a spin takes about seven.
    for (int i = 0; i < 90; ++i) world.Frame();
    if (close) {
      // Destroys the wheel mid-spin. The prize must then be settled without further frames and be
      // the one that the same seed pays when the spin runs to its end.
      world.scene->Clear();
    } else {
      world.RunUntil([&] { return !spin.isSpinning; }, 1.0 / 60, 20.0);
    }
    (close ? closed : waited) = PrefInfo::GetCoin() + PrefInfo::GetTotalHint() + PrefInfo::GetTotalSkip();
    EXPECT_EQ(PrefInfo::GetIsLastSpin(), 0);
  }
  EXPECT_EQ(closed, waited);
}

TEST(DailySpinTest, AVideoSpinKeepsTheFreeSpinThatWaits) {
  test::RetentionScene world;
  DailySpin& spin = CreateDailySpin(*world.canvas, LoadWheelPrizes(DefaultWheelFile()).Value());
  spin.Active();
  world.Frame();
  // Starts a spin without touching the free one, which is why the stored flag is still 1 at the
  // end and the button stays ready.
  spin.OnGetMoreSpin();
  EXPECT_TRUE(spin.isSpinning);
  // If this tap were taken, it would use up the free spin.
  spin.Spin();  // a tap during the spin does nothing
  world.RunUntil([&] { return !spin.isSpinning; }, 1.0 / 60, 20.0);
  EXPECT_EQ(PrefInfo::GetIsLastSpin(), 1);
  EXPECT_TRUE(spin.canSpin);
  EXPECT_FALSE(spin.isUseAds);
}

}  // namespace
}  // namespace inkleap
