// The level map: medals, the goal modes' rules, holders and the automatic hint.

#include <memory>
#include <vector>

#include "hints/Hint.h"
#include "objects/Block.h"
#include "objects/StarBox.h"
#include "play/LevelMap_Mode2.h"
#include "play/LevelMap_Mode3.h"
#include "play/LevelMap_Mode4.h"
#include "PlayTestSupport.h"

namespace inkleap::test {
namespace {

class LevelMapTest : public PlayTest {
 protected:
  // A level map of `level` set up for `data` and running, its wins in `log`.
  LevelMap& Map(const LevelFile& level, LevelData data, WinLog& log) {
    GameObject& object = GetScene().CreateObject("Level");
    // The object stays inactive while the map is created and set up. Active() comes last, so the
    // level starts with its data and its listener already in place.
    object.SetActive(false);
    // The map gets its own shared copy of the level, so callers may pass a temporary.
    LevelMap& map = CreateLevelMap(object, std::make_shared<const LevelFile>(level));
    map.SetUp(data, log);
    map.Active();
    Wait(0.2);  // past the start pause
    return map;
  }
  // The first component T in the holder `holder` of the map's working copy.
  template <class T>
  static T* InHolder(const LevelMap& map, std::string_view holder) {
    // Gives null both when the map has no content and when the holder is absent, so callers check
    // the result before they use it.
    GameObject* found = map.content ? map.content->Find(holder) : nullptr;
    return found ? found->GetComponentInChildren<T>(true) : nullptr;
  }
};

TEST(LevelMapMedals, InkLeftGivesMedals) {
  struct Case {
    float ink;
    int maxInk;
    int medals;
  };
  const Case cases[] = {
      {20.0f, 20, 3}, {14.0f, 20, 3}, {13.8f, 20, 2},  // 70 % and 69 %
      {6.0f, 20, 2},  {5.8f, 20, 1},                   // 30 % and 29 %
      {-1.0f, 20, 1},                                  // overspent
      {139.0f, 200, 3}, {57.0f, 200, 1},               // 69.5 % rounds to 70, 28.5 % to 28
  };
  // The share of ink is rounded to a whole percent before it is compared with 70 and 30. For 139
  // of 200 that turns 69.5 into 70 and gives three medals, where the unrounded share would give
  // two. Overspent ink still gives one medal.
  for (const Case& c : cases) {
    EXPECT_EQ(LevelMap::MedalsForInk(c.ink, c.maxInk), c.medals) << c.ink << " of " << c.maxInk;
  }
}

TEST_F(LevelMapTest, DropModeCountsItsColourOnlyAndFinishesOnce) {
  WinLog log;
  // The cast throws if CreateLevelMap picked another class, so it also checks that the goal's mode
  // chooses the map type.
  auto& map = dynamic_cast<LevelMap_Mode2&>(Map(DropLevel(50), {1, GameMode::normal}, log));
  Block* blue = nullptr;
  Block* green = nullptr;
  for (Block* block : map.content->GetComponentsInChildren<Block>(true)) {
    (block->type == BlockType::Blue ? blue : green) = block;
  }
  ASSERT_TRUE(blue && green);
  EXPECT_GT(map.LevelMap::totalMass[BlockType::Blue], 0.0f);

  struct Drop {
    Block* block;
    float percent;
    float counted;
    size_t wins;
  };
  // Each percentage is the block's running total, not an increment: 30 and then 50 count as 50,
  // not 80. Green never changes the count, reaching exactly 50 wins, and going on to 100 raises
  // the count without a second win.
  const Drop drops[] = {{green, 100, 0, 0}, {blue, 30, 30, 0}, {blue, 50, 50, 1}, {blue, 100, 100, 1}, {green, 100, 100, 1}};
  for (const Drop& drop : drops) {
    map.OnBlockDetroyed(*drop.block, drop.percent);
    EXPECT_EQ(map.currentTotalMass, drop.counted);
    EXPECT_EQ(log.medals.size(), drop.wins);
  }
}

TEST_F(LevelMapTest, StarBoxPopCountsAfterItsWaitUnlessTheLevelRestarts) {
  for (const bool retry : {false, true}) {
    WinLog log;
    auto& map = dynamic_cast<LevelMap_Mode3&>(Map(BoxLevel(3), {3, GameMode::normal}, log));
    StarBox* box = InHolder<StarBox>(map, STAR_BOX_HOLDER);
    ASSERT_NE(box, nullptr);
    map.OnStarBoxDestroyed(*box);
    Wait(1.0);
    EXPECT_TRUE(log.medals.empty()) << "a pop counts 1.7 s after it happens";
    // The restart comes 1.0 s after the pop, while its count is still pending. The next wait runs
    // to 2.0 s, past the 1.7 s mark, so a count that survived the restart would show up as a win.
    if (retry) {
      map.SetUp({3, GameMode::normal}, log);
      map.Active();
    }
    Wait(1.0);
    EXPECT_EQ(log.medals.size(), retry ? 0u : 1u) << (retry ? "with" : "without") << " a retry";
    EXPECT_EQ(map.currentTotalStarBox, retry ? 0 : 1);
  }
}

TEST_F(LevelMapTest, StarsThenBoxWinsWithTheStarsCollectedAndStoresThem) {
  for (const int stars : {0, 2}) {
    WinLog log;
    // Each round has its own level, 20 and 22, so stars stored by one cannot satisfy the check of
    // the other.
    const LevelData data{20 + stars, GameMode::normal};
    auto& map = dynamic_cast<LevelMap_Mode4&>(Map(BoxLevel(4), data, log));
    // Each call collects one star directly, without any physics contact.
    for (int i = 0; i < stars; ++i) map.Check();
    EXPECT_TRUE(log.medals.empty()) << "stars alone never finish";
    map.OnStarBoxDestroyed(*InHolder<StarBox>(map, STAR_BOX_HOLDER));
    // Just past the 1.7 s that a popped box waits before it counts.
    Wait(1.8);
    ASSERT_EQ(log.medals.size(), 1u);
    EXPECT_EQ(log.medals[0], stars);
    // WinLog only records the win, so the stored stars come from the map itself. A win with no
    // stars is valid and stores 0.
    EXPECT_EQ(PrefInfo::GetTotalStarForLevel(data.level, data.mode), stars);
  }
}

TEST_F(LevelMapTest, HeightComesFromTheHoldersThatExist) {
  WinLog log;
  LevelMap& map = Map(StarLevel(), {1, GameMode::normal}, log);
  EXPECT_TRUE(map.isAttached) << "a level without scenery sets up";

  struct Case {
    std::optional<float> scenery;
    float star;
    float goal;
    float mapSize;
  };
  // The results fit the whole part of the highest piece less two, never below zero: 7.4 gives 7 -
  // 2 = 5, 9.9 gives 9 - 2 = 7, and 1.5 gives 0 instead of -1. In the second case the scenery is
  // the highest piece, in the others the star.
  const Case cases[] = {{std::nullopt, 7.4f, 3.0f, 5.0f}, {9.9f, 1.0f, 3.0f, 7.0f}, {std::nullopt, 1.5f, -2.0f, 0.0f}};
  for (const Case& c : cases) {
    GameObject& content = GetScene().CreateObject("hand-made", &map.GetGameObject());
    auto place = [&](std::string_view holder, float y) {
      GameObject& h = GetScene().CreateObject(std::string(holder), &content);
      GetScene().CreateObject("piece", &h).GetTransform().SetLocalPosition({0.0f, y});
    };
    // Without scenery the holder itself is absent, not just empty, so the height must be found
    // without it.
    if (c.scenery) place(STATIC_HOLDER, *c.scenery);
    place(STAR_HOLDER, c.star);
    place(GOAL_HOLDER, c.goal);
    // The hand-made content replaces the map's own before InitTheme runs, because that call works
    // out mapSize from the holders it finds there.
    map.content = &content;
    map.InitTheme(0);
    EXPECT_EQ(map.mapSize, c.mapSize) << "star at " << c.star;
  }
}

TEST_F(LevelMapTest, EarlyNormalLevelsShowTheirHintFromTheFourthAttempt) {
  for (int level = 1; level <= 6; ++level) WriteLevel("normal", level, StarLevel());
  UseLevels();
  StartGame();
  // Levels 1 and 5 are the ends of the range that shows the hint by itself, and 6 is the first
  // level beyond it.
  for (const int level : {1, 5, 6}) {
    for (int attempt = 1; attempt <= 5; ++attempt) {
      // Entering the same level again counts as another attempt, and changing level starts the
      // count afresh: level 5 shows nothing on its first three attempts although level 1 has just
      // had five.
      LevelMap& map = Enter(GameMode::normal, level);
      ASSERT_EQ(map.GetHintCount(), 1);
      const bool shown = level <= 5 && attempt >= 4;
      EXPECT_EQ(map.hint[0]->IsShown(), shown) << "level " << level << ", attempt " << attempt;
    }
  }
}

}  // namespace
}  // namespace inkleap::test
