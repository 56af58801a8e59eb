/*
 * Exercises the stack of listeners behind the back key, using panels and listeners that count the
 * presses reaching them. SetUp queues a listener, which joins the stack a frame later; a press
 * goes to the top one and normally pops it. Two guards then hold further presses: a timed
 * lock-out, and canPress, which Done sets again once the listener has hidden. Several tests
 * therefore wait a chosen time between presses to tell one guard from the other.
 */
#include "ui/BackButton.h"

#include <gtest/gtest.h>

#include "game/ui/UiShell.h"
#include "platform/ads/HouseAdNetwork.h"

namespace inkleap::test {
namespace {

TEST(BackButton, FirstStackCreatedIsTheSharedOne) {
  UiShell shell;
  BackButton& second = shell.scene->CreateObject("BackButton2").AddComponent<BackButton>();
  EXPECT_EQ(BackButton::Instance, shell.back);
  EXPECT_NE(BackButton::Instance, &second);
}

TEST(BackButton, APressInTheFrameAPanelOpensDoesNotCloseIt) {
  UiShell shell;
  CountingPanel& panel = shell.MakePanel("Panel");
  panel.Active();
  // Pressed without a frame in between, so the panel has not joined the stack when the key is
  // handled.
  shell.PressBack();
  EXPECT_TRUE(panel.IsActive());
  EXPECT_EQ(panel.backs, 0);
  ASSERT_TRUE(shell.back->Contains(panel)) << "joins the stack one frame after opening";

  shell.PressBack();
  EXPECT_EQ(panel.backs, 1);
  EXPECT_FALSE(shell.back->Contains(panel));
  // The panel leaves the stack at once but needs time for its closing animation before it counts
  // as inactive.
  shell.Wait(0.5);
  EXPECT_FALSE(panel.IsActive());
}

TEST(BackButton, TwoPressesCloseOnlyOnePanel) {
  UiShell shell;
  CountingPanel& lower = shell.MakePanel("Lower");
  CountingPanel& upper = shell.MakePanel("Upper");
  lower.Active();
  // A frame after each opening fixes the order on the stack, lower first and upper on top.
  shell.Frame();
  upper.Active();
  shell.Frame();

  shell.PressBack();
  // Inside the lock-out, so the second press is dropped and not kept for later: a second on, the
  // lower panel is still open.
  shell.Wait(0.2);
  shell.PressBack();
  shell.Wait(1.0);
  EXPECT_FALSE(upper.IsActive());
  EXPECT_TRUE(lower.IsActive());
  EXPECT_EQ(lower.backs, 0);
  ASSERT_EQ(shell.back->listenners.size(), 1u);
  EXPECT_EQ(shell.back->Top(), &lower);

  shell.PressBack();
  shell.Wait(0.5);
  EXPECT_FALSE(lower.IsActive());
  EXPECT_TRUE(shell.back->listenners.empty());
}

// After the back key leaves a listener, presses stay ignored for its lock-out even once the
// listener has hidden (Done), then the next press reaches the menu below.
TEST(BackButton, LockOutAfterAPressDependsOnTheListenersName) {
  struct Case {
    const char* objectName;
    const char* className;
    double ignoredAt, acceptedAt;  // seconds after the press
  };
  // The times bracket the lock-out: between 1.4 and 1.6 s when the object or the class is a game
  // one, between 0.3 and 0.5 s for the shop.
  const Case cases[] = {
      {"Game", "GameController", 1.4, 1.6},
      {"Level", "GameController", 1.4, 1.6},  // the class name counts too
      {"Shop", "ShopPanel", 0.3, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    UiShell shell;
    // The menu stays on the stack and has no hiding that would lead to Done, so its callback
    // allows presses again itself.
    CountingListener& menu = shell.MakeListener("Menu", "MenuController", [] { BackButton::Instance->canPress = true; });
    CountingListener& top = shell.MakeListener(c.objectName, c.className);
    shell.back->SetUp(menu);
    shell.Frame();
    shell.back->SetUp(top);
    shell.Frame();

    shell.PressBack();
    EXPECT_EQ(top.backs, 1);
    EXPECT_FALSE(shell.back->Contains(top));
    // A counting listener has nothing to hide, so Done is called by hand; from here the timer
    // alone blocks presses.
    shell.back->Done();

    // A press runs a frame of its own, so the waits are one frame shorter to keep the stated
    // times.
    shell.Wait(c.ignoredAt - UiShell::FRAME);
    shell.PressBack();
    EXPECT_EQ(menu.backs, 0);
    shell.Wait(c.acceptedAt - c.ignoredAt - UiShell::FRAME);
    shell.PressBack();
    EXPECT_EQ(menu.backs, 1);
  }
}

TEST(BackButton, TheMenuIsNeverPopped) {
  UiShell shell;
  CountingListener& menu = shell.MakeListener("Menu", "MenuController", [] { BackButton::Instance->canPress = true; });
  shell.back->SetUp(menu);
  shell.Frame();
  for (int press = 1; press <= 3; ++press) {
    shell.PressBack();
    EXPECT_EQ(menu.backs, press);
    ASSERT_EQ(shell.back->listenners.size(), 1u);
    // Long enough for the short lock-out of a listener that is not a game one.
    shell.Wait(0.5);
  }
  shell.back->Back(false);
  EXPECT_EQ(shell.back->Top(), &menu) << "not even by a close button";
}

TEST(BackButton, RegisteringTwiceIsIgnored) {
  UiShell shell;
  CountingListener& listener = shell.MakeListener("Shop", "ShopPanel");
  shell.back->SetUp(listener);
  shell.back->SetUp(listener);  // the same frame, before it joined
  shell.Frame();
  // The third call comes after joining, so both the waiting and the joined entry must be
  // recognised.
  shell.back->SetUp(listener);
  shell.Frames(2);
  EXPECT_EQ(shell.back->listenners.size(), 1u);
}

TEST(BackButton, PressesWaitForTheClosingPanelToHide) {
  UiShell shell;
  CountingPanel& lower = shell.MakePanel("Lower");
  // The second argument makes this panel take 2 s to close, far longer than the lock-out.
  CountingPanel& slow = shell.MakePanel("Slow", 2.0f);
  lower.Active();
  shell.Frame();
  slow.Active();
  shell.Frame();

  shell.PressBack();
  EXPECT_FALSE(shell.back->canPress);
  shell.Wait(1.0);  // the lock-out is over but the panel still closes
  shell.PressBack();
  EXPECT_EQ(lower.backs, 0);
  EXPECT_TRUE(slow.IsActive());

  // 1.0 + 1.2 = 2.2 s after the press, just past the end of the 2 s closing.
  shell.Wait(1.2);
  EXPECT_FALSE(slow.IsActive());
  EXPECT_TRUE(shell.back->canPress) << "Done re-enables presses";
  shell.PressBack();
  EXPECT_EQ(lower.backs, 1);
}

// Panels open over a frozen level (time scale 0): the lock-out still runs out.
TEST(BackButton, TheLockOutRunsWhileTimeIsFrozen) {
  UiShell shell;
  CountingPanel& lower = shell.MakePanel("Lower");
  CountingPanel& upper = shell.MakePanel("Upper");
  lower.Active();
  shell.Frame();
  upper.Active();
  shell.Frame();
  // Frozen before the press, so the lock-out and the closing both have to run on unscaled time.
  shell.scene->GetTime().SetTimeScale(0.0f);
  shell.PressBack();
  shell.Wait(0.5);
  EXPECT_FALSE(upper.IsActive());
  shell.PressBack();
  EXPECT_EQ(lower.backs, 1);
}

TEST(BackButton, AnEmptyStackIgnoresTheKeyAndReenablesPresses) {
  UiShell shell;
  // With no listener to receive it, a press starts no lock-out.
  shell.PressBack();
  EXPECT_TRUE(shell.back->canPress);
  EXPECT_EQ(shell.back->timer, 0.0f);
  // Set by hand to tell the two calls apart: Done leaves the flag as it is, while Back on an empty
  // stack sets it.
  shell.back->canPress = false;
  shell.back->Done();
  EXPECT_FALSE(shell.back->canPress) << "Done leaves an empty stack alone";
  shell.back->Back(false);
  EXPECT_TRUE(shell.back->canPress);
}

TEST(BackButton, ADestroyedListenerDropsOut) {
  UiShell shell;
  CountingListener& listener = shell.MakeListener("Shop", "ShopPanel");
  shell.back->SetUp(listener);
  shell.Frame();
  shell.scene->Destroy(listener.GetGameObject());
  shell.Frame();
  // The entry goes with its object, so the stack never hands out a listener that is gone.
  EXPECT_EQ(shell.back->Top(), nullptr);
  shell.PressBack();
  EXPECT_TRUE(shell.back->canPress);
}

// A full-screen ad holds the key: the panel under an interstitial stays, and answers once it closes.
TEST(BackButton, AFullScreenAdHoldsTheKey) {
  UiShell shell;
  HouseAdNetwork ads(*shell.scene, nullptr, InterstitialFill{0, 0});
  shell.scene->Services().Provide<IAdNetwork>(&ads);
  CountingPanel& panel = shell.MakePanel("Panel");
  panel.Active();
  // An ad needs its loading time before it can be shown; Poll runs each frame to let the network
  // make progress.
  for (double t = 0; t < HouseAdNetwork::LOAD_SECONDS + 0.1; t += UiShell::FRAME) {
    shell.Frame();
    ads.Poll();
  }
  ASSERT_TRUE(ads.ShowInterstitial("test", [] {}));
  shell.PressBack();
  EXPECT_EQ(panel.backs, 0);
  EXPECT_TRUE(shell.back->canPress) << "the held press is not spent";

  // Closing is requested first and takes effect through Poll, after which the key is free again.
  ASSERT_TRUE(ads.ClosePending().Ok());
  ads.Poll();
  shell.PressBack();
  EXPECT_EQ(panel.backs, 1);
  // The network is declared after the shell and is destroyed before it, so the scene must drop its
  // pointer first.
  shell.scene->Services().Provide<IAdNetwork>(nullptr);
}

}  // namespace
}  // namespace inkleap::test
