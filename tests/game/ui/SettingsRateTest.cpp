// The settings panel and the rating prompt in the whole game scene: the switches and their marks,
// the kid mode's gate, the testing switch only in a --dev run, the rating prompt's stars, reasons
// and store page, what counts as having rated, and the game holding still while its window is away.

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/AnalyticsRecording.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/services/ScriptedClock.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "game/scene/SceneTestSupport.h"
#include "progress/PrefInfo.h"
#include "scene/Controller.h"
#include "scene/FocusPause.h"
#include "sound/SoundManager.h"
#include "ui/MessagePanel.h"
#include "ui/Rate.h"
#include "ui/Settings.h"

namespace inkleap {
namespace {

// Builds the complete game scene on a scripted engine, so input, clock, store and recorded
// analytics are all at the test's command. Tests call Start first, because Settings::Instance,
// Rate::Instance and the other shared objects exist once the scene is built.
class PanelsFixture : public test::GameSceneFixture {
 protected:
  void Start(bool dev = false) {
    GameSceneOptions options;
    options.levelsFolder = test::SceneLevels();
    options.dev = dev;
    ASSERT_TRUE(BuildGameScene(engine_->GetScene(), options).Ok());
    // Gives the scene three seconds to get going before a test taps anything.
    Seconds(3);
  }
  PreferenceStore& Prefs() { return engine_->Prefs(); }
  // An empty handle counts as not shown, so a missing object does not crash the check.
  bool Shown(const Handle<GameObject>& object) { return object && object->ActiveSelf(); }
  std::vector<std::string> Events() {
    // Names come in the order recorded and with repeats, which is what lets Count tell how often
    // an event was sent.
    return engine_->GetScene().Services().Find<RecordingAnalytics>()->Names();
  }
  size_t Count(const std::string& name) {
    const std::vector<std::string> events = Events();
    return static_cast<size_t>(std::count(events.begin(), events.end(), name));
  }
  // Takes the window's focus away and returns it after the given time on the scripted clock. The
  // frame after the loss lets the game note when it left; moving the clock before that would make
  // the absence look like no time at all.
  void Away(double seconds) {
    engine_->Scripted().Push(InputEvent::FocusLost());
    Frames(1);
    engine_->GetScriptedClock()->AdvanceSeconds(seconds);
    engine_->Scripted().Push(InputEvent::FocusGained());
    Frames(2);
  }
};

TEST_F(PanelsFixture, TheSwitchesFlipAndTheirMarksFollow) {
  Start();
  ASSERT_TRUE(Tap("Settings"));
  Seconds(0.5);
  Settings& settings = *Settings::Instance;
  EXPECT_TRUE(Shown(settings.unmuteObj));
  EXPECT_FALSE(Shown(settings.muteObj));
  EXPECT_EQ(settings.versionText->GetText(), "Version " INKLEAP_VERSION);
  // Pointers to members let one loop body check both rows, sound and music, on the same panel.
  struct Case {
    const char* button;
    const char* key;
    Handle<GameObject> Settings::*on;
    Handle<GameObject> Settings::*off;
  };
  for (const Case c : {Case{"Sound", Settings::SOUND_ON_KEY, &Settings::unmuteObj, &Settings::muteObj},
                       Case{"Music", Settings::MUSIC_ON_KEY, &Settings::unmuteMusicObj, &Settings::muteMusicObj}}) {
    SCOPED_TRACE(c.button);
    // Both switches begin on, so three taps give off, on, off; ending on off leaves a state that
    // differs from the default for the checks after reopening.
    for (const int expected : {0, 1, 0}) {
      ASSERT_TRUE(Tap(c.button));
      // The fallback of -1 is neither switch value, so a tap that stored nothing fails here.
      EXPECT_EQ(Prefs().GetInt(c.key, -1), expected);
      EXPECT_EQ(Shown(settings.*(c.on)), expected == 1);
      EXPECT_EQ(Shown(settings.*(c.off)), expected == 0);
    }
  }
  EXPECT_FALSE(SoundManager::Instance->IsMusicPlaying()) << "music off pauses the track";
  // Opened again (as after a restart), the marks come from the store.
  ASSERT_TRUE(Tap("Close"));
  Seconds(1);
  settings.Active();
  EXPECT_TRUE(Shown(settings.muteObj));
  EXPECT_TRUE(Shown(settings.muteMusicObj));
}

TEST_F(PanelsFixture, MusicOnResumesTheSameTrack) {
  Start();
  SoundManager& sound = *SoundManager::Instance;
  ASSERT_TRUE(sound.IsMusicPlaying());
  Settings& settings = *Settings::Instance;
  settings.Active();
  // Music flips the switch at each call: off pauses the track and on continues it.
  settings.Music();
  EXPECT_FALSE(sound.IsMusicPlaying());
  settings.Music();
  EXPECT_TRUE(sound.IsMusicPlaying());
}

TEST_F(PanelsFixture, TheKidModeRowWaitsForItsGate) {
  Start();
  Settings& settings = *Settings::Instance;
  settings.Active();
  EXPECT_FALSE(Shown(settings.kidModeButton)) << "nothing in the game opens the gate";
  Prefs().SetString(Settings::KID_MODE_ACTIVATED_KEY, "yes");
  // Init reads the gate again; writing the key alone does not change the open panel.
  settings.Init();
  EXPECT_FALSE(Shown(settings.kidModeButton)) << "only YES opens it";
  Prefs().SetString(Settings::KID_MODE_ACTIVATED_KEY, "YES");
  settings.Init();
  ASSERT_TRUE(Shown(settings.kidModeButton));
  EXPECT_TRUE(Shown(settings.kidModeOffObj));
  Seconds(0.5);
  ASSERT_TRUE(Tap("KidMode"));
  // The mode is off until its first tap, so -1 would mean that the tap never reached the store.
  EXPECT_EQ(Prefs().GetInt(Settings::KID_MODE_KEY, -1), 1);
  EXPECT_TRUE(Shown(settings.kidModeOnObj));
  EXPECT_FALSE(Shown(settings.kidModeOffObj));
}

TEST_F(PanelsFixture, TheTestingSwitchOnlyInADevRun) {
  Start(false);
  EXPECT_FALSE(Settings::Instance->testButton);
  // Called directly, since there is no button to tap in this run.
  Settings::Instance->Test();
  EXPECT_FALSE(Controller::Instance->TEST_MODE) << "without the switch nothing flips";
}

TEST_F(PanelsFixture, TheTestingSwitchOpensEveryLevelInADevRun) {
  Start(true);
  ASSERT_TRUE(Settings::Instance->testButton);
  Settings::Instance->Active();
  Seconds(0.5);
  ASSERT_TRUE(Tap("Test"));
  EXPECT_TRUE(Controller::Instance->TEST_MODE);
  // Nothing has been played in this scene, so level 300 is open because of the test mode.
  EXPECT_TRUE(PrefInfo::IsThisLevelUnlocked(300, GameMode::normal));
}

TEST_F(PanelsFixture, StarsCaptionTheRatingAndSubmitWaitsForOne) {
  Start();
  Rate& rate = *Rate::Instance;
  rate.Active(false);
  Seconds(0.5);
  EXPECT_EQ(rate.rateText->GetText(), "VOTE ME!");
  EXPECT_EQ(rate.exitText->GetText(), "No thanks");
  // Before a star is chosen, Submit records no rating and leaves the prompt where it is.
  ASSERT_TRUE(Tap("Submit"));
  for (int stars = 1; stars <= 5; ++stars) EXPECT_EQ(Count("RATE_STAR_" + std::to_string(stars)), 0u) << "no star: nothing";
  EXPECT_TRUE(rate.ratePanel->ActiveSelf());
  const char* captions[] = {"BAD", "NOT THAT BAD", "NOT THAT GOOD", "OK", "EXCELLENT!!!"};
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(Tap(("SelectStar " + std::to_string(i)).c_str()));
    EXPECT_EQ(rate.rateText->GetText(), captions[i]);
    EXPECT_EQ(rate.stars[static_cast<size_t>(i)]->GetColor(), rate.selectedCOlor);
    // Stars fill up to the chosen one, so the next must still be unlit; the fifth has no next.
    if (i < 4) EXPECT_EQ(rate.stars[static_cast<size_t>(i + 1)]->GetColor(), rate.notSelectedCOlor);
  }
}

TEST_F(PanelsFixture, FewStarsAskWhyAndCloseAfterTheThanks) {
  Start();
  Rate& rate = *Rate::Instance;
  rate.Active(false);
  Seconds(0.5);
  // Buttons count from 0, so this is the third star, few enough to be asked for reasons.
  ASSERT_TRUE(Tap("SelectStar 2"));
  ASSERT_TRUE(Tap("Submit"));
  EXPECT_TRUE(rate.feedbackPanel->ActiveSelf());
  EXPECT_FALSE(rate.ratePanel->ActiveSelf());
  // Reasons can be combined: both chosen ones are reported on submit, and one left alone is not.
  ASSERT_TRUE(Tap("Review 1"));
  ASSERT_TRUE(Tap("Review 3"));
  ASSERT_TRUE(Tap("SubmitReview"));
  EXPECT_EQ(Count("FEEDBACK_REVIEW_1") + Count("FEEDBACK_REVIEW_3"), 2u) << ::testing::PrintToString(Events());
  EXPECT_EQ(Count("FEEDBACK_REVIEW_0"), 0u);
  EXPECT_EQ(MessagePanel::Instance->header->GetText(), "SUBMIT COMPLETED");
  Seconds(1);
  EXPECT_TRUE(rate.IsActive()) << "the prompt waits for the thanks to be closed";
  // Closing the thanks is what closes the prompt too, so a second later both are gone.
  ASSERT_TRUE(Tap("Close"));
  Seconds(1);
  EXPECT_FALSE(MessagePanel::Instance->GetGameObject().ActiveSelf());
  EXPECT_FALSE(rate.IsActive());
  EXPECT_EQ(Prefs().GetInt(Rate::RATE_KEY, 0), 0) << "a low rating is no store rating";
}

TEST_F(PanelsFixture, OnlyAReturnFromTheRatingPageCountsAsRated) {
  Start();
  Rate& rate = *Rate::Instance;
  struct Case {
    bool opensStore;
    double awaySeconds;
    bool closes;
    bool rated;
  };
  // A minute away without the store page changes nothing; after the page, 1 s closes the prompt
  // without a rating and 5 s counts as one. The rated case must stay last, because its mark
  // remains in the store and would spoil the zero expected by the others.
  for (const Case c : {Case{false, 60, false, false}, Case{true, 1, true, false}, Case{true, 5, true, true}}) {
    SCOPED_TRACE(c.awaySeconds);
    rate.Active(false);
    Seconds(0.5);
    if (c.opensStore) {
      // The fifth star, the choice that leads to the store page.
      ASSERT_TRUE(Tap("SelectStar 4"));
      ASSERT_TRUE(Tap("Submit"));
    }
    Away(c.awaySeconds);
    Seconds(1);
    EXPECT_EQ(rate.IsActive(), !c.closes);
    EXPECT_EQ(Prefs().GetInt(Rate::RATE_KEY, 0), c.rated ? 1 : 0);
    // Closed by hand when the case left it open, so the next one starts from a hidden prompt.
    if (rate.IsActive()) rate.Close();
    Seconds(1);
  }
  EXPECT_EQ(MessagePanel::Instance->header->GetText(), "THANKS FOR RATING");
}

TEST_F(PanelsFixture, TheExitVariantQuits) {
  Start();
  Rate& rate = *Rate::Instance;
  // The argument picks the variant: true shows the exit panel in place of the stars and changes
  // the "No thanks" label.
  rate.Active(true);
  Seconds(0.5);
  EXPECT_EQ(rate.exitText->GetText(), "EXIT NOW");
  EXPECT_TRUE(rate.exitPanel->ActiveSelf());
  EXPECT_FALSE(rate.ratePanel->ActiveSelf());
}

TEST_F(PanelsFixture, TheGameHoldsStillWhileItsWindowIsAway) {
  Start();
  Time& time = engine_->GetScene().GetTime();
  SoundManager& sound = *SoundManager::Instance;
  ASSERT_TRUE(sound.IsMusicPlaying());
  engine_->Scripted().Push(InputEvent::FocusLost());
  Frames(2);
  EXPECT_EQ(time.TimeScale(), 0.0f);
  EXPECT_FALSE(sound.IsMusicPlaying());
  time.SetTimeScale(1.0f);  // a level's start pause ending meanwhile
  Frames(2);
  // A time scale set during the hold must not start the game moving behind an absent window.
  EXPECT_EQ(time.TimeScale(), 0.0f) << "still held";
  engine_->Scripted().Push(InputEvent::FocusGained());
  Frames(2);
  // The hold gives way to a running scale once the focus is back, and the music goes on with it.
  EXPECT_EQ(time.TimeScale(), 1.0f);
  EXPECT_TRUE(sound.IsMusicPlaying());
}

}  // namespace
}  // namespace inkleap
