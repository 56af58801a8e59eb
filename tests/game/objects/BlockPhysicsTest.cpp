#include <gtest/gtest.h>

#include <vector>

#include "game/objects/ObjectScene.h"
#include "objects/Block.h"
#include "objects/BlockMaterial.h"
#include "objects/Ground.h"
#include "objects/StarBox.h"
#include "objects/Water.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "play/format/LevelObjects.h"

namespace inkleap {
namespace {

constexpr Vec2 EARTH{0.0f, -9.81f};

Block& MakeBlock(test::ObjectScene& level, Vec2 at, Block::GravityType gravity, float density,
                 BlockMaterial material = BlockMaterial::Plastic) {
  return Block::Create(*level.content, BlockDef{.position = at,
                                                .shape = BoxShape{{0.5f, 0.5f}},
                                                .density = density,
                                                .gravityType = gravity,
                                                .material = material});
}

// Each gravity type pulls at 9.81 units/s² in its own direction whatever the block's mass, the
// world's gravity acting only on blocks that fall down; every block hangs still until it wakes.
TEST(BlockPhysics, EachGravityTypeAcceleratesItsOwnWayWhateverTheMass) {
  struct Case {
    Block::GravityType gravity;
    Vec2 acceleration;
    bool custom;
  };
  const Case cases[] = {
      {Block::GravityType::Up, {0, 9.81f}, true},
      {Block::GravityType::Down, {0, -9.81f}, false},
      {Block::GravityType::Left, {-9.81f, 0}, true},
      {Block::GravityType::Right, {9.81f, 0}, true},
  };
  for (const Case& c : cases) {
    for (float density : {0.5f, 8.0f}) {
      SCOPED_TRACE(testing::Message() << "gravity " << static_cast<int>(c.gravity) << ", density " << density);
      test::ObjectScene level;
      PhysicsWorld::Of(level.scene).SetGravity(EARTH);
      Block& block = MakeBlock(level, {0, 0}, c.gravity, density);
      EXPECT_EQ(block.isEffectByCustomGravity, c.custom);
      EXPECT_FLOAT_EQ(block.rigidbody->GravityScale(), c.custom ? 0.0f : 1.0f);
      level.Wait(0.25);
      EXPECT_EQ(block.rigidbody->Position(), (Vec2{0, 0})) << "moved before waking";
      level.Wait(0.15);
      const Vec2 before = block.rigidbody->Velocity();
      level.Wait(1.0);
      const Vec2 gained = block.rigidbody->Velocity() - before;
      // One second of frames holds 50 physics steps, give or take one.
      EXPECT_NEAR(gained.x, c.acceleration.x, 0.25f);
      EXPECT_NEAR(gained.y, c.acceleration.y, 0.25f);
    }
  }
}

// In water a body takes its material's drags and gravity scale; out of it the dry drags come back
// and the gravity scale stays. Blocks (custom gravity or not) and star boxes react alike.
TEST(BlockPhysics, WaterSetsDragAndGravityScaleByMaterial) {
  struct Case {
    BlockMaterial material;
    Block::GravityType gravity;
    WaterReaction wet;
  };
  const Case cases[] = {
      {BlockMaterial::Metal, Block::GravityType::Down, {4.0f, 0.1f, 1.0f}},
      {BlockMaterial::Plastic, Block::GravityType::Down, {3.0f, 0.1f, 0.0f}},
      {BlockMaterial::Wood, Block::GravityType::Down, {3.0f, 0.1f, -1.0f}},
      {BlockMaterial::Metal, Block::GravityType::Up, {4.0f, 0.1f, 1.0f}},
  };
  for (const Case& c : cases) {
    for (bool starBox : {false, true}) {
      SCOPED_TRACE(testing::Message() << "material " << static_cast<int>(c.material) << (starBox ? ", star box" : ""));
      test::ObjectScene level;
      Water::Create(*level.content, WaterDef{.position = {0, 0}, .size = {2, 2}});
      Rigidbody2D* body = nullptr;
      if (starBox) {
        body = StarBox::Create(*level.content, StarBoxDef{.position = {0, 0}, .mat = c.material}).rigidbody;
      } else {
        body = MakeBlock(level, {0, 0}, c.gravity, 1.0f, c.material).rigidbody;
      }
      level.Wait(0.4);
      EXPECT_FLOAT_EQ(body->Drag(), c.wet.drag);
      EXPECT_FLOAT_EQ(body->AngularDrag(), c.wet.angularDrag);
      EXPECT_FLOAT_EQ(body->GravityScale(), c.wet.gravityScale);
      body->SetPosition({0, 4});
      level.Frames(3);
      EXPECT_FLOAT_EQ(body->Drag(), 0.0f);
      EXPECT_FLOAT_EQ(body->AngularDrag(), 0.05f);
      EXPECT_FLOAT_EQ(body->GravityScale(), c.wet.gravityScale);
    }
  }
}

// Wood rises through water, slowed by its drag; past the surface it keeps rising, faster and faster.
TEST(BlockPhysics, WoodLeavingTheTopOfTheWaterKeepsRising) {
  test::ObjectScene level;
  PhysicsWorld::Of(level.scene).SetGravity(EARTH);
  Water::Create(*level.content, WaterDef{.position = {0, 0}, .size = {3, 2}});
  Block& block = MakeBlock(level, {0, -0.5f}, Block::GravityType::Down, 1.0f, BlockMaterial::Wood);
  ASSERT_TRUE(level.WaitUntil([&] { return block.rigidbody->Position().y > 1.5f; }, 4.0));
  const float leaving = block.rigidbody->Velocity().y;
  EXPECT_GT(leaving, 0.0f);
  EXPECT_FLOAT_EQ(block.rigidbody->Drag(), 0.0f);
  level.Wait(0.5);
  EXPECT_NEAR(block.rigidbody->Velocity().y - leaving, 0.5f * 9.81f, 0.3f);
}

// A ground piece whose collider gives no outline to triangulate (an open edge) still collides; it
// only shows no mesh.
TEST(GroundMesh, AnOutlineThatCannotBeTriangulatedKeepsItsCollider) {
  for (const bool edge : {false, true}) {
    SCOPED_TRACE(edge ? "an edge" : "a notched floor");
    test::ObjectScene level;
    const std::vector<Vec2> notched = {{-2, -0.5f}, {2, -0.5f}, {2, 0.5f}, {1, 0.5f},
                                       {1, 0},      {-1, 0},    {-1, 0.5f}, {-2, 0.5f}};
    Ground* ground = nullptr;
    if (edge) {
      GameObject& object = level.scene.CreateObject("Ground", level.content);
      object.AddComponent<Rigidbody2D>(BodyType::Static);
      object.AddComponent<EdgeCollider2D>(std::vector<Vec2>{{-2, 0}, {0, -0.5f}, {2, 0}});
      ground = &object.AddComponent<Ground>();
    } else {
      ground = &Ground::Create(*level.content, GroundDef{.position = {0, -3}, .points = notched});
    }
    level.Frames(2);
    EXPECT_EQ(ground->colliderType, edge ? Ground::ColliderType::Edge : Ground::ColliderType::Polygon);
    const Collider2D* collider = ground->GetGameObject().GetComponent<Collider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->IsActiveAndEnabled());
    EXPECT_GT(collider->ShapeCount(), 0);
    const MeshRenderer* mesh = ground->GetGameObject().GetComponent<MeshRenderer>();
    EXPECT_EQ(mesh != nullptr && mesh->IsEnabled() && mesh->HasFill(), !edge);
  }
}

}  // namespace
}  // namespace inkleap
