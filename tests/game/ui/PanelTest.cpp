/*
 * Tests panels and the dialogs built on them inside the UiShell scene. Active shows a panel and
 * has it join the back stack; Back or Close starts the animator's close clip, whose end leads to
 * Deactive, which hides the object and tells the stack. Exit is tested as a confirmation above a
 * menu and through the IAppQuit service, ConnectionCheckUI through the text its label shows at
 * fixed intervals.
 */
#include "ui/Panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/UiShell.h"
#include "platform/ui/Text.h"
#include "ui/AppQuit.h"
#include "ui/ConnectionCheckUI.h"
#include "ui/Exit.h"

namespace inkleap::test {
namespace {

TEST(Panel, DisplayNameIsTheObjectThenTheClass) {
  UiShell shell;
  CountingPanel& panel = shell.MakePanel("MessagePanel");
  EXPECT_EQ(panel.DisplayName(), "MessagePanel (CountingPanel)");
}

TEST(Panel, TheCloseAnimationEndsInDeactive) {
  UiShell shell;
  CountingPanel& panel = shell.MakePanel("Panel", 0.25f);
  panel.Active();
  shell.Wait(0.5);
  // Cleared by hand, so the last check proves that the end of the close set it again.
  shell.back->canPress = false;
  panel.Back();
  Animator* animator = panel.GetGameObject().GetComponent<Animator>();
  EXPECT_EQ(animator->CurrentClip(), "Close");
  // These 9 frames fall short of the 15 that the 0.25 s clip takes; the 12 of the next wait bring
  // the total to 21.
  shell.Wait(0.15);
  EXPECT_TRUE(panel.IsActive()) << "still closing";
  shell.Wait(0.2);
  EXPECT_FALSE(panel.IsActive());
  EXPECT_TRUE(shell.back->canPress) << "Deactive tells the stack";
}

TEST(Panel, ItsOwnCloseButtonPopsWithoutOnBack) {
  UiShell shell;
  CountingPanel& lower = shell.MakePanel("Lower");
  CountingPanel& panel = shell.MakePanel("Panel");
  lower.Active();
  shell.Frame();
  panel.Active();
  shell.Frame();
  panel.Close();
  EXPECT_EQ(panel.backs, 0);
  EXPECT_EQ(lower.backs, 0);
  // The panel has left the stack within the Close call, before its animation has run.
  EXPECT_EQ(shell.back->Top(), &lower);
  shell.Wait(0.5);
  EXPECT_FALSE(panel.IsActive());
  EXPECT_TRUE(lower.IsActive());
}

TEST(Panel, APanelWithoutAnimatorHidesAtOnce) {
  UiShell shell;
  // Built by hand because MakePanel would add an animator. With no clip to wait for, Close must
  // hide the object within the call.
  GameObject& object = CreateUiObject(*shell.canvas, "Bare");
  CountingPanel& panel = object.AddComponent<CountingPanel>();
  panel.Active();
  shell.Frame();
  panel.Close();
  EXPECT_FALSE(panel.IsActive());
  EXPECT_TRUE(shell.back->listenners.empty());
}

// The menu's back handler opens the exit confirmation above it; the next press closes that
// confirmation and leaves the menu in place.
TEST(Exit, OpensAboveTheMenuAndClosesByTheBackKey) {
  UiShell shell;
  Exit& exit = shell.MakePanel<Exit>("Exit");
  CountingListener& menu = shell.MakeListener("Menu", "MenuController", [&exit] {
    exit.Active();
    BackButton::Instance->canPress = true;
  });
  shell.back->SetUp(menu);
  shell.Frame();

  shell.PressBack();
  // The press opened exit during its own tick, so exit needs one more tick to join the stack.
  shell.Frame();
  EXPECT_TRUE(exit.IsActive());
  EXPECT_EQ(shell.back->Top(), &exit);

  // Lets the first press's lock-out run out, or the second press would be ignored.
  shell.Wait(0.5);
  shell.PressBack();
  shell.Wait(0.5);
  EXPECT_FALSE(exit.IsActive());
  EXPECT_EQ(menu.backs, 1);
  ASSERT_EQ(shell.back->listenners.size(), 1u);
  EXPECT_EQ(shell.back->Top(), &menu);
}

TEST(Exit, QuitAsksTheAppThroughItsService) {
  UiShell shell;
  Exit& exit = shell.MakePanel<Exit>("Exit");
  exit.Quit();  // no service: a log line, nothing else

  int quits = 0;
  AppQuitCallback quit([&quits] { ++quits; });
  // Provided only after the first Quit, so one panel shows both outcomes.
  shell.scene->Services().Provide<IAppQuit>(&quit);
  exit.Quit();
  EXPECT_EQ(quits, 1);
}

// A UiShell with a ConnectionCheckUI writing to one child label. The object starts inactive, so
// the cycle begins when a test calls Active.
struct WaitShell : UiShell {
  WaitShell() {
    GameObject& object = CreateUiObject(*canvas, "ConnectionCheckUI");
    indicator = &object.AddComponent<ConnectionCheckUI>();
    label = &CreateUiObject(object, "Text").AddComponent<Text>();
    indicator->text = label;
    object.SetActive(false);
  }
  // The text at each half second from now, for `steps` steps.
  std::vector<std::string> Texts(int steps) {
    std::vector<std::string> seen;
    for (int i = 0; i < steps; ++i) {
      // Reads before waiting, so the first entry is the text at the moment of the call.
      seen.push_back(label->GetText());
      Wait(ConnectionCheckUI::STEP_SECONDS);
    }
    return seen;
  }
  ConnectionCheckUI* indicator = nullptr;
  Text* label = nullptr;
};

TEST(ConnectionCheckUI, CyclesItsDotsEveryHalfSecond) {
  WaitShell shell;
  shell.indicator->Active();
  EXPECT_TRUE(shell.indicator->isAnimating);
  // The dots go 0, 1, 2, 3, 2, 1, 0 and the next cycle starts at 0 again, so the plain text stands
  // for two steps in a row.
  const std::vector<std::string> expected = {"Please wait",    "Please wait.",  "Please wait..", "Please wait...",
                                             "Please wait..",  "Please wait.",  "Please wait",   "Please wait",
                                             "Please wait.",   "Please wait.."};
  EXPECT_EQ(shell.Texts(10), expected);
}

TEST(ConnectionCheckUI, StopsCyclingOnceHidden) {
  WaitShell shell;
  shell.indicator->Active();
  shell.Wait(1.1);  // "Please wait.." shows
  shell.indicator->Close();
  shell.Wait(0.5);
  EXPECT_FALSE(shell.indicator->IsActive());
  EXPECT_FALSE(shell.indicator->isAnimating);
  const std::string shown = shell.label->GetText();
  // A cycle still running would be four steps further by then, going from three dots to none.
  shell.Wait(2.0);
  EXPECT_EQ(shell.label->GetText(), shown);

  shell.indicator->Active();  // shown again: one fresh cycle from its start
  // A leftover cycle running beside the new one would write to the same label and upset this
  // order.
  EXPECT_EQ(shell.Texts(3), (std::vector<std::string>{"Please wait", "Please wait.", "Please wait.."}));
}

}  // namespace
}  // namespace inkleap::test
