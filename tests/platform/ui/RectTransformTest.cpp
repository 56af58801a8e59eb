/*
 * Checks where a RectTransform ends up for given anchors, pivot, offsets, scale and rotation, and
 * how canvas units map to screen pixels. Canvas coordinates start at the bottom left with y up, on
 * a 540 x 960 reference size; screen coordinates run down from the top. The tests set layout
 * values, then read back rectangles, corners or converted points, mostly within 1e-3 to absorb
 * float rounding.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"

namespace inkleap {
namespace {

using testing::UiScene;

// The label is printed on failure, which tells the rows of a table apart.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

// A 400 x 200 parent with its bottom-left corner at (70, 380) of the 540 x 960 canvas.
struct AnchorCase {
  const char* name;
  // Anchors are fractions of the parent and the pivot a fraction of the rect itself. The position
  // moves the pivot from its anchor point, and sizeDelta is added to the span between the anchors.
  Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
  Rect expected;  // canvas units
};

TEST(RectTransform, AnchorsPivotAndSizeDeltaPlaceTheRect) {
  // Two rows worked out. Stretch with insets: width 400 - 20 = 380 about the centre, so x = 70 +
  // 10 = 80. Left half, pivot right: the anchors span 70 to 270, the right edge sits at 270 - 5 =
  // 265, and x = 265 - 200 = 65.
  const AnchorCase cases[] = {
      {"centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {220, 455, 100, 50}},
      {"centred, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}, {230, 435, 100, 50}},
      {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {70, 380, 400, 200}},
      {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {80, 400, 380, 160}},
      {"stretch across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 30}, {70, 545, 400, 30}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 40}, {80, 390, 50, 40}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 40}, {410, 530, 50, 40}},
      {"top-right anchor, centre pivot", {1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {50, 40}, {445, 560, 50, 40}},
      {"left half, pivot right", {0, 0}, {0.5f, 1}, {1, 0.5f}, {-5, 0}, {0, 0}, {65, 380, 200, 200}},
  };
  UiScene ui;
  GameObject& parent = CreateUiObject(ui.canvas.GetGameObject(), "Parent");
  RectTransform& parentRect = *parent.GetComponent<RectTransform>();
  parentRect.SetSizeDelta({400, 200});
  parentRect.SetAnchoredPosition({0, 0});  // centred: (70, 380) .. (470, 580)
  GameObject& child = CreateUiObject(parent, "Child");
  RectTransform& rt = *child.GetComponent<RectTransform>();
  // One child serves all rows, so each row sets all five values and nothing carries over from the
  // row before.
  for (const AnchorCase& c : cases) {
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetAnchoredPosition(c.position);
    rt.SetSizeDelta(c.sizeDelta);
    ExpectRect(rt.CanvasRect(), c.expected, c.name);
    // Offsets are the corners measured from their anchors, and setting them back changes nothing.
    const Vec2 offsetMin = rt.OffsetMin(), offsetMax = rt.OffsetMax();
    // For stretch with insets the offsets are (10, 20) and (-10, -20). Writing them back must
    // yield the same position and sizeDelta.
    rt.SetOffsets(offsetMin, offsetMax);
    ExpectRect(rt.CanvasRect(), c.expected, c.name);
  }
}

TEST(RectTransform, ScaleAndRotationTurnAboutThePivot) {
  UiScene ui;
  GameObject& object = CreateUiObject(ui.canvas.GetGameObject(), "Box");
  RectTransform& rt = *object.GetComponent<RectTransform>();
  rt.SetSizeDelta({100, 40});
  rt.SetPivot({0, 0});
  rt.SetAnchors({0, 0}, {0, 0});
  rt.SetAnchoredPosition({100, 100});
  object.GetTransform().SetLocalScale({2, 2});
  ExpectRect(rt.CanvasRect(), {100, 100, 200, 80}, "scaled from the bottom-left pivot");
  // Scale goes back to 1 so that the corners below show the rotation alone.
  object.GetTransform().SetLocalScale({1, 1});
  object.GetTransform().SetLocalRotation(90);
  const std::array<Vec2, 4> corners = rt.WorldCorners();
  // Bottom-left stays at the pivot; the bottom-right corner turns up to (100, 200).
  EXPECT_NEAR(corners[0].x, 100, 1e-3f);
  EXPECT_NEAR(corners[0].y, 100, 1e-3f);
  // Corner 0 is the bottom left and corner 3 the bottom right, which started at (200, 100).
  EXPECT_NEAR(corners[3].x, 100, 1e-3f);
  EXPECT_NEAR(corners[3].y, 200, 1e-3f);
  // The turned box covers x 60 to 100 and y 100 to 200. The second point, (150, 120), lay inside
  // the box before the turn, so a test that ignored rotation would fail here.
  EXPECT_TRUE(rt.ContainsScreenPoint(ui.Screen({80, 150})));
  EXPECT_FALSE(rt.ContainsScreenPoint(ui.Screen({150, 120})));

  // A child of the turned box sent to a canvas point lands there.
  GameObject& coin = CreateUiObject(object, "Coin");
  RectTransform& coinRect = *coin.GetComponent<RectTransform>();
  coinRect.SetAnchors({1, 1}, {1, 1});
  // The coin's anchor, the box's top-right corner, has turned to (60, 200). Reaching (300, 700)
  // means undoing both that offset and the parent's rotation.
  coinRect.SetCanvasPosition({300, 700});
  EXPECT_NEAR(coinRect.CanvasPosition().x, 300, 1e-3f);
  EXPECT_NEAR(coinRect.CanvasPosition().y, 700, 1e-3f);
}

struct ScreenCase {
  Vec2 screen;
  // 0 fits the reference width of 540, 1 fits the reference height of 960.
  float match;
  float scale;        // pixels per unit
  float canvasWidth;  // units
};

TEST(RectTransform, MapsToScreenPixelsAtEveryCanvasScale) {
  // In the tall case, matching height gives 2340 / 960 = 2.4375 and matching width gives 1080 /
  // 540 = 2. At 1080 x 1920 both ratios are 2, so the match makes no difference.
  const ScreenCase cases[] = {
      {{540, 960}, 0, 1, 540},
      {{1080, 1920}, 0, 2, 540},
      {{1080, 1920}, 1, 2, 540},
      {{1080, 2340}, 1, 2.4375f, 1080 / 2.4375f},  // a tall phone matched by height: a narrower canvas
      {{1080, 2340}, 0, 2, 540},
  };
  for (const ScreenCase& c : cases) {
    UiScene ui;
    ui.canvas.SetScreenSize(c.screen);
    ui.canvas.SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(ui.canvas.ScaleFactor(), c.scale, 1e-4f);
    EXPECT_NEAR(ui.canvas.Size().x, c.canvasWidth, 1e-2f);
    // A 100 x 50 box 10 units in from the top-right corner.
    GameObject& object = CreateUiObject(ui.canvas.GetGameObject(), "Corner");
    RectTransform& rt = *object.GetComponent<RectTransform>();
    rt.SetAnchors({1, 1}, {1, 1});
    rt.SetPivot({1, 1});
    rt.SetAnchoredPosition({-10, -10});
    rt.SetSizeDelta({100, 50});
    const Rect px = rt.ScreenRect();
    EXPECT_NEAR(px.x + px.width, c.screen.x - 10 * c.scale, 1e-2f);
    // Screen y runs down, so the 10 unit gap at the top becomes the rect's y: 20 pixels at scale
    // 2.
    EXPECT_NEAR(px.y, 10 * c.scale, 1e-2f);
    EXPECT_NEAR(px.width, 100 * c.scale, 1e-2f);
    EXPECT_NEAR(px.height, 50 * c.scale, 1e-2f);
    // Screen and canvas points convert both ways; the screen's y runs down.
    const Vec2 back = ui.canvas.ScreenToCanvas(ui.canvas.CanvasToScreen({12, 34}));
    EXPECT_NEAR(back.x, 12, 1e-3f);
    EXPECT_NEAR(back.y, 34, 1e-3f);
    // The canvas origin is the bottom-left corner, which is the largest y on the screen.
    EXPECT_NEAR(ui.canvas.CanvasToScreen({0, 0}).y, c.screen.y, 1e-3f);
  }
}

// The anchors span the full width but no height. To be 345 wide the rect must store 345 - 540 =
// -195 as its horizontal sizeDelta, while the vertical one is simply 60.
TEST(RectTransform, SetSizeHonoursStretchedAnchors) {
  UiScene ui;
  GameObject& object = CreateUiObject(ui.canvas.GetGameObject(), "Bar");
  RectTransform& rt = *object.GetComponent<RectTransform>();
  rt.SetAnchors({0, 0.5f}, {1, 0.5f});
  rt.SetSize({345, 60});
  EXPECT_NEAR(rt.Size().x, 345, 1e-3f);
  EXPECT_NEAR(rt.SizeDelta().x, 345 - 540, 1e-3f);
  EXPECT_NEAR(rt.Size().y, 60, 1e-3f);
}

}  // namespace
}  // namespace inkleap
