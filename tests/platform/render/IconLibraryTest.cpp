/*
 * Rasterizes icons from SVG files and checks the pixels, the cache and the failures. The first
 * test reads raw RGBA bytes straight from the rasterizer, while the others go through IconLibrary
 * with a NullTextureStore, whose live count shows how many textures exist. LogCapture diverts the
 * log sink while it lives, so the number of warnings can be checked.
 */
#include "platform/render/IconLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/AssetDirectory.h"
#include "platform/core/Log.h"
#include "platform/render/NullBackend.h"
#include "platform/render/SvgRasterizer.h"

namespace inkleap {
namespace {

const std::string ICONS = AssetPath("icons").string();

// Collects log lines for the length of a test.
class LogCapture {
 public:
  // The sink is swapped while `previous_` is initialized. `lines` is declared before it and so
  // already exists when the first line can arrive. The lambda holds `this`, so the object must
  // stay where it is.
  LogCapture() : previous_(SetLogSink([this](std::string_view line) { lines.emplace_back(line); })) {}
  ~LogCapture() { SetLogSink(std::move(previous_)); }
  std::vector<std::string> lines;

 private:
  LogSink previous_;
};

TEST(SvgRasterizer, StarFillsItsMiddleAndLeavesCornersClear) {
  Result<std::vector<uint8_t>> star = RasterizeSvgFile(ICONS + "/star.svg", 48, 48);
  ASSERT_TRUE(star.Ok()) << star.ErrorMessage();
  ASSERT_EQ(star->size(), 48u * 48u * 4u);
  // Rows of four bytes per pixel, alpha last: (24, 26) reads byte (26 * 48 + 24) * 4 + 3 = 5091.
  auto alpha = [&](int x, int y) { return (*star)[(y * 48 + x) * 4 + 3]; };
  EXPECT_EQ(alpha(24, 26), 255);
  EXPECT_EQ(alpha(0, 0), 0);
  EXPECT_EQ(alpha(47, 47), 0);
  // Crisp, anti-aliased edges: some pixels are partly covered.
  int partial = 0;
  for (int i = 0; i < 48 * 48; ++i) partial += (*star)[i * 4 + 3] > 0 && (*star)[i * 4 + 3] < 255 ? 1 : 0;
  EXPECT_GT(partial, 20);
}

TEST(IconLibrary, RasterizesAtTheRequestedSizeAndCaches) {
  NullTextureStore store;
  IconLibrary icons(store, ICONS);
  const std::optional<TextureId> small = icons.Icon("star", 32);
  const std::optional<TextureId> large = icons.Icon("star", 96);
  ASSERT_TRUE(small && large);
  EXPECT_NE(*small, *large);
  EXPECT_EQ(store.TextureSize(*small), (Vec2{32, 32}));
  EXPECT_EQ(store.TextureSize(*large), (Vec2{96, 96}));
  // Asking again for a size already made returns the same id, and the live count stays at two.
  EXPECT_EQ(icons.Icon("star", 32), small);
  EXPECT_EQ(store.LiveCount(), 2);
  icons.Clear();
  EXPECT_EQ(store.LiveCount(), 0);
}

TEST(IconLibrary, MissingOrBrokenIconYieldsNoneAndLogsOnce) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "inkleap-icons";
  std::filesystem::create_directories(dir);
  // The text stops inside the rect tag, so the file exists but is not well-formed XML.
  std::ofstream(dir / "broken.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect";
  NullTextureStore store;
  IconLibrary icons(store, dir.string());
  LogCapture log;
  for (const char* name : {"nothing-here", "broken"}) {
    // Cleared per name, so the two requests that follow must add exactly one line between them: a
    // failed icon is remembered and not reported again.
    log.lines.clear();
    EXPECT_FALSE(icons.Icon(name, 64).has_value()) << name;
    EXPECT_FALSE(icons.Icon(name, 64).has_value()) << name;
    ASSERT_EQ(log.lines.size(), 1u) << name;
    EXPECT_NE(log.lines[0].find(name), std::string::npos) << log.lines[0];
  }
  EXPECT_EQ(store.LiveCount(), 0);
}

}  // namespace
}  // namespace inkleap
