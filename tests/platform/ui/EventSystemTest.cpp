/*
 * Sends simulated pointer presses through the UI and checks which control reacts. FromCentre turns
 * an offset from the canvas centre, y up, into a screen point; Down, Hold and Up then play one
 * gesture in that order, and Tap does a whole one. Click counters and toggle callbacks record what
 * arrived. The tests cover what makes a click, what stops one, which of several overlapping
 * graphics gets it, and how a control looks while pressed.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"

namespace inkleap {
namespace {

using testing::UiScene;

// A tap is a press and a release over the same button, and nothing else is.
TEST(UiEventSystem, ClickFiresOnceForDownAndUpOverTheButton) {
  UiScene ui;
  int clicks = 0;
  ui.MakeButton(ui.canvas.GetGameObject(), "Play", {0, 0}, {200, 80}, &clicks);
  const Vec2 centre = ui.FromCentre({0, 0});

  ui.Down(centre);
  EXPECT_EQ(clicks, 0) << "a press alone is not a click";
  // This offset is in screen pixels. The button reaches 100 units sideways and 40 up or down from
  // its centre, so the pointer stays over it and the moved press still counts.
  ui.Hold(centre + Vec2{30, 5});
  ui.Up(centre + Vec2{30, 5});
  EXPECT_EQ(clicks, 1);
  ui.Idle(3);
  EXPECT_EQ(clicks, 1) << "fires once";

  ui.Down(centre);
  ui.Hold(ui.FromCentre({0, 300}));
  ui.Up(ui.FromCentre({0, 300}));
  EXPECT_EQ(clicks, 1) << "released elsewhere";

  ui.Down(ui.FromCentre({0, 300}));
  ui.Up(centre);
  EXPECT_EQ(clicks, 1) << "pressed elsewhere, released over it";
}

// The same tap at the same place clicks in the test above, so a count of zero here comes from the
// disabling step alone.
TEST(UiEventSystem, DisabledHiddenOrCollapsedButtonsIgnoreTaps) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*disable)(Button&);
  };
  const Case cases[] = {
      {"not interactable", [](Button& b) { b.SetInteractable(false); }},
      {"object inactive", [](Button& b) { b.GetGameObject().SetActive(false); }},
      {"component disabled", [](Button& b) { b.SetEnabled(false); }},
      {"parent group not interactable",
       [](Button& b) { b.GetGameObject().Parent()->AddComponent<CanvasGroup>().SetInteractable(false); }},
      {"scaled to nothing", [](Button& b) { b.GetTransform().SetLocalScale({0, 0}); }},
  };
  for (const Case& c : cases) {
    // A fresh scene for each case, since no disabling step is undone.
    UiScene ui;
    int clicks = 0;
    // The group case adds its CanvasGroup to the button's parent, so the button sits in a panel
    // and not directly on the canvas.
    GameObject& panel = CreateUiObject(ui.canvas.GetGameObject(), "Panel");
    panel.GetComponent<RectTransform>()->Stretch();
    Button& button = ui.MakeButton(panel, "Retry", {0, 0}, {200, 80}, &clicks);
    c.disable(button);
    ui.Tap(ui.FromCentre({0, 0}));
    EXPECT_EQ(clicks, 0) << c.name;
  }
}

TEST(UiEventSystem, HigherCanvasAndLaterSiblingsWinTheTap) {
  UiScene ui;  // the menu canvas, order 0
  Canvas& popup = CreateCanvas(ui.scene, "Popup", 5);
  int menuClicks = 0, popupClicks = 0, lowerClicks = 0, upperClicks = 0;
  // The popup canvas sorts above the menu.
  ui.MakeButton(ui.canvas.GetGameObject(), "MenuButton", {0, 0}, {200, 80}, &menuClicks);
  // Half the menu button's size: the popup covers x from -50 to 50 and the menu from -100 to 100,
  // which leaves x = 80 to the menu alone.
  ui.MakeButton(popup.GetGameObject(), "PopupButton", {0, 0}, {100, 40}, &popupClicks);
  ui.Tap(ui.FromCentre({0, 0}));
  EXPECT_EQ(popupClicks, 1);
  EXPECT_EQ(menuClicks, 0);
  ui.Tap(ui.FromCentre({80, 0}));  // outside the popup's button, inside the menu's
  EXPECT_EQ(menuClicks, 1);

  // -1 is below the menu's 0, and the new order has to hold for the very next tap.
  popup.SetSortingOrder(-1);
  ui.Tap(ui.FromCentre({0, 0}));
  EXPECT_EQ(menuClicks, 2) << "the popup canvas now sorts below";

  // Inside one canvas the sibling drawn last is on top.
  ui.MakeButton(ui.canvas.GetGameObject(), "Lower", {0, 200}, {200, 80}, &lowerClicks);
  // Upper spans x from -50 to 150 and Lower from -100 to 100, so the tap at x = 20 lies in both.
  ui.MakeButton(ui.canvas.GetGameObject(), "Upper", {50, 200}, {200, 80}, &upperClicks);
  ui.Tap(ui.FromCentre({20, 200}));
  EXPECT_EQ(upperClicks, 1);
  EXPECT_EQ(lowerClicks, 0);
}

TEST(UiEventSystem, BlockersSwallowTapsUnlessTheirGroupLetsThrough) {
  UiScene ui;
  int clicks = 0;
  ui.MakeButton(ui.canvas.GetGameObject(), "Hint", {0, 0}, {200, 80}, &clicks);
  // A full-screen, invisible veil over the button (a modal panel's backdrop).
  Image& veil = ui.Box(ui.canvas.GetGameObject(), "Veil", {0, 0}, {0, 0}, Color::Clear());
  // The box was made with zero size; stretching makes it fill the canvas. Its clear colour does
  // not stop it from catching the pointer.
  veil.GetRectTransform().Stretch();
  const Vec2 centre = ui.FromCentre({0, 0});
  EXPECT_TRUE(ui.events.IsPointerOverUi(centre));

  ui.Tap(centre);
  EXPECT_EQ(clicks, 0) << "the veil catches the pointer";

  CanvasGroup& group = veil.GetGameObject().AddComponent<CanvasGroup>();
  group.SetBlocksRaycasts(false);
  ui.Tap(centre);
  EXPECT_EQ(clicks, 1) << "a group that does not block lets the tap through";

  veil.SetRaycastTarget(false);
  // Blocking goes back on so that only the raycast flag can explain the next click.
  group.SetBlocksRaycasts(true);
  ui.Tap(centre);
  EXPECT_EQ(clicks, 2) << "a graphic that is no raycast target lets it through";

  // The veil still covers this point, so the result shows that a graphic which is no raycast
  // target does not count as UI under the pointer.
  EXPECT_FALSE(ui.events.IsPointerOverUi(ui.FromCentre({0, 300})));
}

TEST(UiEventSystem, PressedButtonShrinksAndDarkensWhileHeld) {
  UiScene ui;
  Button& button = ui.MakeButton(ui.canvas.GetGameObject(), "Next", {0, 0}, {200, 80});
  const Vec2 centre = ui.FromCentre({0, 0});
  ui.Down(centre);
  // Ten held frames give the pressed look time to settle before exact values are compared.
  for (int i = 0; i < 10; ++i) ui.Hold(centre);
  EXPECT_TRUE(button.IsPressed());
  EXPECT_FLOAT_EQ(button.VisualScale(), Selectable::PRESSED_SCALE);
  EXPECT_EQ(button.CurrentTint(), Selectable::PRESSED_TINT);
  // Sliding off the button releases the look; sliding back presses it again.
  for (int i = 0; i < 10; ++i) ui.Hold(ui.FromCentre({0, 300}));
  EXPECT_FALSE(button.IsPressed());
  EXPECT_FLOAT_EQ(button.VisualScale(), 1.0f);
  // The press ends before the button is disabled, so the disabled tint is checked without a
  // pointer still down.
  ui.Up(ui.FromCentre({0, 300}));
  button.SetInteractable(false);
  ui.Idle(10);
  EXPECT_EQ(button.CurrentTint(), Selectable::DISABLED_TINT);
}

TEST(UiEventSystem, ToggleFlipsOnTapAndShowsItsCheckmark) {
  UiScene ui;
  Image& background = ui.Box(ui.canvas.GetGameObject(), "Music", {0, 0}, {80, 80});
  Toggle& toggle = background.GetGameObject().AddComponent<Toggle>();
  Image& check = ui.Box(background.GetGameObject(), "Checkmark", {0, 0}, {50, 50});
  toggle.SetCheckmark(&check);
  std::vector<bool> heard;
  toggle.AddOnValueChanged([&](bool on) { heard.push_back(on); });
  // The toggle starts off, and attaching the checkmark must hide it at once, before any tap.
  EXPECT_FALSE(check.IsEnabled());
  ui.Tap(ui.FromCentre({0, 0}));
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(check.IsEnabled());
  // The checkmark now shows over the tapped point, and the tap still has to reach the toggle on
  // its parent.
  ui.Tap(ui.FromCentre({0, 0}));
  EXPECT_FALSE(toggle.IsOn());
  // A third change of state, yet only two are heard: this setter must skip the listeners.
  toggle.SetIsOnWithoutNotify(true);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// The button is deactivated along with its panel while its own click is still being handled. The
// counter must run as well, and a second tap at the same place must find nothing.
TEST(UiEventSystem, HandlerMayHideItsOwnPanel) {
  UiScene ui;
  GameObject& panel = CreateUiObject(ui.canvas.GetGameObject(), "MessagePanel");
  panel.GetComponent<RectTransform>()->Stretch();
  int clicks = 0;
  Button& close = ui.MakeButton(panel, "Close", {0, 0}, {100, 50}, &clicks);
  close.AddOnClick([&] { panel.SetActive(false); });
  ui.Tap(ui.FromCentre({0, 0}));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(panel.ActiveSelf());
  ui.Tap(ui.FromCentre({0, 0}));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace inkleap
