/*
 * Checks that a level file turns into the right tree of game objects, that a second build starts
 * afresh, and that a hint line follows its show and availability calls. The first two tests load
 * the same full fixture and build it under a level map's object; the checks then walk the result
 * by child index, so they depend on the order in which the holders are made. The hint test builds
 * its line directly, without a file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/DrawArea.h"
#include "game/objects/ObjectScene.h"
#include "hints/Hint.h"
#include "objects/Coin.h"
#include "objects/DeadZone.h"
#include "objects/DeliverZone.h"
#include "objects/Ghost.h"
#include "objects/Ground.h"
#include "objects/LevelContent.h"
#include "objects/Star.h"
#include "objects/StarBox_Pumpkin.h"
#include "objects/TNT.h"
#include "play/format/LevelFileIO.h"

namespace inkleap {
namespace {

LevelFile FullFixture() {
  Result<LevelFile> file = LoadLevelFile(std::string(INKLEAP_LEVEL_FIXTURES) + "/full.json");
  // ASSERT can't be used in a function that returns a value, so a failed load is recorded here and
  // an empty level is returned; the size checks in the tests then stop them.
  EXPECT_TRUE(file.Ok()) << (file.Ok() ? "" : file.ErrorMessage());
  return file.Ok() ? std::move(file).Value() : LevelFile{};
}

std::vector<std::string> ChildNames(const GameObject& object) {
  std::vector<std::string> names;
  for (const auto& child : object.Children()) names.push_back(child->Name());
  return names;
}

// The components of type T on the children of `holder`, in child order (null where one lacks it).
template <class T>
std::vector<T*> Each(const GameObject& holder) {
  // Nulls are kept so that an index here equals the child's index. The size therefore counts
  // children, not matches, and a size check alone does not prove that the components exist.
  std::vector<T*> found;
  for (const auto& child : holder.Children()) found.push_back(child->GetComponent<T>());
  return found;
}

TEST(LevelContent, BuildsEveryHolderOfTheFileByName) {
  const LevelFile file = FullFixture();
  test::ObjectScene level;
  // The content is attached to the map's own object and named by the caller, which lets several
  // copies stand side by side under one map.
  GameObject& content = BuildLevelContent(level.map->GetGameObject(), file, "map7");
  EXPECT_EQ(content.Name(), "map7");
  EXPECT_EQ(content.Parent(), &level.map->GetGameObject());
  EXPECT_TRUE(content.ActiveInHierarchy());
  // The holders first, at the child indices the level map falls back to; then the loose objects.
  EXPECT_EQ(ChildNames(content), (std::vector<std::string>{"Slice-able Objects", "Static", "StarHolder", "Hint",
                                                           "Goal", "StarBox", "DrawArea", "DrawArea", "DrawArea",
                                                           "DeadZone", "Coin", "Water", "TNT", "Laser", "Pipe",
                                                           "MoveablePlatform", "MoveablePlatform WayPoints",
                                                           "DoorButton", "LockDoor", "Hook", "Rope",
                                                           "SpringController", "Magnet"}));

  // Child indices from here on follow the name list above: 0 is the sliceable blocks, 1 the static
  // ground, and so on up to 5 for the star boxes.
  const std::vector<Block*> blocks = Each<Block>(*content.Child(0));
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0]->type, BlockType::Blue);
  EXPECT_EQ(blocks[0]->rigidbody->Type(), BodyType::Dynamic);
  // 0.6 x 0.4 x 2 gives a mass of 0.48; the tolerance allows for float rounding in the physics.
  EXPECT_NEAR(blocks[0]->rigidbody->Mass(), 0.6f * 0.4f * 2.0f, 1e-4f);  // area x density
  EXPECT_EQ(blocks[1]->rigidbody->Type(), BodyType::Static);
  EXPECT_TRUE(blocks[1]->isCutable);
  EXPECT_EQ(blocks[1]->gravityType, Block::GravityType::Up);
  EXPECT_EQ(blocks[1]->material, BlockMaterial::Wood);
  EXPECT_TRUE(blocks[1]->isEffectByCustomGravity);
  EXPECT_FALSE(blocks[0]->isEffectByCustomGravity);
  EXPECT_FLOAT_EQ(blocks[1]->GetTransform().LocalRotation(), -20.0f);
  for (const Block* block : blocks) {
    EXPECT_TRUE(block->GetGameObject().CompareTag("Block"));
    EXPECT_EQ(block->GetGameObject().Layer(), layers::BLOCK);
  }

  const std::vector<Ground*> grounds = Each<Ground>(*content.Child(1));
  ASSERT_EQ(grounds.size(), 2u);
  for (const Ground* ground : grounds) {
    // The lookup leaves a null for a child without a Ground, so this has to come before the
    // pointer is used.
    ASSERT_NE(ground, nullptr);
    EXPECT_TRUE(ground->GetGameObject().CompareTag("Ground"));
    EXPECT_EQ(ground->GetGameObject().Layer(), layers::GROUND);
  }
  EXPECT_EQ(grounds[1]->GetTransform().LocalPosition(), (Vec2{-1.6f, -1.8f}));

  const std::vector<Star*> stars = Each<Star>(*content.Child(2));
  ASSERT_EQ(stars.size(), 2u);
  EXPECT_EQ(stars[0]->type, BlockType::Blue);
  // Ghosts share the star holder and are found as stars, so only the cast tells whether the file's
  // entry built the right class.
  EXPECT_EQ(dynamic_cast<Ghost*>(stars[0]), nullptr);
  EXPECT_NE(dynamic_cast<Ghost*>(stars[1]), nullptr);

  const std::vector<Hint*> hints = Each<Hint>(*content.Child(3));
  ASSERT_EQ(hints.size(), 2u);
  EXPECT_EQ(hints[1]->number, 2);
  EXPECT_EQ(hints[0]->points, file.content.hints[0].points);

  const std::vector<DeliverZone*> zones = Each<DeliverZone>(*content.Child(4));
  ASSERT_EQ(zones.size(), 3u);
  EXPECT_EQ(zones[1]->type, BlockType::Pumpkin);
  // The zone's tag and trigger sit on its first child, not on the object that carries the
  // DeliverZone component.
  const GameObject& area = *zones[0]->GetGameObject().Child(0);
  EXPECT_TRUE(area.CompareTag("DeliverZone"));
  EXPECT_TRUE(area.GetComponent<Collider2D>()->IsTrigger());

  const std::vector<StarBox*> boxes = Each<StarBox>(*content.Child(5));
  ASSERT_EQ(boxes.size(), 3u);
  // The same distinction as for ghosts: the second entry must build the pumpkin class, while the
  // third is an ordinary box that differs in material.
  EXPECT_NE(dynamic_cast<StarBox_Pumpkin*>(boxes[1]), nullptr);
  EXPECT_EQ(dynamic_cast<StarBox_Pumpkin*>(boxes[2]), nullptr);
  EXPECT_EQ(boxes[2]->mat, BlockMaterial::Metal);
  for (const StarBox* box : boxes) {
    EXPECT_TRUE(box->GetGameObject().CompareTag("StarBox"));
    EXPECT_EQ(box->rigidbody->Type(), BodyType::Dynamic);
  }

  // The loose objects start at index 6 with three draw areas, so 7 is the second of them, 9 the
  // dead zone, 10 the coin, 11 the water and 12 the crate.
  EXPECT_EQ(content.Child(7)->GetComponent<DrawArea>()->colorArea, BlockType::Green);
  EXPECT_EQ(content.Child(9)->GetComponent<DeadZone>()->type, BlockType::Green);
  EXPECT_NE(content.Child(10)->GetComponent<Coin>(), nullptr);
  EXPECT_TRUE(content.Child(11)->CompareTag("Underwater"));
  EXPECT_TRUE(content.Child(11)->GetComponent<Collider2D>()->IsTrigger());
  const TNT* crate = content.Child(12)->GetComponent<TNT>();
  ASSERT_NE(crate, nullptr);
  EXPECT_TRUE(crate->GetGameObject().CompareTag("TNT"));
  EXPECT_FLOAT_EQ(crate->radius, 1.2f);
}

TEST(LevelContent, EachAttemptGetsAFreshCopy) {
  const LevelFile file = FullFixture();
  test::ObjectScene level;
  // The scene helper starts with zero gravity, so it is turned on here before any frame runs;
  // otherwise the first box would not fall.
  PhysicsWorld::Of(level.scene).SetGravity({0, -9.81f});
  GameObject& first = BuildLevelContent(level.map->GetGameObject(), file, "map0");
  level.Wait(1.0);
  const StarBox* fallen = first.Child(5)->Child(0)->GetComponent<StarBox>();
  // After the 0.3 s hang about 0.7 s of falling remain, up to 2.4 units in free fall, so half a
  // unit is an easy mark that still proves the box moved.
  EXPECT_LT(fallen->GetTransform().LocalPosition().y, file.content.starBoxes[0].position.y - 0.5f);
  // The new copy's box hangs still where the file puts it, wherever the old one has fallen to.
  GameObject& second = BuildLevelContent(level.map->GetGameObject(), file, "map1");
  const StarBox* box = second.Child(5)->Child(0)->GetComponent<StarBox>();
  // One frame is enough to let the new box start up, and far too short for its hang to end, so its
  // body must still be out of the simulation.
  level.Frames(1);
  EXPECT_FALSE(box->rigidbody->Simulated());
  // Exact equality holds because the position comes straight from the file data, which the first
  // copy's fall must not have changed.
  EXPECT_EQ(box->GetTransform().LocalPosition(), file.content.starBoxes[0].position);
}

TEST(Hint, ShowsOnlyOnceAvailableAndShown) {
  test::ObjectScene level;
  GameObject& holder = level.scene.CreateObject("Hint", level.content);
  Hint& hint = Hint::Create(holder, HintLineDef{.number = 1, .isTutorial = false, .points = {{0, 0}, {1, 0}}});
  // The level map hides the holder, then readies its lines.
  holder.SetActive(false);
  hint.Init();
  EXPECT_FALSE(hint.IsShown());
  // Asking for the line before it is available shows nothing yet.
  hint.Show();
  EXPECT_FALSE(hint.IsShown()) << "not available yet";
  // Availability arrives after the request and the line appears without a second Show, so the
  // order of the two calls does not matter.
  hint.Active();
  EXPECT_TRUE(hint.IsShown());
  hint.Hide();
  EXPECT_FALSE(hint.IsShown());
  hint.Show();
  // The Show just before gives this call something to end; without it the last check would already
  // hold because of Hide.
  hint.Deactive();
  EXPECT_FALSE(hint.IsShown());
}

}  // namespace
}  // namespace inkleap
