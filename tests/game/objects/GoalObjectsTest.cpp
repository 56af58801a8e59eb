/*
 * Runs stars, ghosts, star boxes, zones, collectors and coins in small simulated levels and checks
 * who may trigger them, when, and what the level map hears of it. A test places objects, lets time
 * pass with Wait or Frames, then reads the objects' flags and the map's records: checks, starBoxes
 * and drops. Bodies hang still for their first 0.3 s, so most waits begin by getting past that,
 * and later waits are measured from a known contact. Many checks come in pairs just before and
 * just after a delay runs out, so changing a delay in the objects means changing the waits here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <string>

#include "drawing/BlockDrawing.h"
#include "game/objects/ObjectScene.h"
#include "objects/Coin.h"
#include "objects/Collector.h"
#include "objects/DeadZone.h"
#include "platform/graphics/SpriteRenderer.h"
#include "theme/ClassLook.h"
#include "objects/DeliverZone.h"
#include "objects/Ghost.h"
#include "objects/Star.h"
#include "objects/StarBox.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/graphics/SpriteRenderer.h"
#include "play/format/LevelObjects.h"

namespace inkleap {
namespace {

using test::ObjectScene;

// What touches a star in one case of the collection table.
enum class Toucher { Stroke, Block, StarBox, BareBlockTag, Untagged };

// toucherType has no effect for BareBlockTag and Untagged, whose bodies carry no component with a
// type.
struct StarCase {
  const char* name;
  BlockType star;
  Toucher toucher;
  BlockType toucherType;
  bool collected;
};

TEST(Star, CollectionTable) {
  const StarCase cases[] = {
      {"a None stroke takes a None star", BlockType::None, Toucher::Stroke, BlockType::None, true},
      {"a coloured stroke leaves a None star", BlockType::None, Toucher::Stroke, BlockType::Blue, false},
      {"a None stroke leaves a coloured star", BlockType::Blue, Toucher::Stroke, BlockType::None, false},
      {"a stroke of its colour takes a coloured star", BlockType::Blue, Toucher::Stroke, BlockType::Blue, true},
      {"a block of another colour leaves it", BlockType::Blue, Toucher::Block, BlockType::Green, false},
      {"a block of its colour takes it", BlockType::Blue, Toucher::Block, BlockType::Blue, true},
      {"any star box takes it", BlockType::Blue, Toucher::StarBox, BlockType::Red, true},
      {"a Block-tagged body with neither component leaves it", BlockType::Blue, Toucher::BareBlockTag,
       BlockType::Blue, false},
      {"an untagged body leaves it", BlockType::None, Toucher::Untagged, BlockType::None, false},
  };
  for (const StarCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new level for each case starts the map's count of checks at zero and leaves no bodies
    // behind from the case before.
    ObjectScene level;
    Star& star = Star::Create(*level.content, StarDef{.type = c.star, .position = {0, 0}});
    // Far enough off that the toucher does not meet the star while it waits to wake.
    const Vec2 away{3, 0};
    switch (c.toucher) {
      case Toucher::Stroke:
        level.Probe("Block", away).AddComponent<BlockDrawing>().type = c.toucherType;
        break;
      case Toucher::Block:
        level.Probe("Block", away).AddComponent<Block>().type = c.toucherType;
        break;
      case Toucher::StarBox:
        StarBox::Create(*level.content, StarBoxDef{.type = c.toucherType, .position = away});
        break;
      case Toucher::BareBlockTag: level.Probe("Block", away); break;
      case Toucher::Untagged: level.Probe("Untagged", away); break;
    }
    // Every body of the level hangs still for its first 0.3 s; then the toucher moves onto the star.
    level.Wait(0.4);
    // Relies on the toucher being the last object added to the content. Anything created after the
    // switch would be moved in its place.
    GameObject& toucher = *level.content->Children().back();
    toucher.GetComponent<Rigidbody2D>()->SetPosition({0, 0});
    level.Wait(0.1);
    EXPECT_EQ(star.isActivated, c.collected);
    EXPECT_EQ(level.map->checks, c.collected ? 1 : 0);
    // Leaving and touching again never counts twice.
    toucher.GetComponent<Rigidbody2D>()->SetPosition(away);
    level.Wait(0.1);
    toucher.GetComponent<Rigidbody2D>()->SetPosition({0, 0});
    level.Wait(0.1);
    EXPECT_EQ(level.map->checks, c.collected ? 1 : 0);
  }
}

TEST(Star, CleanShowsItIdleAgain) {
  ObjectScene level;
  Star& star = Star::Create(*level.content, StarDef{.type = BlockType::None, .position = {0, 0}});
  // The StarBox tag alone is enough here: this probe has no StarBox component, yet the star is
  // collected.
  level.Probe("StarBox", {0, 0});
  level.Wait(1.0);
  ASSERT_TRUE(star.isActivated);
  star.Clean();
  EXPECT_FALSE(star.isActivated);
  EXPECT_TRUE(star.GetGameObject().ActiveSelf());
  // Collecting may have faded or scaled the picture by now, so Clean has to restore alpha and
  // scale as well as the flag.
  EXPECT_EQ(star.sr->color.a, 1.0f);
  EXPECT_EQ(star.sr->GetTransform().LocalScale(), (Vec2{1, 1}));
}

TEST(Ghost, OnlyABlockOfItsColourCollectsIt) {
  ObjectScene level;
  const GhostDef def{.type = BlockType::Green, .position = {0, 1}, .path = std::nullopt};
  Ghost& ghost = Ghost::Create(*level.content, def);
  level.Probe("Block", {0, 1});  // tagged, but no block component
  // This block overlaps the ghost for the full second, so its colour is the one thing that keeps
  // it from collecting.
  level.Probe("Block", {0, 1}).AddComponent<Block>().type = BlockType::Blue;
  level.Wait(1.0);
  EXPECT_FALSE(ghost.isActivated);
  EXPECT_EQ(ghost.GetTransform().LocalPosition(), (Vec2{0, 1}));

  // Starts 2 units aside and is moved over once awake, which pins the moment of contact to within
  // the 0.2 s allowed below.
  GameObject& block = level.Probe("Block", {2, 1});
  block.AddComponent<Block>().type = BlockType::Green;
  level.Wait(0.4);
  block.GetComponent<Rigidbody2D>()->SetPosition({0, 1});
  ASSERT_TRUE(level.WaitUntil([&] { return ghost.isActivated; }, 0.2));
  // The map is told with a delay: no check 0.7 s after activation, exactly one by 0.9 s.
  level.Wait(0.7);
  EXPECT_EQ(level.map->checks, 0);
  level.Wait(0.2);
  EXPECT_EQ(level.map->checks, 1);
  // It rises for two seconds, then disappears; the map heard of it once.
  level.Wait(2.1);
  // By now 0.7 + 0.2 + 2.1 = 3.0 s have passed since activation. The ghost started at y = 1, so a
  // height above 1.5 shows that it really rose before it was switched off.
  EXPECT_GT(ghost.GetTransform().LocalPosition().y, 1.5f);
  EXPECT_FALSE(ghost.GetGameObject().ActiveSelf());
  EXPECT_EQ(level.map->checks, 1);
}

// A star box of `type` resting at the origin in a zero-gravity level, in a delivery zone there.
struct BoxInZone {
  // The box is always Blue, so passing another zone type gives a zone that does not match it.
  explicit BoxInZone(BlockType zoneType = BlockType::Blue) {
    DeliverZone::Create(*level.content, DeliverZoneDef{.type = zoneType, .position = {0, 0}, .size = {1, 1}})
        .SetUp(Color::White());
    box = &StarBox::Create(*level.content, StarBoxDef{.type = BlockType::Blue, .position = {0, 0},
                                                      .shape = BoxShape{{0.4f, 0.4f}}});
    // The box reports its pop to the map given here, which is where the tests read starBoxes.
    box->SetUp(*level.map, Color::White());
  }
  // Owns the scene that box points into, so the pointer is good only while this struct lives.
  ObjectScene level;
  StarBox* box = nullptr;
};

TEST(StarBox, PopsOnceAfterASecondInItsZone) {
  BoxInZone scene;
  ObjectScene& level = scene.level;
  // It hangs still for 0.3 s, then the zone's trigger finds it.
  ASSERT_TRUE(level.WaitUntil([&] { return scene.box->isStay; }));
  // The small allowance absorbs rounding in the summed frame times.
  EXPECT_GE(level.scene.GetTime().TimeSinceStart(), StarBox::WAKE_SECONDS - 1e-3);
  // The countdown runs from the moment isStay turns true: still whole at 0.9 s, popped at 1.0 s
  // plus two frames, which leave room for the frame in which the timer fires.
  level.Wait(0.9);
  EXPECT_FALSE(scene.box->isDestroyed);
  level.Wait(0.1);
  level.Frames(2);
  EXPECT_TRUE(scene.box->isDestroyed);
  EXPECT_EQ(level.map->starBoxes, 1);
  // Resting on in the zone never pops it again.
  level.Wait(2.0);
  EXPECT_EQ(level.map->starBoxes, 1);
  EXPECT_TRUE(scene.box->GetGameObject().ActiveSelf());
}

TEST(StarBox, LeavingAfterNineTenthsOfASecondDoesNotPop) {
  BoxInZone scene;
  ObjectScene& level = scene.level;
  ASSERT_TRUE(level.WaitUntil([&] { return scene.box->isStay; }));
  level.Wait(0.9);
  // Leaves 0.1 s before the pop is due. The 2 s wait that follows is long enough for a countdown
  // that was not cancelled to finish and be noticed.
  scene.box->rigidbody->SetPosition({2, 0});
  level.Wait(2.0);
  EXPECT_FALSE(scene.box->isStay);
  EXPECT_FALSE(scene.box->isDestroyed);
  EXPECT_EQ(level.map->starBoxes, 0);
}

TEST(StarBox, AZoneOfAnotherColourIgnoresIt) {
  BoxInZone scene(BlockType::Red);
  // Twice the time a matching zone needs, so a pop that merely came late would show as well.
  scene.level.Wait(2.0);
  EXPECT_FALSE(scene.box->isStay);
  EXPECT_EQ(scene.level.map->starBoxes, 0);
}

TEST(StarBox, ALaserGapLongerThanATenthCancelsTheCountdown) {
  ObjectScene level;
  StarBox& box = StarBox::Create(*level.content, StarBoxDef{.type = BlockType::Blue, .position = {0, 0}});
  box.SetUp(*level.map, Color::White());
  // Gets past the 0.3 s for which the box hangs still, so that the beam meets an awake box.
  level.Wait(0.4);
  for (int i = 0; i < 30; ++i) {  // half a second of beam
    // A beam counts as continuous only while hits keep arriving, so the test has to repeat the
    // call before every frame.
    box.HitByLaser(nullptr);
    level.Frames(1);
  }
  // A gap of 0.2 s is twice the tenth allowed, so the half second gathered so far must be dropped.
  level.Wait(0.2);
  EXPECT_FALSE(box.isStay);
  // At 60 frames a second, 70 frames last about 1.17 s, a little more than the second needed. The
  // loop stops at the pop, so no hits follow it.
  for (int i = 0; i < 70 && !box.isDestroyed; ++i) {  // a full second of beam pops it
    box.HitByLaser(nullptr);
    level.Frames(1);
  }
  EXPECT_TRUE(box.isDestroyed);
  EXPECT_EQ(level.map->starBoxes, 1);
}

// A dead zone must not pass for a static draw area (whose hatch runs one way): its stripes run
// both ways and a danger badge, a cross in the zone's shade on a white disc, sits on it.
TEST(DeadZone, LooksLikeADangerNotLikeADrawArea) {
  ObjectScene level;
  test::ShippedTheme theme(level.scene);
  DeadZone& zone =
      DeadZone::Create(*level.content, DeadZoneDef{.type = BlockType::Red, .position = {0, 0}, .size = {2, 1}});
  level.Frames(1);
  const GameObject* danger = zone.GetGameObject().Find("Danger");
  ASSERT_NE(danger, nullptr);
  ASSERT_TRUE(zone.dangerCross);
  EXPECT_EQ(zone.dangerCross->color, ShadeOf(zone.mainColor));
  const SpriteRenderer* disc = danger->GetComponent<SpriteRenderer>();
  ASSERT_NE(disc, nullptr);
  // Every picture of the zone must sort below the disc, or a stripe could be drawn across the
  // badge.
  for (const SpriteRenderer* picture : zone.sr) EXPECT_LT(picture->sortingOrder, disc->sortingOrder);
  // Stripes of both slopes: the centre of the box is crossed by one of each.
  int rising = 0, falling = 0;
  // The first slanted edge of an outline decides its slope, and the break keeps one picture from
  // being counted twice. An edge of (0.3, 0.3) gives a product of 0.09 and counts as rising, (0.3,
  // -0.3) gives -0.09 and counts as falling. Walking the edge the other way flips both signs, so
  // the winding of the outline does not matter.
  for (const SpriteRenderer* picture : zone.sr) {
    const std::vector<Vec2>& outline = picture->sprite.points;
    for (size_t i = 0; i < outline.size(); ++i) {
      // The modulo joins the last point to the first, so the closing edge is looked at too.
      const Vec2 d = outline[(i + 1) % outline.size()] - outline[i];
      if (std::fabs(d.x) < 1e-4f || std::fabs(d.y) < 1e-4f) continue;  // a side of the box
      (d.x * d.y > 0 ? rising : falling) += 1;
      break;
    }
  }
  EXPECT_GT(rising, 0);
  EXPECT_GT(falling, 0);
}

TEST(DeadZone, DestroysABoxOfItsColourAfterATenthWithoutCounting) {
  ObjectScene level;
  DeadZone::Create(*level.content, DeadZoneDef{.type = BlockType::Red, .position = {0, 0}, .size = {1, 1}});
  StarBox& red = StarBox::Create(*level.content, StarBoxDef{.type = BlockType::Red, .position = {0, 0}});
  // At 0.2 from the centre this box is still inside the zone, which reaches 0.5 each way, so it
  // survives because of its colour and not its place.
  StarBox& blue = StarBox::Create(*level.content, StarBoxDef{.type = BlockType::Blue, .position = {0.2f, 0}});
  red.SetUp(*level.map, Color::White());
  blue.SetUp(*level.map, Color::White());
  // Waiting for the pending call starts the clock at the moment of contact: the box is still there
  // 0.05 s later and gone by 0.15 s.
  ASSERT_TRUE(level.WaitUntil([&] { return red.IsInvoking("DelayDestroy"); }));
  level.Wait(0.05);
  EXPECT_TRUE(red.GetGameObject().ActiveSelf());
  level.Wait(0.1);
  EXPECT_FALSE(red.GetGameObject().ActiveSelf());
  EXPECT_TRUE(blue.GetGameObject().ActiveSelf());
  // A box lost to a dead zone must not count towards the goal the way a delivered one does.
  EXPECT_EQ(level.map->starBoxes, 0);
}

TEST(DeadZone, DestroysBlocksAndStrokesOfItsColourOnly) {
  ObjectScene level;
  DeadZone::Create(*level.content, DeadZoneDef{.type = BlockType::Green, .position = {0, 0}, .size = {1, 1}});
  Block& green = level.Probe("Block", {0, 0}).AddComponent<Block>();
  // Types are set before any time passes, so the zone never meets these bodies with their initial
  // type.
  green.type = BlockType::Green;
  Block& blue = level.Probe("Block", {0, 0}).AddComponent<Block>();
  blue.type = BlockType::Blue;
  BlockDrawing& stroke = level.Probe("Block", {0, 0}).AddComponent<BlockDrawing>();
  stroke.type = BlockType::Green;
  level.Wait(0.6);
  EXPECT_FALSE(green.GetGameObject().ActiveSelf());
  EXPECT_TRUE(blue.GetGameObject().ActiveSelf());
  EXPECT_FALSE(stroke.GetGameObject().ActiveSelf());
}

// Three blocks of one colour whose masses, summed and scaled, miss 100 % by a rounding error.
TEST(Collector, AllOfAColourSnapsToExactlyOneHundred) {
  // The argument is the goal mode, and 2 is the drop goal, the one in which a collector weighs
  // what falls in.
  ObjectScene level(2);
  Collector& collector = Collector::Create(level.scene, nullptr, CollectorDef{.position = {0, 0}, .size = {6, 1}});
  // The collector is created without a parent and is given its map by hand, before the first frame
  // runs.
  collector.selectedLevelMap = level.map;
  const float densities[] = {0.7f, 1.3f, 2.9f};
  float whole = 0.0f, scaled = 0.0f;
  std::vector<Block*> blocks;
  for (float density : densities) {
    GameObject& object = level.Probe("Block", {0, 0});
    // Mass follows from density, so the density has to be set before the mass is read below.
    object.GetComponent<Collider2D>()->SetDensity(density);
    Block& block = object.AddComponent<Block>();
    block.type = BlockType::Orange;
    blocks.push_back(&block);
    whole += object.GetComponent<Rigidbody2D>()->Mass();
    // Scaling each mass before adding rounds differently from scaling the finished sum, and that
    // difference is the error this test needs.
    scaled += object.GetComponent<Rigidbody2D>()->Mass() * 100.0f;
  }
  level.map->totalMass[BlockType::Orange] = whole;
  // Both asserts guard the chosen densities: the sum has to miss 100, or there is nothing to snap,
  // and fall short by no more than the tolerance, or the snap would not apply.
  ASSERT_NE(scaled / whole, 100.0f) << "pick masses whose sum misses 100 % by a rounding error";
  ASSERT_LE(100.0f - scaled / whole, Collector::WHOLE_TOLERANCE);

  level.Wait(0.4);
  ASSERT_EQ(level.map->drops.size(), 3u);
  // The probes are alike except for density, so their shares are about 14.3, 26.5 and 59.2 %.
  // Whichever drops first, the first report stays below 100.
  EXPECT_LT(level.map->drops[0].percent, 100.0f);
  // Exact equality is intended, since a value just under 100 is what the snap must prevent.
  EXPECT_EQ(level.map->drops.back().percent, 100.0f);
  level.Wait(0.3);
  for (Block* block : blocks) EXPECT_FALSE(block->GetGameObject().ActiveSelf());
}

TEST(Collector, WeighsOnlyInTheDropMassGoal) {
  // Goal mode 1 is not the drop goal, so the block resting in the collector must be neither
  // weighed nor removed.
  ObjectScene level(1);
  Collector& collector = Collector::Create(level.scene, nullptr, CollectorDef{.position = {0, 0}, .size = {6, 1}});
  collector.selectedLevelMap = level.map;
  Block& block = level.Probe("Block", {0, 0}).AddComponent<Block>();
  level.Wait(0.6);
  EXPECT_TRUE(level.map->drops.empty());
  EXPECT_TRUE(collector.totalMass.empty());
  EXPECT_TRUE(block.GetGameObject().ActiveSelf());
}

TEST(Collector, TheFourthBoxSitsWhereTheModeSays) {
  ObjectScene level;
  Collector& collector = Collector::Create(level.scene, nullptr, CollectorDef{});
  // Box 3 is read by index below, so fewer than four has to end the test here.
  ASSERT_GE(collector.bc.size(), 4u);
  for (const BoxCollider2D* box : collector.bc) EXPECT_TRUE(box->IsTrigger());
  collector.SetCollector(1.3f);
  EXPECT_EQ(collector.bc[3]->Offset(), (Vec2{0, 1.3f}));
  // A second call replaces the height and does not add to it: the offset becomes 0.6, not 1.9.
  collector.SetCollector(0.6f);
  EXPECT_EQ(collector.bc[3]->Offset(), (Vec2{0, 0.6f}));
}

TEST(Coin, HidesOnceABodyTouchesIt) {
  ObjectScene level;
  Coin& coin = Coin::Create(*level.content, CoinDef{.position = {0, 0}});
  // Touch alone is not enough: an untagged body lies on the coin for a full second without effect.
  level.Probe("Untagged", {0, 0});
  level.Wait(1.0);
  EXPECT_FALSE(coin.isActivated);
  level.Probe("StarBox", {0, 0});
  level.Wait(0.2);
  EXPECT_TRUE(coin.isActivated);
  EXPECT_TRUE(coin.GetGameObject().ActiveSelf()) << "still popping away";
  // The coin is activated at once but its object stays on while it pops, still active at 0.2 s
  // after the second probe appears and off by 0.6 s.
  level.Wait(0.4);
  EXPECT_FALSE(coin.GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace inkleap
