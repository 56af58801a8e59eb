// The social offer on the result panel: which result panels show it, which offers it draws, and
// what taking one grants.

#include <gtest/gtest.h>

#include "game/results/ResultTestScene.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/services/ScriptedClock.h"
#include "services/FacebookPanel.h"

namespace inkleap::test {
namespace {

// The offer is built on the result panel's own object, and one frame runs before a test touches
// it.
struct OfferScene : ResultScene {
  OfferScene() {
    offer = &CreateFacebookPanel(*scene, result->GetGameObject());
    Frames(1);
  }
  // Opens `count` result panels for `level`; whether the offer showed on each.
  std::vector<bool> Results(int level, int count) {
    std::vector<bool> shown;
    for (int i = 0; i < count; ++i) {
      Win(level, 3);
      shown.push_back(offer->IsActive());
    }
    return shown;
  }
  FacebookPanel* offer = nullptr;
};

TEST(FacebookPanel, ThePageOfferPaysOnAReturnAfterThreeSecondsOrMore) {
  struct Case {
    double awaySeconds;
    int hints;
  };
  // Exactly 3.0 seconds pays just as 60.0 does, so the limit is inclusive; 2.0 grants no hint and
  // leaves the flag at 0.
  for (const Case& c : {Case{2.0, 0}, Case{3.0, 1}, Case{60.0, 1}}) {
    SCOPED_TRACE(c.awaySeconds);
    OfferScene s;
    ScriptedClock clock;
    RecordingUrlOpener browser;
    s.scene->Services().Provide<IClock>(&clock);
    s.scene->Services().Provide<IUrlOpener>(&browser);
    const int before = PrefInfo::GetTotalHint();
    s.result->Active();  // the offer shows on the result panel
    // Set by hand once the result panel is open, so the case does not depend on which offer was
    // drawn there.
    s.offer->type = FacebookPanelType::Fanpage;
    s.offer->Active();
    s.offer->Select();
    ASSERT_EQ(browser.Opened().size(), 1u) << "the game's page opens";
    // Losing and regaining focus plays the trip to the page and back. The clock moves only in
    // between, so the time away is exactly the case's value.
    s.scene->SendApplicationFocus(false);
    clock.AdvanceSeconds(c.awaySeconds);
    s.scene->SendApplicationFocus(true);
    EXPECT_EQ(PrefInfo::GetTotalHint(), before + c.hints);
    EXPECT_EQ(s.store->GetInt("LikeFanPage"), c.hints > 0 ? 1 : 0);
    EXPECT_FALSE(s.offer->isGoingToPage);
    // The clock and opener are declared after the scene and so are destroyed before it; the scene
    // must let go of both pointers first.
    s.scene->Services().Provide<IClock>(nullptr);
    s.scene->Services().Provide<IUrlOpener>(nullptr);
  }
}

TEST(FacebookPanel, ShowsOnEveryTenthResultFromLevel300) {
  struct Case {
    const char* name;
    int level;
    std::vector<int> shownAt;  // 1-based result panels
  };
  const Case cases[] = {
      {"below the first level", 299, {}},
      {"the first level", 300, {10, 20}},
      {"past it", 420, {10, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OfferScene s;
    std::vector<bool> expected(20, false);
    // Positions count from 1 and the vector from 0: result 10 sets index 9. Level 299 lists none,
    // so all twenty stay false.
    for (int at : c.shownAt) expected[static_cast<size_t>(at - 1)] = true;
    EXPECT_EQ(s.Results(c.level, 20), expected);
  }
}

TEST(FacebookPanel, OffersOnlyActionsNotYetRewarded) {
  OfferScene s;
  s.store->SetInt("ShareGame", 1);
  s.store->SetInt("InviteGame", 1);
  // Repeated because one lucky draw proves little: an even pick blind to the flags would give
  // Fanpage three times running once in 27 tries.
  for (int round = 0; round < 3; ++round) {
    s.Results(300, 10);
    ASSERT_TRUE(s.offer->IsActive());
    EXPECT_EQ(s.offer->type, FacebookPanelType::Fanpage);
  }
  s.store->SetInt("LikeFanPage", 1);
  // The last of ten results is the one on which the offer would otherwise be due.
  EXPECT_EQ(s.Results(300, 10).back(), false) << "all three done: no offer";
}

TEST(FacebookPanel, AGrantPaysItsHintsOnceAndHides) {
  struct Case {
    FacebookPanelType type;
    const char* flag;
    int hints;
  };
  for (const Case& c : {Case{FacebookPanelType::Share, "ShareGame", 1}, Case{FacebookPanelType::Invite, "InviteGame", 2},
                        Case{FacebookPanelType::Fanpage, "LikeFanPage", 1}}) {
    SCOPED_TRACE(c.flag);
    OfferScene s;
    const int before = PrefInfo::GetTotalHint();
    s.offer->type = c.type;
    s.offer->Active();
    s.offer->OnAction();
    EXPECT_EQ(PrefInfo::GetTotalHint(), before + c.hints);
    EXPECT_EQ(s.store->GetInt(c.flag), 1);
    EXPECT_EQ(s.offer->type, FacebookPanelType::None);
    EXPECT_FALSE(s.offer->IsActive());
    // The first grant set the type to None, so an Invite stays at 2 hints instead of reaching 4.
    s.offer->OnAction();  // a second call with nothing on show grants nothing
    EXPECT_EQ(PrefInfo::GetTotalHint(), before + c.hints);
  }
}

}  // namespace
}  // namespace inkleap::test
