/*
 * Plays pooled effects at the origin one after another, and at the peak of each saves a screenshot
 * and counts the sampled pixels that stand out from the backdrop. One headless engine, camera and
 * manager serve all the shots, so each effect has to run out before the next one starts. A last
 * shot, with a wider view, covers the manager's firework display.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "effects/EffectManager.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/render/OffscreenBackend.h"
#include "platform/runtime/Engine.h"
#include "support/TestSupport.h"

namespace inkleap {
namespace {

constexpr Color BACKDROP = Color::FromRgb(0xF4EFE6);
constexpr Color BLUE = Color::FromRgb(0x3E8EDE);

// Pixels of the picture that differ clearly from the backdrop.
int PaintedPixels(const OffscreenBackend& image, Vec2 size) {
  int painted = 0;
  // Steps of two in both directions read one pixel in four, so a solid block of 40 by 40 pixels
  // counts as 400.
  for (int y = 0; y < static_cast<int>(size.y); y += 2) {
    for (int x = 0; x < static_cast<int>(size.x); x += 2) {
      const Pixel p = image.ReadPixel(x, y);
      // The casts cut off fractions, which can put a backdrop channel one step off; the threshold
      // of 40 on the sum of the three differences absorbs that.
      const int d = std::abs(p.r - static_cast<int>(BACKDROP.r * 255)) + std::abs(p.g - static_cast<int>(BACKDROP.g * 255)) +
                    std::abs(p.b - static_cast<int>(BACKDROP.b * 255));
      if (d > 40) ++painted;
    }
  }
  return painted;
}

// Each effect at its peak, close up, left in the build tree to be looked at; each must paint a
// fair part of the view.
TEST(EffectLook, EachEffectShowsAtItsPeak) {
  test::ScratchDirectory dir("inkleap-effects");
  EngineConfig config;
  config.headless = true;
  config.dataDir = dir.Path();
  Result<std::unique_ptr<Engine>> made = Engine::Create(config);
  ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
  Engine& engine = *made.Value();
  Scene& scene = engine.GetScene();
  GameObject& rig = scene.CreateObject("CameraRig");
  Camera& camera = scene.CreateObject("Main Camera", &rig).AddComponent<Camera>();
  camera.SetBackgroundColor(BACKDROP);
  EffectManager& manager = EffectManager::Create(scene);
  // Pixels are read back through the offscreen backend; with another backend the cast gives null
  // and the assertion ends the test.
  const auto* image = dynamic_cast<const OffscreenBackend*>(&engine.Renderer());
  ASSERT_NE(image, nullptr);
  // Each frame advances by the same fixed time, so a frame count names the same moment of an
  // effect in every run.
  const auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) engine.Frame(Time::HEADLESS_FRAME_SECONDS);
  };

  struct Shot {
    const char* name;
    EffectType type;
    bool colored;
    int peakFrames;
    int minPainted;  // sampled pixels (every other row and column)
  };
  const Shot shots[] = {
      {"explode", EffectType::Explode, true, 7, 800},
      {"explode-firework", EffectType::ExplodeFirework, true, 9, 800},
      {"star-pop-up", EffectType::StarPopUp, true, 24, 800},
      {"smoke", EffectType::Smoke, false, 40, 150},
      {"tnt", EffectType::TNT, false, 7, 800},
  };
  camera.SetOrthographicSize(1.8f);
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.name);
    EffectAbstract* effect = manager.GetEffect(shot.type);
    ASSERT_NE(effect, nullptr);
    if (shot.colored) {
      effect->Active({0, 0}, BLUE);
    } else {
      effect->Active({0, 0});
    }
    frames(shot.peakFrames);
    const std::filesystem::path file = std::filesystem::path(INKLEAP_SHOT_DIR) / ("effect-" + std::string(shot.name) + ".png");
    ASSERT_TRUE(engine.Screenshot(file).Ok());
    EXPECT_GT(PaintedPixels(*image, camera.ScreenSize()), shot.minPainted);
    // Smoke does not end by itself, so without this call it would still be painting in the next
    // shot.
    if (shot.type == EffectType::Smoke) effect->Deactive();
    // Lets what is left die down, including the burst a star leaves when it pops; leftovers would
    // be counted in the next shot.
    frames(150);
  }

  camera.SetOrthographicSize(5.0f);
  manager.FireWork();
  frames(60);
  ASSERT_TRUE(engine.Screenshot(std::filesystem::path(INKLEAP_SHOT_DIR) / "effect-win-firework.png").Ok());
  EXPECT_GT(PaintedPixels(*image, camera.ScreenSize()), 1500);
}

}  // namespace
}  // namespace inkleap
