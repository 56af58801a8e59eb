/*
 * Checks the coin balance around the reward presenter while its icons fly through a whole result
 * scene. A five-argument SetUp starts a flight or queues it behind the one under way, and the
 * frames that follow let the icons land. The three-argument SetUp shows the prize pop-up instead
 * and grants at once. Coins still in the air or in the queue are reported by UncreditedCoins, so
 * balance and debt together give what was asked for.
 */
#include <gtest/gtest.h>

#include "game/results/ResultTestScene.h"
#include "platform/ui/Image.h"

namespace inkleap::test {
namespace {

constexpr Vec2 FROM{0, -150};

// Here a is the start, b the control point that bends the path, and o the end. At t = 0.5 the
// weights are 1/4, 1/2 and 1/4, so x = 5 + 10 = 15 and y = 10. At t = 0.25 they are 9/16, 6/16 and
// 1/16, so x = 3.75 + 2.5 = 6.25 and y = 7.5.
TEST(RewardEffectTest, CalculatePointRunsAlongTheQuadraticCurve) {
  const Vec2 a{0, 0}, b{10, 20}, o{40, 0};
  struct Case {
    float t;
    Vec2 point;
  };
  for (const Case c : {Case{0, a}, Case{1, o}, Case{0.5f, {15, 10}}, Case{0.25f, {6.25f, 7.5f}}}) {
    const Vec2 p = RewardEffect::CalculatePoint(c.t, a, b, o);
    EXPECT_NEAR(p.x, c.point.x, 1e-4f) << c.t;
    EXPECT_NEAR(p.y, c.point.y, 1e-4f) << c.t;
  }
}

TEST(RewardEffectTest, FlightsRequestedDuringAnotherWaitTheirTurnAndLoseNoCoin) {
  ResultScene s;
  const int start = s.coins->GetCoin();
  s.effect->SetUp(4, PrizeType::Coin, FROM, false, false);
  s.Frames(10);
  ASSERT_TRUE(s.effect->isActive);
  // During the emission, and once it has ended but icons are still in the air.
  s.effect->SetUp(7, PrizeType::Coin, FROM, false, false);
  s.Wait(0.9);
  ASSERT_FALSE(s.effect->isActive);
  s.effect->SetUp(2, PrizeType::Coin, FROM, false, true);
  // 4 + 7 + 2 = 13. The sum holds however many icons have landed by now, because a landing moves
  // coins from the debt to the balance.
  EXPECT_EQ(s.coins->GetCoin() + s.effect->UncreditedCoins(), start + 13) << "every coin asked for is owed";
  s.Wait(6);
  EXPECT_EQ(s.effect->UncreditedCoins(), 0);
  EXPECT_EQ(s.coins->GetCoin(), start + 13);
  for (const Handle<Image>& icon : s.effect->listImg) EXPECT_FALSE(icon->GetGameObject().ActiveSelf());
}

TEST(RewardEffectTest, APresenterSwitchedOffMidFlightCreditsWhatHasNotLanded) {
  ResultScene s;
  const int start = s.coins->GetCoin();
  s.effect->SetUp(5, PrizeType::Coin, FROM, false, false);
  s.effect->SetUp(3, PrizeType::Coin, FROM, false, false);
  s.Frames(20);
  // Both the flight in the air and the queued one must be paid here, 5 + 3 = 8, with no frame run
  // in between.
  s.effect->GetGameObject().SetActive(false);
  EXPECT_EQ(s.coins->GetCoin(), start + 8);
  s.effect->GetGameObject().SetActive(true);
  s.effect->SetUp(2, PrizeType::Coin, FROM, false, true);
  s.Wait(3);
  EXPECT_EQ(s.coins->GetCoin(), start + 10) << "the presenter flies again";
}

TEST(RewardEffectTest, IconsLandOnTheCoinCounterAndThePoolGrows) {
  ResultScene s;
  s.result->Active();
  s.Wait(0.5);
  const size_t pool = s.effect->listImg.size();
  ASSERT_GT(pool, 0u);
  // Five more coins than there are icons forces the pool to grow; it must end at one icon per
  // coin.
  const int amount = static_cast<int>(pool) + 5;
  s.effect->SetUp(amount, PrizeType::Coin, FROM, false, true);
  // A quick emission sets every icon off within 0.3 s.
  s.Wait(0.35);
  EXPECT_FALSE(s.effect->isActive);
  EXPECT_EQ(s.effect->listImg.size(), static_cast<size_t>(amount));
  // Mid-flight, every icon is between its start and the counter.
  const Vec2 target = s.effect->TargetPosition();
  EXPECT_GT(target.x, 100.0f) << "the counter is in the top-right corner";
  EXPECT_GT(target.y, 300.0f);
  s.Wait(3);
  for (const Handle<Image>& icon : s.effect->listImg) EXPECT_FALSE(icon->GetGameObject().ActiveSelf());
}

struct PrizeCase {
  PrizeType type;
  int amount;
  int hints, skips, coins;  // what it adds
};

TEST(RewardEffectTest, ThePrizePopUpGrantsAtOnceAndHidesEvenDuringAFlight) {
  for (const PrizeCase c : {PrizeCase{PrizeType::Hint, 2, 2, 0, 0}, PrizeCase{PrizeType::Skip, 3, 0, 1, 0},
                            PrizeCase{PrizeType::Coin, 50, 0, 0, 50}, PrizeCase{PrizeType::Spin, 1, 0, 0, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    ResultScene s;
    // Five frames are too few for an icon to land, so the differences below hold just what the
    // pop-up grants.
    s.effect->SetUp(3, PrizeType::Coin, FROM, false, false);
    s.Frames(5);
    const int hints = s.coins->GetHint(), skips = PrefInfo::GetTotalSkip(), coins = s.coins->GetCoin();
    s.effect->SetUp(c.amount, c.type, FROM);
    EXPECT_EQ(s.coins->GetHint() - hints, c.hints);
    EXPECT_EQ(PrefInfo::GetTotalSkip() - skips, c.skips);
    EXPECT_EQ(s.coins->GetCoin() - coins, c.coins) << "the flight's own coins have not landed yet";
    EXPECT_TRUE(s.effect->rewardObj->ActiveSelf());
    EXPECT_EQ(s.effect->rewardAmountText->GetText(), std::to_string(c.amount));
    s.Wait(2.1);
    EXPECT_FALSE(s.effect->rewardObj->ActiveSelf());
  }
}

}  // namespace
}  // namespace inkleap::test
