/*
 * Draws small scenes through OffscreenBackend and reads single pixels back to check blending,
 * clipping, texture sampling, partial fills and PNG output. Each scene is built by a Tessellator
 * writing into a DrawList, which Present then draws over a clear colour; ReadPixel and SavePng
 * come after that and see the presented picture. Textures are created in the backend's own store
 * before the list that uses them is drawn.
 */
#include "platform/render/OffscreenBackend.h"

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "TestPicture.h"
#include "platform/core/AssetDirectory.h"
#include "platform/render/IconLibrary.h"
#include "platform/render/Tessellator.h"

namespace inkleap {
namespace {

const Pixel WHITE{255, 255, 255, 255};
const Pixel RED{255, 0, 0, 255};

TEST(OffscreenBackend, DrawsAntiAliasedCircle) {
  OffscreenBackend backend(64, 64);
  DrawList list;
  Tessellator tess(list);
  tess.FillCircle({32, 32}, 20, {1, 0, 0, 1});
  backend.Present(list, Color::White());

  EXPECT_EQ(backend.ReadPixel(32, 32), RED);
  EXPECT_EQ(backend.ReadPixel(2, 2), WHITE);
  EXPECT_EQ(backend.ReadPixel(32, 60), WHITE);
  // A pixel the rim crosses is part red, part white: the edge is blended, not stepped.
  const Pixel edge = backend.ReadPixel(45, 46);  // its centre lies 19.8 px from the middle
  // Red and white both have a full red channel, so blending leaves it at 255 and only green and
  // blue show the coverage. The limits of 40 and 215 accept a pixel covered by roughly 16 to 84
  // percent.
  EXPECT_EQ(edge.r, 255);
  EXPECT_GT(edge.g, 40);
  EXPECT_LT(edge.g, 215);
  EXPECT_EQ(edge.g, edge.b);
}

TEST(OffscreenBackend, ClipRectClips) {
  OffscreenBackend backend(40, 20);
  DrawList list;
  Tessellator tess(list);
  // The state applies to what is added after it, so it has to be set before the red fill. The clip
  // ends at x = 20, exclusive: pixel 19 is red and pixel 20 keeps the background.
  list.SetState(NO_TEXTURE, Rect{0, 0, 20, 20});
  tess.FillRect({0, 0, 40, 20}, {1, 0, 0, 1});
  list.SetState(NO_TEXTURE, std::nullopt);
  tess.FillRect({0, 15, 40, 5}, {0, 0, 1, 1});
  backend.Present(list, Color::White());

  EXPECT_EQ(backend.ReadPixel(10, 5), RED);
  EXPECT_EQ(backend.ReadPixel(19, 5), RED);
  EXPECT_EQ(backend.ReadPixel(20, 5), WHITE);
  EXPECT_EQ(backend.ReadPixel(35, 5), WHITE);
  EXPECT_EQ(backend.ReadPixel(35, 17), (Pixel{0, 0, 255, 255}));  // the clip ended with its batch
}

TEST(OffscreenBackend, TexturedQuadSamplesTheTextureTinted) {
  OffscreenBackend backend(100, 100);
  // Four texels: red, green / blue, white.
  const uint8_t texels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  const TextureId texture = backend.Textures().CreateTexture(2, 2, texels);
  ASSERT_NE(texture, NO_TEXTURE);
  DrawList list;
  Tessellator tess(list);
  // Each texel is stretched to 50 * 25 pixels, so the red one has its centre at (25, 12.5). The
  // pixels read below lie further out towards the corners than the texel centres, away from where
  // neighbouring texels could mix.
  tess.Image(texture, {0, 0, 100, 50}, {0, 0, 1, 1}, Color::White());
  // The source rectangle is a position and a size in texture units, so it picks the bottom-right
  // quarter, the white texel. White times the tint (1, 1, 0) gives pure yellow.
  tess.Image(texture, {0, 50, 100, 50}, {0.5f, 0.5f, 0.5f, 0.5f}, {1, 1, 0, 1});  // white texel, tinted yellow
  backend.Present(list, Color::Black());

  EXPECT_EQ(backend.ReadPixel(12, 6), RED);
  EXPECT_EQ(backend.ReadPixel(87, 6), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(backend.ReadPixel(12, 43), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(backend.ReadPixel(50, 75), (Pixel{255, 255, 0, 255}));
}

struct FillCase {
  const char* name;
  ImageFill fill;
  Vec2 inside;   // pixels that must be drawn ...
  Vec2 outside;  // ... and left alone
};

class ImageFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFillTest, ShowsOnlyTheFilledPart) {
  const FillCase& c = GetParam();
  OffscreenBackend backend(100, 100);
  const uint8_t white[] = {255, 255, 255, 255};
  const TextureId texture = backend.Textures().CreateTexture(1, 1, white);
  DrawList list;
  Tessellator tess(list);
  // The texture is a single white texel, so the red comes from the tint alone, and a pixel the
  // fill leaves out shows the white background.
  tess.ImageFilled(texture, {0, 0, 100, 100}, {0, 0, 1, 1}, {1, 0, 0, 1}, c.fill);
  backend.Present(list, Color::White());
  EXPECT_EQ(backend.ReadPixel(static_cast<int>(c.inside.x), static_cast<int>(c.inside.y)), RED);
  EXPECT_EQ(backend.ReadPixel(static_cast<int>(c.outside.x), static_cast<int>(c.outside.y)), WHITE);
}

// Each fill gives a method, an amount, an origin and a clockwise flag. On the 100 pixel square,
// 0.3 from the left ends at x = 30, so 25 is red and 35 is not; from the right it starts at 70, so
// 75 is red and 65 is not. Origin 0 means left or bottom and 1 means right or top, but the radial
// method counts differently: there 0 is the bottom and 2 the top.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillTest,
    ::testing::Values(FillCase{"LeftThird", {FillMethod::Horizontal, 0.3f, 0, true}, {25, 50}, {35, 50}},
                      FillCase{"FromRight", {FillMethod::Horizontal, 0.3f, 1, true}, {75, 50}, {65, 50}},
                      FillCase{"FromBottom", {FillMethod::Vertical, 0.25f, 0, true}, {50, 80}, {50, 70}},
                      FillCase{"FromTop", {FillMethod::Vertical, 0.25f, 1, true}, {50, 20}, {50, 30}},
                      // From the top, clockwise: a quarter shows the top-right quadrant only.
                      FillCase{"RadialQuarter", {FillMethod::Radial360, 0.25f, 2, true}, {75, 25}, {25, 25}},
                      FillCase{"RadialQuarterCounter", {FillMethod::Radial360, 0.25f, 2, false}, {25, 25}, {75, 25}},
                      // Three quarters from the bottom, clockwise: all but the bottom-right quadrant.
                      FillCase{"RadialThreeQuarters", {FillMethod::Radial360, 0.75f, 0, true}, {75, 25}, {75, 75}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OffscreenBackend, SavesPngThatReadsBack) {
  OffscreenBackend backend(540, 960);
  DrawList list;
  Tessellator tess(list);
  IconLibrary icons(backend.Textures(), AssetPath("icons").string());
  testing::DrawTestPicture(tess, &icons);
  // Drawn last, so the top-left pixel has a known colour whatever the picture puts there.
  tess.FillRect({0, 0, 4, 4}, {1, 0, 0, 1});
  backend.Present(list, Color::FromRgb(0xf4f1ea));

  const std::string path = ::testing::TempDir() + "render-check.png";
  ASSERT_TRUE(backend.SavePng(path).Ok());
  std::ifstream file(path, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 8u);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));

  int w = 0, h = 0, channels = 0;
  // Asking for 4 channels gives RGBA whatever the file stores, which the offsets below depend on.
  stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(w, 540);
  EXPECT_EQ(h, 960);
  EXPECT_EQ((Pixel{pixels[0], pixels[1], pixels[2], pixels[3]}), RED);
  const Pixel middle = backend.ReadPixel(270, 480);
  // Pixel (270, 480) is 480 full rows of 540 plus 270, times four bytes: offset 1037880. Comparing
  // it with ReadPixel would show swapped channels or shifted rows.
  const stbi_uc* m = pixels + (480 * 540 + 270) * 4;
  EXPECT_EQ((Pixel{m[0], m[1], m[2], m[3]}), middle);
  stbi_image_free(pixels);

  // INKLEAP_RENDER_CHECK=FILE keeps a copy of the picture for a look by eye.
  if (const char* keep = std::getenv("INKLEAP_RENDER_CHECK")) {
    ASSERT_TRUE(backend.SavePng(keep).Ok());
  }
}

TEST(OffscreenBackend, SavePngIntoMissingFolderFails) {
  OffscreenBackend backend(8, 8);
  backend.Present(DrawList{}, Color::White());
  const Result<void> saved = backend.SavePng("/nonexistent-folder/picture.png");
  ASSERT_FALSE(saved.Ok());
  EXPECT_NE(saved.ErrorMessage().find("/nonexistent-folder/picture.png"), std::string::npos);
}

}  // namespace
}  // namespace inkleap
