/*
 * Draws UI scenes into an offscreen image and checks the colours of chosen pixels. A test builds a
 * UiScene, Picture turns its canvases into a draw list and presents that over BACKGROUND, and the
 * test reads pixels back at points that UiScene converts from canvas units. No frame is ticked
 * before drawing, so anything a tick would lay out has to be rebuilt by hand first. The pictures
 * share one font library.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "UiTestSupport.h"
#include "platform/core/AssetDirectory.h"
#include "platform/graphics/RenderContext.h"
#include "platform/render/IconLibrary.h"
#include "platform/render/OffscreenBackend.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/StackLayout.h"
#include "platform/ui/UiRenderer.h"

namespace inkleap {
namespace {

using testing::UiScene;

// Also the colour the tests expect wherever nothing has been drawn.
constexpr Color BACKGROUND = Color{0.08f, 0.09f, 0.12f, 1};

// Opens the fonts on the first call and keeps them for later ones, so a new Picture does not load
// them again.
FontLibrary& Fonts() {
  static std::unique_ptr<FontLibrary> fonts = [] {
    Result<std::unique_ptr<FontLibrary>> created = FontLibrary::Create();
    EXPECT_TRUE(created.Ok()) << (created.Ok() ? "" : created.ErrorMessage());
    return created.Ok() ? std::move(created.Value()) : nullptr;
  }();
  return *fonts;
}

// Everything the UI needs to draw into an offscreen image.
struct Picture {
  // The size has to match the canvas's screen size, because At takes screen pixels. The large
  // panel below sets 1080 x 1920 on both.
  explicit Picture(int width = 540, int height = 960) : image(width, height) {}

  void Render(const Scene& scene) {
    // Without this, a second Render on the same Picture would draw the earlier scene again
    // underneath.
    list.Clear();
    DrawCanvases(scene, context);
    image.Present(list, BACKGROUND);
  }
  Pixel At(Vec2 pixels) const { return image.ReadPixel(static_cast<int>(pixels.x), static_cast<int>(pixels.y)); }

  // Members are built in this order and destroyed in reverse. The image comes first because the
  // icons and glyphs take its texture store; the context comes last because it refers to the rest.
  OffscreenBackend image;
  DrawList list;
  Tessellator tessellator{list};
  IconLibrary icons{image.Textures(), AssetPath("icons").string()};
  GlyphAtlas glyphs{Fonts(), image.Textures()};
  RenderContext context{list, tessellator, image.Textures(), icons, glyphs};
};

// Compares red, green and blue and ignores alpha. Adding 0.5 before the cast rounds to the nearest
// step, so BACKGROUND is compared as 20, 23, 31.
bool Near(Pixel p, Color c, int tolerance = 6) {
  return std::abs(p.r - static_cast<int>(c.r * 255 + 0.5f)) <= tolerance &&
         std::abs(p.g - static_cast<int>(c.g * 255 + 0.5f)) <= tolerance &&
         std::abs(p.b - static_cast<int>(c.b * 255 + 0.5f)) <= tolerance;
}

struct FillCase {
  const char* name;
  Sprite sprite;
  FillMethod method;
  // The meaning depends on the method: 0 is left and 1 right for Horizontal, 0 is bottom and 1 top
  // for Vertical, and 2 is the top for Radial360.
  int origin;
  Vec2 shown;   // a point that shows, units from the image's centre
  Vec2 hidden;  // a point hidden by the fill
};

TEST(UiPixels, ImageFillShowsOnlyItsPart) {
  const Color red = Color::FromRgb(0xE8403A);
  const FillCase cases[] = {
      {"bar from the left", Sprite{}, FillMethod::Horizontal, 0, {-100, 0}, {100, 0}},
      {"bar from the right", Sprite{}, FillMethod::Horizontal, 1, {100, 0}, {-100, 0}},
      {"rounded bar keeps its shape", Sprite::MakeRoundedRect({1, 1}, 20), FillMethod::Horizontal, 0, {-100, 0}, {100, 0}},
      {"column from the bottom", Sprite{}, FillMethod::Vertical, 0, {0, -15}, {0, 15}},
      {"column from the top", Sprite{}, FillMethod::Vertical, 1, {0, 15}, {0, -15}},
      {"clock from the top, clockwise", Sprite::MakeCircle(), FillMethod::Radial360, 2, {10, 10}, {-10, 10}},
  };
  for (const FillCase& c : cases) {
    UiScene ui;
    Image& bar = ui.Box(ui.canvas.GetGameObject(), "InkAmount", {0, 0}, {300, 60}, red);
    bar.SetSprite(c.sprite);
    bar.SetFillMethod(c.method);
    bar.SetFillOrigin(c.origin);
    // On the 300 x 60 box, 0.6 from the left covers x from -150 to 30, so -100 shows and 100 does
    // not. From the bottom it covers y from -30 to 6. A quarter turn clockwise from the top fills
    // the upper right, which holds {10, 10}.
    bar.SetFillAmount(c.method == FillMethod::Radial360 ? 0.25f : 0.6f);
    Picture picture;
    picture.Render(ui.scene);
    EXPECT_TRUE(Near(picture.At(ui.FromCentre(c.shown)), red)) << c.name;
    EXPECT_TRUE(Near(picture.At(ui.FromCentre(c.hidden)), BACKGROUND)) << c.name;
  }
}

TEST(UiPixels, RichTextColoursReachThePixels) {
  UiScene ui;
  GameObject& object = CreateUiObject(ui.canvas.GetGameObject(), "TotalInkText");
  object.GetComponent<RectTransform>()->SetSizeDelta({300, 80});
  Text& text = object.AddComponent<Text>();
  text.SetFontSize(60);
  text.SetBold(true);
  text.SetText("<color=#FF3E3E>20</color>%");
  Picture picture;
  picture.Render(ui.scene);
  const Rect area = object.GetComponent<RectTransform>()->ScreenRect();
  int redCount = 0, whiteCount = 0;
  // Start values that the first matching pixel replaces. With no white found, whiteLeft would stay
  // huge and the order check would pass, so the counts are checked too.
  float redRight = 0, whiteLeft = 1e9f;
  for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
      const Pixel p = picture.image.ReadPixel(x, y);
      // The tag's colour is 255, 62, 62, inside these bounds. Edge pixels blended well into the
      // dark background count as neither red nor white.
      if (p.r > 230 && p.g < 90 && p.b < 90) {
        ++redCount;
        redRight = std::max(redRight, static_cast<float>(x));
      } else if (p.r > 230 && p.g > 230 && p.b > 230) {
        ++whiteCount;
        whiteLeft = std::min(whiteLeft, static_cast<float>(x));
      }
    }
  }
  EXPECT_GT(redCount, 100) << "the red digits";
  EXPECT_GT(whiteCount, 100) << "the white percent sign";
  EXPECT_LT(redRight, whiteLeft) << "red first, then white";

  // Fading the text's group dims its pixels.
  text.SetAlpha(0.0f);
  picture.Render(ui.scene);
  EXPECT_TRUE(Near(picture.At({area.Center().x, area.Center().y}), BACKGROUND));
}

// A pop-up as the game builds them: title, body, a progress bar, a scroll list, two icon buttons.
void BuildSamplePanel(UiScene& ui) {
  GameObject& root = ui.canvas.GetGameObject();
  Image& dim = ui.Box(root, "Dim", {0, 0}, {0, 0}, Color{0, 0, 0, 0.45f});
  // Stretch makes the box follow its parent, which is why it is created with size zero.
  dim.GetRectTransform().Stretch();
  Image& panel = ui.Box(root, "ResultPanel", {0, 0}, {440, 680}, Color::FromRgb(0xFBF6EC));
  panel.SetSprite(Sprite::MakeRoundedRect({1, 1}, 28));
  GameObject& p = panel.GetGameObject();

  GameObject& title = CreateUiObject(p, "Title");
  RectTransform& titleRect = *title.GetComponent<RectTransform>();
  titleRect.SetAnchors({0, 1}, {1, 1});
  titleRect.SetPivot({0.5f, 1});
  // Measured from the panel's top edge: 20 units in at either side and from 24 to 90 below it, a
  // strip of 400 x 66. The body starts at 96, just under it.
  titleRect.SetOffsets({20, -90}, {-20, -24});
  Text& titleText = title.AddComponent<Text>();
  titleText.SetFace(FontFace::Heading);
  titleText.SetFontSize(44);
  titleText.SetColor(Color::FromRgb(0x3A3550));
  titleText.SetText("LEVEL <color=#878787>00</color>7");

  GameObject& body = CreateUiObject(p, "Body");
  RectTransform& bodyRect = *body.GetComponent<RectTransform>();
  bodyRect.SetAnchors({0, 1}, {1, 1});
  bodyRect.SetPivot({0.5f, 1});
  bodyRect.SetOffsets({30, -180}, {-30, -96});
  Text& bodyText = body.AddComponent<Text>();
  bodyText.SetFontSize(22);
  bodyText.SetColor(Color::FromRgb(0x5A5670));
  bodyText.SetText("Draw one line so the ball reaches the cup. Use <color=#E8403A>less ink</color> for <b>more medals</b>.");

  Image& track = ui.Box(p, "InkBar", {0, 120}, {360, 28}, Color::FromRgb(0xE4DCCB));
  track.SetSprite(Sprite::MakeCapsule({1, 1}));
  Image& fill = ui.Box(track.GetGameObject(), "InkAmount", {0, 0}, {0, 0}, Color::FromRgb(0x4C9BE8));
  fill.GetRectTransform().Stretch();
  fill.SetSprite(Sprite::MakeCapsule({1, 1}));
  // The fill covers 216 of the track's 360 units, x from -180 to 36. The pixel test relies on
  // this: x = 0 shows the fill and x = 90 the track.
  fill.SetFillAmount(0.6f);

  Image& viewport = ui.Box(p, "LevelList", {0, -70}, {360, 240}, Color::FromRgb(0xEFE7D8));
  ScrollRect& scroll = viewport.GetGameObject().AddComponent<ScrollRect>();
  GameObject& content = CreateUiObject(viewport.GetGameObject(), "Content");
  RectTransform& contentRect = *content.GetComponent<RectTransform>();
  contentRect.SetAnchors({0, 1}, {1, 1});
  contentRect.SetPivot({0.5f, 1});
  contentRect.SetSizeDelta({0, 0});
  StackLayout& stack = content.AddComponent<StackLayout>();
  stack.SetSpacing(8);
  stack.SetPadding(8);
  stack.SetStretchChildren(true);
  stack.SetFitContent(true);
  for (int i = 1; i <= 8; ++i) {
    // The width is 0 because the stack stretches its children; 56 is the row height.
    Button& row = ui.MakeButton(content, "Level " + std::to_string(i), {0, 0}, {0, 56}, nullptr,
                                "Chapter " + std::to_string(i));
    auto& rowImage = *row.GetGameObject().GetComponent<Image>();
    rowImage.SetSprite(Sprite::MakeRoundedRect({1, 1}, 12));
    rowImage.SetColor(i % 2 ? Color::FromRgb(0xFFD166) : Color::FromRgb(0x8FD694));
    // Found because MakeButton was given label text; without it there is no label child.
    Text& label = *row.GetGameObject().GetComponentInChildren<Text>();
    label.SetColor(Color::FromRgb(0x3A3550));
  }
  // Sizes the content now, since the scroll position set below depends on its height.
  stack.Rebuild();
  scroll.SetContent(&contentRect);
  // 1 is the top and 0 the bottom, so the list sits a fifth of the way down, about 56 units. Row 5
  // then crosses the viewport's lower edge, and the pixel checked 5 units below that edge would
  // show the row if clipping failed.
  scroll.SetVerticalNormalizedPosition(0.8f);

  const struct {
    const char* name;
    const char* icon;
    Color color;
    float x;
  } buttons[] = {{"Retry", "back", Color::FromRgb(0xE8403A), -100}, {"NextLevel", "next", Color::FromRgb(0x4CAF50), 100}};
  for (const auto& b : buttons) {
    Button& button = ui.MakeButton(p, b.name, {b.x, -260}, {170, 80});
    Image& face = *button.GetGameObject().GetComponent<Image>();
    face.SetSprite(Sprite::MakeRoundedRect({1, 1}, 20));
    face.SetColor(b.color);
    Image& icon = ui.Box(button.GetGameObject(), "Icon", {0, 0}, {52, 52});
    icon.SetSprite(Sprite::MakeIcon(b.icon));
    // Lets a tap on the icon reach the button under it.
    icon.SetRaycastTarget(false);
  }
}

TEST(UiPixels, SamplePanelDrawsItsPartsClippedAndInOrder) {
  UiScene ui;
  BuildSamplePanel(ui);
  Picture picture;
  picture.Render(ui.scene);
  // With the variable set, the picture is also saved to that path for viewing, and a failed save
  // fails the test.
  if (const char* path = std::getenv("INKLEAP_UI_CHECK_PNG")) {
    const Result<void> saved = picture.image.SavePng(path);
    EXPECT_TRUE(saved.Ok()) << saved.ErrorMessage();
  }
  // The progress bar: fill colour at 50 %, track colour at 75 %.
  EXPECT_TRUE(Near(picture.At(ui.FromCentre({0, 120})), Color::FromRgb(0x4C9BE8)));
  EXPECT_TRUE(Near(picture.At(ui.FromCentre({90, 120})), Color::FromRgb(0xE4DCCB)));
  // The scroll list clips its rows: the panel's colour just below the viewport.
  EXPECT_TRUE(Near(picture.At(ui.FromCentre({0, -70 - 125})), Color::FromRgb(0xFBF6EC)));
  // The dim veil darkens the background around the panel.
  const Pixel outside = picture.At({10, 10});
  EXPECT_LT(outside.r, BACKGROUND.r * 255);
  // The icons draw over the button faces.
  EXPECT_FALSE(Near(picture.At(ui.FromCentre({-100, -260})), Color::FromRgb(0xE8403A), 30));

  // The same panel on a twice-as-large screen is the same picture, scaled.
  UiScene big;
  big.canvas.SetScreenSize({1080, 1920});
  BuildSamplePanel(big);
  Picture large(1080, 1920);
  large.Render(big.scene);
  // The offsets are the same canvas units as before; FromCentre maps them to the larger screen's
  // pixels.
  EXPECT_TRUE(Near(large.At(big.FromCentre({0, 120})), Color::FromRgb(0x4C9BE8)));
  EXPECT_TRUE(Near(large.At(big.FromCentre({90, 120})), Color::FromRgb(0xE4DCCB)));
}

}  // namespace
}  // namespace inkleap
