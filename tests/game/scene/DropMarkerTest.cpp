// A drop-mass level shows where the blocks must go: arrows over the openings down to the collector.

#include <gtest/gtest.h>

#include "game/scene/SceneTestSupport.h"
#include "platform/core/GameObject.h"
#include "play/DropMarker.h"
#include "play/GameController.h"
#include "play/LevelMap.h"

namespace inkleap::test {
namespace {

class DropMarkerScene : public GameSceneFixture {
 protected:
  void BuildPlayLevel(int level) {
    GameSceneOptions options;
    options.levelsFolder = SceneLevels().parent_path() / "play";
    options.startLevel = LevelData{level, GameMode::hardest, nullptr};
    Result<void> built = BuildGameScene(engine_->GetScene(), options);
    ASSERT_TRUE(built.Ok()) << built.ErrorMessage();
  }
  const DropMarker* Marker() {
    for (const DropMarker* marker : engine_->GetScene().FindComponents<DropMarker>()) return marker;
    return nullptr;
  }
};

TEST_F(DropMarkerScene, ArrowsSpanTheOpeningOverTheCollector) {
  BuildPlayLevel(2);
  Seconds(0.5);
  const DropMarker* marker = Marker();
  ASSERT_NE(marker, nullptr);
  // Nothing stands between the bottom row and the collector, 6 wide under the field's middle.
  ASSERT_FALSE(marker->arrowsAt.empty());
  EXPECT_LT(marker->arrowsAt.front(), -2.0f);
  EXPECT_GT(marker->arrowsAt.back(), 2.0f);
  EXPECT_EQ(marker->GetGameObject().Parent(), GameController::Instance->CurrentLevelMap()->content.Get())
      << "the marker belongs to the attempt";
}

TEST_F(DropMarkerScene, OtherGoalsShowNone) {
  BuildPlayLevel(1);
  Seconds(0.5);
  EXPECT_EQ(Marker(), nullptr);
}

}  // namespace
}  // namespace inkleap::test
