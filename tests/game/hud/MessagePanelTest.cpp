/*
 * Checks the message box and the confirm panel: which sub-panel shows, what the texts say, and how
 * opening and closing pass input between the box, the level's HUD and the back stack. A selector
 * such as InkTut or SetUp picks the sub-panel, and Active then opens the box, closes the HUD's
 * gate and puts the box on the back stack. Close opens the gate at once but hides the box some
 * frames later, when its animation ends, so the tests let about half a second pass before they
 * expect it hidden.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/hud/HudTestScene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace inkleap::test {
namespace {

// The sub-panel shown, by object name ("" when none or more than one).
std::string ShownSubPanel(const MessagePanel& box) {
  std::string shown;
  int count = 0;
  for (const Handle<GameObject>* panel : {&box.messagePanel, &box.tutPanel, &box.congratPanel, &box.mode2TutPanel,
                                          &box.mode1TutPanel, &box.connectionPanel, &box.inkPanel}) {
    // ActiveSelf reads the sub-panel's own flag, so a choice made in a box that has not been
    // opened still counts.
    if ((*panel)->ActiveSelf()) {
      shown = (*panel)->Name();
      ++count;
    }
  }
  return count == 1 ? shown : std::string();
}

TEST(MessagePanelTest, SetUpAndActiveShowTheMessageOnlyAndHoldTheLevelUntilClosed) {
  HudScene s;
  MessagePanel& box = *s.message;
  // Leaves another sub-panel chosen, so that SetUp has to turn it off.
  box.Mode1Tut();
  box.SetUp("HELLO", "a body", "a footer");
  box.Active();
  s.Frames(2);
  EXPECT_EQ(ShownSubPanel(box), "Message");
  EXPECT_EQ(box.header->GetText(), "HELLO");
  EXPECT_EQ(box.header2->GetText(), "HELLO");
  EXPECT_EQ(box.body2->GetText(), "a body");
  EXPECT_EQ(box.footer2->GetText(), "a footer");

  EXPECT_FALSE(s.hud->canPress);
  s.hud->Retry();
  EXPECT_EQ(s.hud->retryCount, 0) << "the level's buttons ignore presses while a message shows";

  box.Close();
  // Input comes back with the call itself, before another frame has run.
  EXPECT_TRUE(s.hud->canPress);
  s.Frames(2);
  box.Close();  // pressed again while it closes
  s.Wait(0.5);
  EXPECT_FALSE(box.IsActive()) << "the closing animation ends by hiding the box";
  EXPECT_EQ(s.back->Top(), nullptr);
}

TEST(MessagePanelTest, ASecondCloseWhileClosingPopsNothingMore) {
  HudScene s;
  // The level lies under the box. On an empty stack a second pop would go unnoticed; here it would
  // take the controller off, and Top would show it.
  s.back->SetUp(*s.controller);
  s.message->SetUp("HELLO", "a body", "a footer");
  s.message->Active();
  s.Frames(2);
  s.message->Close();
  s.Frames(2);
  s.message->Close();
  s.Wait(0.6);
  EXPECT_FALSE(s.message->IsActive());
  EXPECT_EQ(s.back->Top(), s.controller) << "the level stays on the back stack under the closed box";
}

TEST(MessagePanelTest, TheBackKeyClosingAMessageGivesTheLevelItsInputBack) {
  HudScene s;
  // The level is on the stack under the box, as in play.
  s.back->SetUp(*s.controller);
  // Level 1 in normal mode starts with the gate closed, so the open gate at the end must come from
  // closing the box.
  s.hud->SetUp({1, GameMode::normal, nullptr});
  ASSERT_FALSE(s.hud->canPress);
  s.message->Mode1Tut();
  s.message->Active();
  s.Frames(2);
  // The back key is down for this one frame and goes to the box on top of the stack, not to the
  // level under it.
  s.Frame(true);
  s.Wait(0.6);
  EXPECT_FALSE(s.message->IsActive());
  EXPECT_TRUE(s.hud->canPress);
  EXPECT_EQ(s.back->Top(), s.controller);
  EXPECT_TRUE(s.back->canPress) << "the back key works again once the box has hidden";
}

struct SelectorCase {
  const char* shown;
  // whether colorTut, switched on before the call, is still on after it
  bool colorTutKept;
  std::function<void(MessagePanel&)> select;
};

TEST(MessagePanelTest, EachSelectorShowsExactlyOneSubPanel) {
  const SelectorCase cases[] = {
      {"Connection", false, [](MessagePanel& b) { b.Connection(); }},
      {"Mode1Tut", false, [](MessagePanel& b) { b.Mode1Tut(); }},
      {"SliceTut", false, [](MessagePanel& b) { b.MaxSliceTUt(1, 3); }},
      {"InkTut", false, [](MessagePanel& b) { b.InkTut(); }},
      {"Congrat", true, [](MessagePanel& b) { b.Congrat(); }},
      {"Mode2Tut", false, [](MessagePanel& b) { b.Mode2Tut(60, Color::White()); }},
      {"Message", true, [](MessagePanel& b) { b.SetUp("", "", ""); }},
  };
  for (const SelectorCase& c : cases) {
    SCOPED_TRACE(c.shown);
    HudScene s;
    // A colorTut that began switched off could not show the difference between a selector that
    // turns it off and one that leaves it alone, as Congrat and SetUp do.
    s.message->colorTut->SetActive(true);
    c.select(*s.message);
    EXPECT_EQ(ShownSubPanel(*s.message), c.shown);
    EXPECT_EQ(s.message->colorTut->ActiveSelf(), c.colorTutKept);
  }
}

// Both tutorials use the one sliceText, which moves under the panel that shows it. The checks on
// its grandparent tell which panel holds it, so a selector has to set the text and the parent
// together.
TEST(MessagePanelTest, SliceTextFollowsTheTutorialThatShowsIt) {
  HudScene s;
  MessagePanel& box = *s.message;
  const Color red{1, 0, 0, 1};
  box.Mode2Tut(60, red);
  // No app root: the share's colour is the block's own.
  EXPECT_EQ(box.sliceText->GetText(), "<size=10>new mode</size>\ndrop <color=#FF0000FF>60%</color> of");
  EXPECT_EQ(box.massText->GetText(), "0/60");
  EXPECT_EQ(box.blockImage->GetColor(), red);
  EXPECT_EQ(box.blockImage2->GetColor(), red);
  EXPECT_EQ(box.sliceText->GetGameObject().Parent()->Parent(), box.mode2TutPanel.Get());

  box.MaxSliceTUt(2, 5);
  EXPECT_EQ(box.sliceText->GetText(), "2/5");
  EXPECT_EQ(box.sliceText->GetGameObject().Parent()->Parent(), box.tutPanel.Get());
}

TEST(MessagePanelTest, InkTutorialCountsAsOpenOnlyWhileTheBoxShows) {
  HudScene s;
  s.message->InkTut();
  // Choosing the ink sub-panel is not enough. The HUD holds back the result while this tutorial is
  // open, so a choice in a closed box must not count.
  EXPECT_FALSE(s.message->isInkActive());
  s.message->Active();
  EXPECT_TRUE(s.message->isInkActive());
  s.message->Close();
  s.Wait(0.5);
  EXPECT_FALSE(s.message->isInkActive());
}

// Channels are clamped to 0 to 1, scaled to 255 and rounded: 0.2 gives 51, written 33, and an
// alpha of 0.5 gives 127.5, which becomes 128, written 80. A red of 2 ends as FF and a green of -1
// as 00.
TEST(MessagePanelTest, HexConverterWritesUpperCaseRgba) {
  const struct {
    Color color;
    const char* hex;
  } cases[] = {
      {{1, 0, 0, 1}, "#FF0000FF"},
      {{0.2f, 0.4f, 0.6f, 0.5f}, "#33669980"},
      {{0.9529412f, 0.54509807f, 0.12156863f, 1}, "#F38B1FFF"},
      {{2, -1, 0, 0}, "#FF000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(MessagePanel::HexConverter(c.color), c.hex);
}

TEST(ConfirmPanelTest, NamesTheUnlockedHardestChapter) {
  HudScene s;
  // The chapter index counts from 0, so 1 is shown as chapter 2.
  s.confirm->SetUp(1);
  EXPECT_EQ(s.confirm->text->GetText(),
            "<color=#F94141>Hardest Mode\n<size=24  >chapter 2</size></color>\n<size=13>has been unlocked</size>");
}

TEST(ConfirmPanelTest, LaterClosesThroughTheAnimationAndLeavesTheStack) {
  HudScene s;
  s.confirm->Active();
  s.Frames(2);
  // Makes sure that opening put the panel on the stack; without this the empty stack at the end
  // would prove nothing.
  ASSERT_EQ(s.back->Top(), s.confirm);
  s.confirm->Later();
  EXPECT_TRUE(s.confirm->IsActive()) << "still closing";
  s.Wait(0.5);
  EXPECT_FALSE(s.confirm->IsActive());
  EXPECT_EQ(s.back->Top(), nullptr);
}

}  // namespace
}  // namespace inkleap::test
