/*
 * Checks how the UI driver reads a screen: CollectUi lists the texts and buttons on show, and
 * FindTapTarget turns a label or object name into a screen point to tap. Each test builds a small
 * scene with UiScene and compares the driver's answer by path. The tap tests then feed the
 * returned point back through UiScene::Tap, so the click counters prove which button got it. Click
 * handlers reach those counters by pointer, so the ints have to stay in scope while taps run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiTestSupport.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiDriver.h"

namespace inkleap {
namespace {

using testing::UiScene;

// Returns the first element with exactly this path, or null when none has it, which is what the
// checks for hidden elements expect. The pointer goes into `elements`, so it lasts only while that
// vector is alive and unchanged.
const UiElementInfo* FindPath(const std::vector<UiElementInfo>& elements, std::string_view path) {
  const auto it = std::find_if(elements.begin(), elements.end(), [&](const UiElementInfo& e) { return e.path == path; });
  return it == elements.end() ? nullptr : &*it;
}

Text& AddText(GameObject& parent, std::string name, std::string text, Vec2 position = {0, 0}) {
  GameObject& object = CreateUiObject(parent, std::move(name));
  object.GetComponent<RectTransform>()->SetAnchoredPosition(position);
  object.GetComponent<RectTransform>()->SetSizeDelta({200, 40});
  Text& t = object.AddComponent<Text>();
  t.SetText(std::move(text));
  return t;
}

TEST(UiDriver, CollectsShownTextsAndButtonsOnly) {
  UiScene ui;
  GameObject& root = ui.canvas.GetGameObject();
  AddText(root, "LevelText", "<color=#878787>00</color>7", {0, 400});
  ui.MakeButton(root, "Retry", {-100, -300}, {120, 60}, nullptr, "RETRY");
  Button& next = ui.MakeButton(root, "NextLevel", {100, -300}, {120, 60});
  // A disabled button is still listed, with its interactable flag false; it is FindTapTarget that
  // leaves it out.
  next.SetInteractable(false);
  // Hidden in four ways: an inactive panel, a faded group, a collapsed panel, a text off screen.
  GameObject& hiddenPanel = CreateUiObject(root, "HintPanel");
  AddText(hiddenPanel, "Title", "HINT");
  hiddenPanel.SetActive(false);
  GameObject& fadedPanel = CreateUiObject(root, "SkipPanel");
  fadedPanel.AddComponent<CanvasGroup>().SetAlpha(0.0f);
  ui.MakeButton(fadedPanel, "Skip", {0, 0}, {100, 50});
  GameObject& closedPanel = CreateUiObject(root, "ResultPanel");
  closedPanel.GetTransform().SetLocalScale({0, 0});
  AddText(closedPanel, "Congrat", "GREAT");
  AddText(root, "Far", "far away", {2000, 0});
  // An empty text has nothing to read, so it is left out although its object is active.
  AddText(root, "Empty", "");

  const std::vector<UiElementInfo> elements = CollectUi(ui.scene);
  const UiElementInfo* level = FindPath(elements, "Canvas/LevelText");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->text, "007") << "tags removed";
  EXPECT_FALSE(level->isButton);
  const UiElementInfo* retry = FindPath(elements, "Canvas/Retry");
  ASSERT_NE(retry, nullptr);
  EXPECT_EQ(retry->text, "RETRY") << "a button reads as its label";
  EXPECT_TRUE(retry->isButton);
  EXPECT_TRUE(retry->interactable);
  EXPECT_NE(FindPath(elements, "Canvas/Retry/Label"), nullptr) << "the label is a shown text too";
  const UiElementInfo* nextInfo = FindPath(elements, "Canvas/NextLevel");
  ASSERT_NE(nextInfo, nullptr);
  EXPECT_EQ(nextInfo->text, "NextLevel") << "no label: the object's name";
  EXPECT_FALSE(nextInfo->interactable);
  for (const char* hidden : {"Canvas/HintPanel/Title", "Canvas/SkipPanel/Skip", "Canvas/ResultPanel/Congrat",
                             "Canvas/Far", "Canvas/Empty"}) {
    EXPECT_EQ(FindPath(elements, hidden), nullptr) << hidden;
  }
  // LevelText, Retry, Retry's Label and NextLevel; the count also catches an extra entry under a
  // path not looked up above.
  EXPECT_EQ(elements.size(), 4u);
}

TEST(UiDriver, TapTargetIsFoundByLabelOrNameAndTapsIt) {
  UiScene ui;
  GameObject& root = ui.canvas.GetGameObject();
  int retries = 0, plays = 0;
  ui.MakeButton(root, "Retry", {-100, -300}, {120, 60}, &retries, "RETRY");
  // The label is matched with its tags removed, so plain "Play" finds it although neither the raw
  // string nor the object's name equals that.
  ui.MakeButton(root, "SelectModeButton 0", {100, -300}, {120, 60}, &plays, "<b>Play</b>");
  Button& disabled = ui.MakeButton(root, "Disabled", {0, 0}, {100, 50}, nullptr, "Later");
  disabled.SetInteractable(false);

  for (const char* label : {"Retry", "RETRY"}) {
    const std::optional<UiTapTarget> target = FindTapTarget(ui.scene, label);
    ASSERT_TRUE(target) << label;
    EXPECT_EQ(target->path, "Canvas/Retry");
    EXPECT_TRUE(target->reachable);
    ui.Tap(target->screenPosition);
  }
  EXPECT_EQ(retries, 2);
  const std::optional<UiTapTarget> play = FindTapTarget(ui.scene, "Play");
  ASSERT_TRUE(play);
  ui.Tap(play->screenPosition);
  EXPECT_EQ(plays, 1);
  EXPECT_FALSE(FindTapTarget(ui.scene, "Later")) << "not interactable";
  EXPECT_FALSE(FindTapTarget(ui.scene, "Nothing"));
}

TEST(UiDriver, TapTargetPrefersTheUncoveredButtonAndItsVisiblePart) {
  UiScene ui;
  GameObject& root = ui.canvas.GetGameObject();
  int under = 0, over = 0;
  ui.MakeButton(root, "Close", {0, 0}, {120, 60}, &under);
  Canvas& popup = CreateCanvas(ui.scene, "Popup", 10);
  // The veil is see-through but stretches over the popup canvas, so the button of the same name on
  // the canvas below counts as covered.
  Image& veil = ui.Box(popup.GetGameObject(), "Veil", {0, 0}, {0, 0}, Color::Clear());
  veil.GetRectTransform().Stretch();
  ui.MakeButton(veil.GetGameObject(), "Close", {0, 200}, {120, 60}, &over);
  const std::optional<UiTapTarget> target = FindTapTarget(ui.scene, "Close");
  ASSERT_TRUE(target);
  EXPECT_EQ(target->path, "Popup/Veil/Close");
  ui.Tap(target->screenPosition);
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);

  // A button half scrolled out of a viewport is tapped on its visible half.
  UiScene list;
  Image& viewport = list.Box(list.canvas.GetGameObject(), "List", {0, 0}, {400, 300});
  viewport.GetGameObject().AddComponent<ScrollRect>();
  int levels = 0;
  // The viewport spans y -150 to 150 and the button 100 to 200, so the button's own centre sits
  // right on the clip edge. The visible strip runs from 100 to 150, and its middle, 125, is the
  // expected tap point.
  list.MakeButton(viewport.GetGameObject(), "Level 1", {0, 150}, {100, 100}, &levels);
  const std::optional<UiTapTarget> half = FindTapTarget(list.scene, "Level 1");
  ASSERT_TRUE(half);
  EXPECT_TRUE(half->reachable);
  EXPECT_NEAR(half->screenPosition.y, list.FromCentre({0, 125}).y, 1e-3f);
}

}  // namespace
}  // namespace inkleap
