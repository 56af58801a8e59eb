// The camera shake, and the star box's camera target on a tall level.

#include "objects/StarBox.h"
#include "play/CameraShake.h"
#include "play/CameraTarget.h"
#include "PlayTestSupport.h"

namespace inkleap::test {
namespace {

class CameraTest : public PlayTest {};

TEST_F(CameraTest, ShakeJoltsTheCameraWhileItsTimerRunsThenGoesHome) {
  GameObject& rig = GetScene().CreateObject("CameraRig");
  GameObject& camera = GetScene().CreateObject(CameraShake::CAMERA_NAME, &rig);
  // The camera rests off the origin, so the last check can tell a return to this place from a
  // reset to zero.
  camera.GetTransform().SetLocalPosition({0.0f, 1.0f});
  CameraShake& shake = rig.AddComponent<CameraShake>();
  Frames(1);
  shake.Shake(0.5f, 0.1f);
  EXPECT_TRUE(shake.isShaking());
  Frames(1);
  EXPECT_NE(camera.GetTransform().LocalPosition(), Vec2(0.0f, 1.0f));
  // These 30 frames and the one before make 31/60 s, about 0.517 s, just past the 0.5 given to
  // Shake.
  Wait(0.5);
  EXPECT_FALSE(shake.isShaking());
  EXPECT_EQ(camera.GetTransform().LocalPosition(), Vec2(0.0f, 1.0f));
}

TEST_F(CameraTest, AStarBoxCarriedOutOfTheFieldRestartsATallLevel) {
  LevelFile tall = BoxLevel(3);
  tall.levelHeight = 6.0f;
  WriteLevel("challenge", 1, tall);
  UseLevels();
  GameObject& rig = GetScene().CreateObject("CameraRig");
  GetScene().CreateObject(CameraShake::CAMERA_NAME, &rig);
  rig.AddComponent<CameraShake>();
  GameController& game = StartGame();
  LevelMap& map = Enter(GameMode::challenge, 1);
  ASSERT_TRUE(map.cameraTarget) << "the star box of a tall level carries the camera target";
  Wait(0.5);
  EXPECT_LT(rig.GetTransform().LocalPosition().y, 0.0f) << "the rig follows the box down";

  // Read only now, so the attempts counted while entering the level stay out of the comparison.
  const int attempts = game.playAttemp;
  map.cameraTarget->GetTransform().SetLocalPosition({3.5f, 4.0f});
  Wait(0.4);
  EXPECT_EQ(game.playAttemp, attempts) << "half a second passes first";
  // The two waits add up to 0.9 s outside the field. The count must rise by exactly one in that
  // time, so a second restart would fail the test too.
  Wait(0.5);
  EXPECT_EQ(game.playAttemp, attempts + 1);
}

}  // namespace
}  // namespace inkleap::test
