// Each renderer drawn through the offscreen backend and read back at pixels: inside its shape it
// shows its colour, just outside it shows the background.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "GraphicsTestKit.h"
#include "platform/core/Log.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TextMesh.h"

namespace inkleap {
namespace {

constexpr Color INK = {0.1f, 0.4f, 0.9f, 1.0f};
constexpr Color OUTLINE = {0.9f, 0.2f, 0.1f, 1.0f};
constexpr Color RED = {1, 0, 0, 1};
constexpr Color BLUE = {0, 0, 1, 1};

// A world point and the colour its pixel must show, within the default tolerance of Shows.
struct Expect {
  Vec2 at;
  Color color;
};

// One scene and the pixels to probe in it. `build` fills a fresh rig before the frame is drawn.
// `name` becomes part of the test's name, so it must be unique and made of letters and digits,
// without spaces.
struct PixelCase {
  std::string name;
  std::function<void(RenderRig&)> build;
  std::vector<Expect> expects;
};

// Returns the renderer so a case can change it further before the frame is drawn. The colour is
// INK by default; the texture cases set white so the texels show untinted.
SpriteRenderer& AddSprite(RenderRig& rig, Sprite sprite, Vec2 position = {}, float degrees = 0.0f) {
  GameObject& o = rig.Object("Sprite", position);
  o.GetTransform().SetLocalRotation(degrees);
  auto& r = o.AddComponent<SpriteRenderer>();
  r.sprite = std::move(sprite);
  r.color = INK;
  return r;
}

// The points count as world positions unless a case turns off `useWorldSpace`.
LineRenderer& AddLine(RenderRig& rig, std::vector<Vec2> points, float width) {
  auto& line = rig.Object("Line").AddComponent<LineRenderer>();
  line.SetPositions(points);
  line.SetWidth(width);
  line.SetColor(INK);
  return line;
}

MeshRenderer& AddMesh(RenderRig& rig, std::vector<Vec2> outline, Vec2 position = {}) {
  auto& mesh = rig.Object("Mesh", position).AddComponent<MeshRenderer>();
  mesh.material.color = INK;
  mesh.SetOutline(outline);
  return mesh;
}

TextureId RedBlueTexture(RenderRig& rig) {
  // Four texels in a row: red, red, blue, blue.
  const std::array<uint8_t, 16> rgba{255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
  // One row of four RGBA texels, 4 * 4 = 16 bytes.
  return rig.backend.Textures().CreateTexture(4, 1, rgba.data());
}

// The first corner is not repeated, so the left side, x = -2, is drawn only when the shape is
// closed. The loop and open line cases differ at exactly that side.
const std::vector<Vec2> SQUARE_LOOP{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};

std::vector<PixelCase> Cases() {
  const Color BG = TEST_BACKGROUND;
  // Probes keep clear of the shapes' edges, where a pixel may be partly covered. One pixel is 0.05
  // units wide.
  return {
      {"SpriteCircle", [](RenderRig& rig) { AddSprite(rig, Sprite::MakeCircle(2.0f), {1, 1}); },
       {{{1, 1}, INK}, {{1.8f, 1}, INK}, {{1.9f, 1.9f}, BG}, {{2.2f, 1}, BG}}},
      {"SpriteTurnedWithItsTransform", [](RenderRig& rig) { AddSprite(rig, Sprite::MakeRect({4, 4}), {}, 45.0f); },
       {{{0, 0}, INK}, {{2.6f, 0}, INK}, {{0, -2.6f}, INK}, {{1.8f, 1.8f}, BG}}},
      {"SpriteScaledByItsParent",
       [](RenderRig& rig) {
         GameObject& parent = rig.Object("Parent", {-2, -2});
         parent.GetTransform().SetLocalScale({2, 2});
         GameObject& child = rig.Object("Child", {}, &parent);
         // Doubled by the parent, this puts the centre at (-2 + 2 * 1, -2) = (0, -2) and makes the
         // unit sprite 2 wide, from x = -1 to 1. Ink at 0.8 and background at 1.2 therefore check
         // both the offset and the size.
         child.GetTransform().SetLocalPosition({1, 0});
         child.AddComponent<SpriteRenderer>().color = INK;
       },
       {{{0.8f, -2}, INK}, {{-0.8f, -2.8f}, INK}, {{1.2f, -2}, BG}, {{-1.5f, -2}, BG}}},
      {"SpriteFlippedUpsideDown",
       [](RenderRig& rig) { AddSprite(rig, Sprite::MakeTriangle({2, 2})).flipY = true; },
       {{{0, 0.8f}, INK}, {{-0.7f, 0.8f}, INK}, {{-0.7f, -0.8f}, BG}}},
      {"SpriteRoundedCorners", [](RenderRig& rig) { AddSprite(rig, Sprite::MakeRoundedRect({4, 2}, 0.8f)); },
       {{{0, 0}, INK}, {{1.9f, 0}, INK}, {{1.93f, 0.93f}, BG}, {{-1.93f, -0.93f}, BG}}},
      {"SpriteStarHasNotches", [](RenderRig& rig) { AddSprite(rig, Sprite::MakeStar(5, 0.5f, 4.0f)); },
       {{{0, 0}, INK}, {{0, 1.8f}, INK}, {{-0.88f, 1.21f}, BG}}},
      {"SpriteIconTinted", [](RenderRig& rig) { AddSprite(rig, Sprite::MakeIcon("star", 3.0f)); },
       {{{0, 0}, INK}, {{1.45f, 1.45f}, BG}, {{-1.45f, -1.45f}, BG}}},
      {"SpriteTexture",
       [](RenderRig& rig) {
         Sprite s = Sprite::MakeTexture(RedBlueTexture(rig), {0, 0, 1, 1}, {4, 2});
         // The texture is 4 : 1 and the sprite 2 : 1; it has to stretch over the full 4 x 2 for
         // the probes to hold.
         s.preserveAspect = false;
         AddSprite(rig, s).color = Color::White();
       },
       {{{-1.5f, 0}, RED}, {{1.5f, 0}, BLUE}, {{2.2f, 0}, BG}}},
      {"SpriteTextureScrolledWraps",
       [](RenderRig& rig) {
         Sprite s = Sprite::MakeTexture(RedBlueTexture(rig), {0, 0, 1, 1}, {4, 2});
         s.preserveAspect = false;
         SpriteRenderer& r = AddSprite(rig, s);
         r.color = Color::White();
         // Half a texture is two texels. The probe at x = -1.5 moves from u = 0.125 to 0.625,
         // which is blue; the one at 1.5 moves from 0.875 to 1.375, which wraps to 0.375, red.
         r.material.SetVector("_Offset", {0.5f, 0});
       },
       {{{-1.5f, 0}, BLUE}, {{1.5f, 0}, RED}}},
      {"LineAlongItsPoints", [](RenderRig& rig) { AddLine(rig, {{-3, 0}, {3, 0}}, 0.5f); },
       {{{-2, 0}, INK}, {{0, 0}, INK}, {{3.15f, 0}, INK}, {{0, 0.4f}, BG}, {{0, -0.4f}, BG}, {{3.4f, 0}, BG}}},
      {"LineLocalToItsTransform",
       [](RenderRig& rig) {
         LineRenderer& line = AddLine(rig, {{0, 0}, {2, 0}}, 0.4f);
         line.useWorldSpace = false;
         // Turned a quarter and raised by 2, the line runs from (0, 2) to (0, 4). The background
         // probe at (1, 2) lies where it would be without the turn.
         line.GetTransform().SetLocal({0, 2}, 90.0f, {1, 1});
       },
       {{{0, 3}, INK}, {{0, 3.9f}, INK}, {{1, 2}, BG}}},
      {"LineLoopCloses", [](RenderRig& rig) { AddLine(rig, SQUARE_LOOP, 0.3f).loop = true; },
       {{{-2, 0}, INK}, {{0, -2}, INK}, {{0, 0}, BG}}},
      {"LineOpenStaysOpen", [](RenderRig& rig) { AddLine(rig, SQUARE_LOOP, 0.3f); },
       {{{0, -2}, INK}, {{-2, 0}, BG}}},
      {"LineDashed",
       [](RenderRig& rig) {
         LineRenderer& line = AddLine(rig, {{-4, 0}, {4, 0}}, 0.2f);
         // Dashes and gaps of 1 from x = -4 put ink on -4 to -3, -2 to -1, 0 to 1 and 2 to 3, with
         // gaps between.
         line.material.dashLength = 1.0f;
         line.material.gapLength = 1.0f;
       },
       {{{-3.5f, 0}, INK}, {{0.5f, 0}, INK}, {{-2.5f, 0}, BG}, {{1.5f, 0}, BG}}},
      {"LineDashesScrollWithTheOffset",
       [](RenderRig& rig) {
         LineRenderer& line = AddLine(rig, {{-4, 0}, {4, 0}}, 0.2f);
         line.material.dashLength = 1.0f;
         line.material.gapLength = 1.0f;
         // Half of the 2 unit pattern, so dashes and gaps trade places: the probes are those of
         // the case above with ink and background swapped.
         line.material.textureOffset = {0.5f, 0};
       },
       {{{-2.5f, 0}, INK}, {{1.5f, 0}, INK}, {{-3.5f, 0}, BG}, {{0.5f, 0}, BG}}},
      {"LineWidensFromStartToEnd",
       [](RenderRig& rig) {
         LineRenderer& line = AddLine(rig, {{-4, 0}, {0, 0}, {4, 0}}, 0.2f);
         // At x = 3.5 the line is 7.5 / 8 of the way along and about 1.5 wide, so 0.5 off its
         // middle is ink. At x = -3.5 it is about 0.29 wide, and 0.4 off is background.
         line.endWidth = 1.6f;
       },
       {{{-3.5f, 0}, INK}, {{3.5f, 0.5f}, INK}, {{-3.5f, 0.4f}, BG}}},
      {"SeeThroughLineHasEvenJoins",
       [](RenderRig& rig) { AddLine(rig, {{-3, -1}, {0, 2}, {3, -1}, {3.5f, 1}}, 0.6f).SetColor(INK.WithAlpha(0.5f)); },
       {{{0, 1.8f}, Lerp(BG, INK, 0.5f)}, {{2.9f, -0.8f}, Lerp(BG, INK, 0.5f)}, {{-1.5f, 0.5f}, Lerp(BG, INK, 0.5f)},
        {{0, 1.2f}, BG}}},
      {"MeshFillsAConcaveL",
       [](RenderRig& rig) { AddMesh(rig, {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}, {-2, -2}); },
       {{{1.5f, -1.5f}, INK}, {{-1.5f, 1.5f}, INK}, {{-1.5f, -1.5f}, INK}, {{0.5f, 0.5f}, BG}, {{1.5f, 1.5f}, BG}}},
      {"MeshWithOutline",
       [](RenderRig& rig) {
         MeshRenderer& mesh = AddMesh(rig, SQUARE_LOOP);
         mesh.drawOutline = true;
         mesh.outlineColor = OUTLINE;
         // Centred on the edge, the outline covers x from 1.85 to 2.15, so it shows at 2 and is
         // gone at 2.3.
         mesh.outlineWidth = 0.3f;
       },
       {{{0, 0}, INK}, {{2, 0}, OUTLINE}, {{0, -2}, OUTLINE}, {{2.3f, 0}, BG}}},
      {"MeshThatCannotFillDrawsItsOutline",
       [](RenderRig& rig) { AddMesh(rig, {{-2, -2}, {2, 2}, {2, -2}, {-2, 2}}); },
       {{{2, 0}, INK}, {{1.5f, 0}, BG}, {{-1.5f, 0}, BG}}},
  };
}

class RendererPixels : public ::testing::TestWithParam<PixelCase> {};

TEST_P(RendererPixels, ShowsItsShape) {
  RenderRig rig;
  GetParam().build(rig);
  rig.Frame();
  for (const Expect& e : GetParam().expects) {
    EXPECT_TRUE(Shows(rig.At(e.at), e.color)) << "at world (" << e.at.x << ", " << e.at.y << ")";
  }
}

// Runs the test above once per case, named after it, so a failure or a test filter points at a
// single shape.
INSTANTIATE_TEST_SUITE_P(Renderers, RendererPixels, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<PixelCase>& info) { return info.param.name; });

// A see-through line never shows darker than its colour: no piece of it is drawn twice.
TEST(LineRenderer, SeeThroughLinesCoverEachPixelOnce) {
  std::vector<Vec2> wave;
  for (int i = 0; i <= 40; ++i) {
    const float t = static_cast<float>(i) / 40.0f;
    wave.push_back({-4.0f + 8.0f * t, 1.5f * std::sin(t * 7.0f)});
  }
  const Color color = INK.WithAlpha(0.5f);
  // Red is the channel to watch, as it differs most between ink (0.1) and background (0.9). One
  // half-transparent coat gives 0.5, about 128; a second would give 0.3, about 77, far below the
  // margin of 3.
  const int once = static_cast<int>(std::lround(Lerp(TEST_BACKGROUND, INK, 0.5f).r * 255.0f));
  for (bool dashed : {false, true}) {
    RenderRig rig;
    LineRenderer& line = AddLine(rig, wave, 0.5f);
    line.SetColor(color);
    if (dashed) {
      line.material.dashLength = 0.9f;
      line.material.gapLength = 0.4f;
    }
    rig.Frame();
    int darkest = 255, inked = 0;
    // Scans the whole frame, since a doubled piece could be at any join or dash end.
    for (int y = 0; y < RenderRig::SIZE; ++y) {
      for (int x = 0; x < RenderRig::SIZE; ++x) {
        const Pixel p = rig.backend.ReadPixel(x, y);
        darkest = std::min<int>(darkest, p.r);
        if (p.r < once + 3) ++inked;
      }
    }
    EXPECT_GE(darkest, once - 3) << (dashed ? "dashed" : "solid");
    // Keeps the darkness check from passing on an empty frame. A straight band of 8 x 0.5 units
    // would cover 160 * 10 = 1600 pixels, and the wave is longer; dashes of 0.9 in a period of 1.3
    // leave about 69 percent of that.
    EXPECT_GT(inked, dashed ? 1000 : 1500) << (dashed ? "dashed" : "solid");
  }
}

TEST(MeshRenderer, LogsAnOutlineItCannotFillOnce) {
  std::vector<std::string> lines;
  // Catches the log in `lines` and keeps the sink it replaces, to put back later.
  const LogSink previous = SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
  RenderRig rig;
  MeshRenderer& mesh = AddMesh(rig, {{-2, -2}, {2, 2}, {2, -2}, {-2, 2}});
  // A second bow-tie that cannot be filled either. Two bad outlines and two frames must still add
  // up to a single message.
  mesh.SetOutline(std::vector<Vec2>{{-1, -1}, {1, 1}, {1, -1}, {-1, 1}});
  rig.Frame();
  rig.Frame();
  // Put back before the ASSERT below, which may leave the test early while the sink still refers
  // to the local `lines`.
  SetLogSink(previous);
  EXPECT_FALSE(mesh.HasFill());
  ASSERT_EQ(lines.size(), 1u);
  // The message has to name the object, which AddMesh calls "Mesh".
  EXPECT_NE(lines[0].find("Mesh"), std::string::npos);
  // A fixed outline fills again.
  mesh.SetOutline(SQUARE_LOOP);
  // True straight after SetOutline, with no frame in between.
  EXPECT_TRUE(mesh.HasFill());
}

TEST(TextMesh, DrawsGlyphQuadsAtItsAnchor) {
  RenderRig rig;
  GameObject& o = rig.Object("Label", {0, 2});
  TextMesh& text = o.AddComponent<TextMesh>();
  text.text = "Hi <color=#FF0000>there</color>";
  text.fontSize = 1.0f;
  text.color = Color::Black();
  rig.Frame();
  int textured = 0;
  for (const DrawCommand& c : rig.list.Commands()) {
    // A quad is two triangles, six indices. Glyphs sample the atlas texture, so untextured
    // commands are left out of the count.
    if (c.texture != NO_TEXTURE) textured += static_cast<int>(c.indexCount / 6);
  }
  // "Hi" and "there" give 2 + 5; the space and the colour tags add no quad.
  EXPECT_EQ(textured, 7) << "one quad per visible glyph";
  // Centred on its object: ink on both sides of x = 0 around y = 2, nothing far below.
  const Rect bounds = text.WorldBounds();
  EXPECT_LT(bounds.x, -0.5f);
  EXPECT_GT(bounds.x + bounds.width, 0.5f);
  EXPECT_NEAR(bounds.y + 0.5f * bounds.height, 2.0f, 0.05f);
  bool inked = false;
  // Steps one pixel at a time along the middle of the text, so thin strokes are not stepped over.
  for (float x = bounds.x; x < bounds.x + bounds.width && !inked; x += 0.05f) {
    const Pixel p = rig.At({x, 2.0f});
    // Only the black "Hi" can satisfy this: the tagged word is red, with a red channel near 255,
    // and the background is about 230 in every channel.
    inked = p.r < 100 && p.g < 100;
  }
  EXPECT_TRUE(inked) << "dark glyph pixels along the text's middle";
  EXPECT_TRUE(Shows(rig.At({0, -2}), TEST_BACKGROUND));

  // The layout is kept while nothing changes, and redone when the text does.
  const GlyphQuad* before = text.Layout().quads.data();
  rig.Frame();
  // The same address means the quads were not moved to new storage by a frame in which nothing
  // changed.
  EXPECT_EQ(text.Layout().quads.data(), before);
  text.text = "Hi";
  rig.Frame();
  // Assigning the public field is enough; the next frame notices the new text and lays out two
  // glyphs.
  EXPECT_EQ(text.Layout().quads.size(), 2u);
}

}  // namespace
}  // namespace inkleap
