/*
 * Runs the same texture and drawing checks against two render backends, so that code written for
 * one can rely on the other. Each parameterized test builds its own backend, which gives it a
 * fresh texture store and makes the expected ids independent of other tests. A final test covers
 * frame counting and resizing, which it checks on the null backend alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/render/NullBackend.h"
#include "platform/render/OffscreenBackend.h"

namespace inkleap {
namespace {

// Holds a factory instead of a backend, because the parameters outlive a single test. Both
// factories must make a 16 x 16 target, the size FreedTextureInListIsSkipped expects.
struct BackendCase {
  std::string name;
  std::function<std::unique_ptr<RenderBackend>()> make;
};

class TextureStores : public ::testing::TestWithParam<BackendCase> {};

// Every backend hands out distinct ids, remembers sizes, forgets freed textures and reuses ids.
TEST_P(TextureStores, IdsAndSizes) {
  const std::unique_ptr<RenderBackend> backend = GetParam().make();
  TextureStore& store = backend->Textures();
  // Room for 3 x 2 texels of four bytes, 24 in all.
  const uint8_t pixels[4 * 6] = {};
  const TextureId a = store.CreateTexture(3, 2, pixels);
  const TextureId b = store.CreateTexture(1, 1, nullptr);
  ASSERT_NE(a, NO_TEXTURE);
  ASSERT_NE(b, NO_TEXTURE);
  EXPECT_NE(a, b);
  EXPECT_EQ(store.TextureSize(a), (Vec2{3, 2}));
  EXPECT_EQ(store.TextureSize(b), (Vec2{1, 1}));
  EXPECT_EQ(store.TextureSize(NO_TEXTURE), Vec2{});
  EXPECT_EQ(store.TextureSize(999), Vec2{});

  // The region ends exactly at the texture's edge: 1 + 2 = 3 across and 1 + 1 = 2 down.
  store.UpdateTexture(a, 1, 1, 2, 1, pixels);
  store.DestroyTexture(a);
  EXPECT_EQ(store.TextureSize(a), Vec2{});
  store.DestroyTexture(a);  // twice is harmless
  const TextureId c = store.CreateTexture(5, 4, nullptr);
  EXPECT_EQ(c, a) << "freed ids are reused";
  // A reused id must report the new size, and b must be untouched by the reuse.
  EXPECT_EQ(store.TextureSize(c), (Vec2{5, 4}));
  EXPECT_EQ(store.TextureSize(b), (Vec2{1, 1}));
}

// A list naming a freed texture draws nothing for it instead of failing.
TEST_P(TextureStores, FreedTextureInListIsSkipped) {
  const std::unique_ptr<RenderBackend> backend = GetParam().make();
  const TextureId id = backend->Textures().CreateTexture(1, 1, nullptr);
  backend->Textures().DestroyTexture(id);
  DrawList list;
  list.SetState(id, std::nullopt);
  const uint32_t v0 = list.AddVertex({{0, 0}, Color::White(), {0, 0}});
  const uint32_t v1 = list.AddVertex({{8, 0}, Color::White(), {1, 0}});
  const uint32_t v2 = list.AddVertex({{0, 8}, Color::White(), {0, 1}});
  list.AddTriangle(v0, v1, v2);
  backend->Present(list, Color::Black());
  // Reaching this line is the main check: Present has returned despite the stale id.
  EXPECT_EQ(backend->TargetSize(), (Vec2{16, 16}));
}

INSTANTIATE_TEST_SUITE_P(Backends, TextureStores,
                         ::testing::Values(BackendCase{"Null", [] { return std::make_unique<NullBackend>(16, 16); }},
                                           BackendCase{"Offscreen",
                                                       [] { return std::make_unique<OffscreenBackend>(16, 16); }}),
                         [](const auto& info) { return info.param.name; });

TEST(NullBackend, CountsFramesAndResizes) {
  NullBackend backend(540, 960);
  // An empty list still counts as a frame.
  backend.Present(DrawList{}, Color::White());
  backend.Present(DrawList{}, Color::White());
  EXPECT_EQ(backend.FrameCount(), 2);
  backend.SetTargetSize(1080, 1920);
  EXPECT_EQ(backend.TargetSize(), (Vec2{1080, 1920}));
}

}  // namespace
}  // namespace inkleap
