// Which renderers a frame draws and in what order: sorting layer, then sorting order, then the
// hierarchy; renderers the camera cannot see, switched off or inactive draw nothing.

#include <functional>
#include <string>
#include <vector>

#include "GraphicsTestKit.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/RendererRegistry.h"
#include "platform/graphics/SortingLayers.h"
#include "platform/graphics/SpriteRenderer.h"

namespace inkleap {
namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

// Puts a 2x2 square on a new object at the default position, so squares made without a move or a
// parent overlap fully and the last one drawn hides the rest. Returning the renderer lets a case
// chain its sorting settings.
SpriteRenderer& Square(RenderRig& rig, std::string name, Color color, GameObject* parent = nullptr) {
  auto& r = rig.Object(std::move(name), {}, parent).AddComponent<SpriteRenderer>();
  r.sprite = Sprite::MakeRect({2, 2});
  r.color = color;
  return r;
}

struct SortCase {
  std::string name;
  // Builds a red and a blue square over the origin.
  std::function<void(RenderRig&)> build;
  // The colour expected where both squares overlap, that is, the one drawn last.
  Color onTop;
};

std::vector<SortCase> SortCases() {
  return {
      {"HigherOrderOnTop",
       [](RenderRig& rig) {
         Square(rig, "Blue", BLUE).sortingOrder = 1;
         Square(rig, "Red", RED).sortingOrder = 0;
       },
       BLUE},
      {"LayerBeforeOrder",
       [](RenderRig& rig) {
         // Red keeps its default order while blue gets 100, yet red must win. The layer is
         // compared first, and order only breaks ties within one layer.
         SpriteRenderer& red = Square(rig, "Red", RED);
         red.SetSortingLayerName("Effects");
         SpriteRenderer& blue = Square(rig, "Blue", BLUE);
         blue.SetSortingLayerName("Background");
         blue.sortingOrder = 100;
       },
       RED},
      {"LaterSiblingOnTop",
       [](RenderRig& rig) {
         Square(rig, "Red", RED);
         Square(rig, "Blue", BLUE);
       },
       BLUE},
      {"SiblingIndexDecides",
       [](RenderRig& rig) {
         Square(rig, "Red", RED);
         // Blue is created last and would cover red as in the case above. Index 0 moves it in
         // front of red in the hierarchy, so red is now drawn last.
         Square(rig, "Blue", BLUE).GetGameObject().SetSiblingIndex(0);
       },
       RED},
      {"ChildOverParent",
       [](RenderRig& rig) {
         // The hierarchy is walked depth first: Blue, its child Red, then Blue's sibling Other.
         // Red is created last, but Other is still drawn after it, so blue shows. Drawing in
         // creation order would fail here.
         SpriteRenderer& blue = Square(rig, "Blue", BLUE);
         Square(rig, "Other", BLUE);
         Square(rig, "Red", RED, &blue.GetGameObject());
       },
       BLUE},
      {"ChildAfterItsParent",
       [](RenderRig& rig) {
         SpriteRenderer& blue = Square(rig, "Blue", BLUE);
         Square(rig, "Red", RED, &blue.GetGameObject());
       },
       RED},
      {"UnknownLayerIsDefault",
       [](RenderRig& rig) {
         // An unknown name counts as Default, which sorts below Background, so blue covers red. If
         // unknown layers sorted above the known ones, red would show.
         Square(rig, "Red", RED).SetSortingLayerName("NoSuchLayer");
         Square(rig, "Blue", BLUE).SetSortingLayerName("Background");
       },
       BLUE},
  };
}

class Sorting : public ::testing::TestWithParam<SortCase> {};

TEST_P(Sorting, DrawsInOrder) {
  RenderRig rig;
  GetParam().build(rig);
  rig.Frame();
  // Both squares span -1 to 1 on each axis, so this point lies inside both and away from their
  // edges and centre.
  EXPECT_TRUE(Shows(rig.At({0.3f, 0.3f}), GetParam().onTop));
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(World, Sorting, ::testing::ValuesIn(SortCases()),
                         [](const ::testing::TestParamInfo<SortCase>& info) { return info.param.name; });

TEST(SortingLayers, TableIsData) {
  RenderRig rig;
  Square(rig, "Red", RED).SetSortingLayerName("Background");
  Square(rig, "Blue", BLUE).SetSortingLayerName("Effects");
  rig.Frame();
  EXPECT_TRUE(Shows(rig.At({0, 0}), BLUE));
  // Swapping Effects and Background in the table flips the result on the next frame, with neither
  // renderer touched. Order therefore comes from the current table, not from an index fixed when
  // the layer name was set.
  SortingLayers::Set({"Default", "Effects", "Background"});
  rig.Frame();
  EXPECT_TRUE(Shows(rig.At({0, 0}), RED));
  // The table is shared by all scenes in the process, so it has to be put back or later tests
  // would sort by the changed one.
  SortingLayers::Reset();
  EXPECT_EQ(SortingLayers::IndexOf("UI"), 5);
}

TEST(Culling, SkipsWhatTheCameraCannotSee) {
  RenderRig rig;
  SpriteRenderer& far = Square(rig, "Far", RED);
  far.GetTransform().SetPosition({20, 0});
  LineRenderer& line = rig.Object("Line").AddComponent<LineRenderer>();
  // The line runs far past both sides of the view, so only its height of 8 keeps it out of sight.
  line.SetPositions(std::vector<Vec2>{{-30, 8}, {30, 8}});
  rig.Object("Idle particles").AddComponent<ParticleSystem>().main.playOnAwake = false;
  WorldDrawStats stats = rig.Frame();
  EXPECT_TRUE(rig.list.Vertices().empty());
  EXPECT_EQ(stats.drawn, 0);
  // The far square and the line are culled. The idle particle system is registered, but with
  // nothing to draw it counts as neither drawn nor culled, hence 3 registered against 2 culled.
  EXPECT_EQ(stats.culled, 2);
  EXPECT_EQ(stats.registered, 3);

  // Just overlapping the view's edge counts as seen.
  far.GetTransform().SetPosition({5.9f, 0});
  stats = rig.Frame();
  EXPECT_EQ(stats.drawn, 1);
  // The square is centred at 5.9 and starts at x 4.9, so 4.95 falls in the thin strip that reaches
  // into the view.
  EXPECT_TRUE(Shows(rig.At({4.95f, 0}), RED));

  // The camera moves, the view follows.
  rig.camera->GetTransform().SetPosition({0, 8});
  stats = rig.Frame();
  // Still one drawn, but a different one: the line at height 8 is now in view, while the red
  // square around y 0 has dropped out.
  EXPECT_EQ(stats.drawn, 1);
  EXPECT_TRUE(Shows(rig.At({0, 8}), Color::White()));
}

TEST(Culling, OnlyRunningRenderersDraw) {
  RenderRig rig;
  SpriteRenderer& off = Square(rig, "Off", RED);
  off.SetEnabled(false);
  SpriteRenderer& hidden = Square(rig, "Hidden", BLUE);
  hidden.GetGameObject().SetActive(false);
  rig.Frame();
  EXPECT_TRUE(rig.list.Vertices().empty());

  hidden.GetGameObject().SetActive(true);
  rig.Frame();
  EXPECT_TRUE(Shows(rig.At({0, 0}), BLUE));

  // A destroyed renderer leaves the registry.
  RendererRegistry& registry = RendererRegistry::Of(rig.scene);
  // The disabled red square is counted too, so being registered does not depend on being enabled.
  EXPECT_EQ(registry.Renderers().size(), 2u);
  rig.scene.Destroy(hidden.GetGameObject());
  // The tick lets the destruction run its course before the registry is counted again.
  rig.scene.Tick(1.0 / 60.0);
  EXPECT_EQ(registry.Renderers().size(), 1u);
  rig.Frame();
  EXPECT_TRUE(rig.list.Vertices().empty());
}

}  // namespace
}  // namespace inkleap
