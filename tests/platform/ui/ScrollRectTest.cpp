#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/StackLayout.h"

namespace inkleap {
namespace {

using testing::UiScene;

// A 400 x 600 vertical list viewport in the middle of the screen with 20 rows of 100 units
// (2000 units of content), each row a button.
struct ListScene {
  explicit ListScene(ScrollMovement movement) {
    Image& back = ui.Box(ui.canvas.GetGameObject(), "LevelList", {0, 0}, {400, 600}, Color::FromRgb(0x223344));
    scroll = &back.GetGameObject().AddComponent<ScrollRect>();
    scroll->SetMovement(movement);
    GameObject& contentObject = CreateUiObject(back.GetGameObject(), "Content");
    content = contentObject.GetComponent<RectTransform>();
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    StackLayout& stack = contentObject.AddComponent<StackLayout>();
    stack.SetStretchChildren(true);
    stack.SetFitContent(true);
    for (int i = 0; i < 20; ++i) {
      Button& row = ui.MakeButton(contentObject, "Level " + std::to_string(i + 1), {0, 0}, {0, 100}, &clicks);
      row.GetGameObject().GetComponent<RectTransform>()->SetSizeDelta({0, 100});
    }
    stack.Rebuild();
    scroll->SetContent(content);
  }

  float Y() const { return content->AnchoredPosition().y; }

  UiScene ui;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  int clicks = 0;
};

TEST(ScrollRect, DragMovesTheContentAndCancelsTheTap) {
  ListScene list(ScrollMovement::Elastic);
  EXPECT_NEAR(list.content->Size().y, 2000, 1e-3f);
  EXPECT_FLOAT_EQ(list.scroll->VerticalNormalizedPosition(), 1.0f) << "starts at the top";
  const Vec2 start = list.ui.FromCentre({0, 0});
  list.ui.Down(start);
  // Dragging up (screen y smaller) scrolls the list toward its bottom: the content moves up.
  for (int i = 1; i <= 10; ++i) list.ui.Hold(start - Vec2{0, 20.0f * i});
  EXPECT_TRUE(list.scroll->IsDragging());
  EXPECT_NEAR(list.Y(), 200, 1e-3f) << "the content follows the finger exactly";
  list.ui.Up(start - Vec2{0, 200});
  EXPECT_EQ(list.clicks, 0) << "a drag is not a tap";
  EXPECT_FALSE(list.scroll->IsDragging());

  // A small wobble under the threshold is still a tap.
  list.ui.Down(start);
  list.ui.Hold(start + Vec2{3, 4});
  list.ui.Up(start + Vec2{3, 4});
  EXPECT_EQ(list.clicks, 1);
}

TEST(ScrollRect, InertiaCarriesTheContentOnAndDiesDown) {
  ListScene list(ScrollMovement::Elastic);
  const Vec2 start = list.ui.FromCentre({0, 0});
  list.ui.Down(start);
  for (int i = 1; i <= 8; ++i) list.ui.Hold(start - Vec2{0, 15.0f * i});
  list.ui.Up(start - Vec2{0, 120});
  const float released = list.Y();
  const float speed = list.scroll->Velocity().y;
  EXPECT_GT(speed, 300.0f) << "the finger moved 900 units per second";
  list.ui.Idle(10);
  EXPECT_GT(list.Y(), released + 50.0f) << "keeps gliding after release";
  EXPECT_LT(list.scroll->Velocity().y, speed) << "and slows down";
  list.ui.Idle(300);
  EXPECT_EQ(list.scroll->Velocity().y, 0.0f) << "comes to rest";
  const float rest = list.Y();
  list.ui.Idle(10);
  EXPECT_EQ(list.Y(), rest);
}

TEST(ScrollRect, ClampedStopsAtTheEndsAndElasticSpringsBack) {
  for (ScrollMovement movement : {ScrollMovement::Clamped, ScrollMovement::Elastic}) {
    ListScene list(movement);
    const Vec2 start = list.ui.FromCentre({0, 0});
    // Pull the top of the list down by 150 units: past the start.
    list.ui.Down(start);
    for (int i = 1; i <= 10; ++i) list.ui.Hold(start + Vec2{0, 15.0f * i});
    if (movement == ScrollMovement::Clamped) {
      EXPECT_EQ(list.Y(), 0.0f) << "clamped: no overscroll";
    } else {
      EXPECT_LT(list.Y(), 0.0f) << "elastic: stretches";
      EXPECT_GT(list.Y(), -150.0f) << "elastic: but less than the finger";
    }
    list.ui.Up(start + Vec2{0, 150});
    list.ui.Idle(120);
    EXPECT_NEAR(list.Y(), 0.0f, 0.5f) << "back at the top";

    // A fling far past the bottom ends at the bottom: 2000 - 600 units down.
    list.scroll->SetVelocity({0, 20000});
    list.ui.Idle(400);
    EXPECT_NEAR(list.Y(), 1400.0f, 0.5f);
    EXPECT_NEAR(list.scroll->VerticalNormalizedPosition(), 0.0f, 1e-3f);
  }
}

TEST(ScrollRect, NormalizedPositionRunsFromBottomToTop) {
  ListScene list(ScrollMovement::Clamped);
  std::vector<float> heard;
  list.scroll->AddOnValueChanged([&](Vec2 p) { heard.push_back(p.y); });
  list.scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_NEAR(list.Y(), 1400, 1e-2f);
  list.scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(list.Y(), 700, 1e-2f);
  EXPECT_NEAR(list.scroll->VerticalNormalizedPosition(), 0.5f, 1e-5f);
  list.ui.Idle(5);
  EXPECT_NEAR(list.Y(), 700, 1e-2f) << "a jump leaves no glide";
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_NEAR(heard[1], 0.5f, 1e-5f);
  // Rows scrolled out of the viewport are clipped away from the pointer too: 50 units above the
  // viewport sits row 7, hidden.
  list.ui.Tap(list.ui.FromCentre({0, 350}));
  EXPECT_EQ(list.clicks, 0);
  list.ui.Tap(list.ui.FromCentre({0, 250}));
  EXPECT_EQ(list.clicks, 1);
}

}  // namespace
}  // namespace inkleap
