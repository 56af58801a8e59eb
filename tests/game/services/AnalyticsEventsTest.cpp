/*
 * Checks the exact event names that the two analytics managers send, and what they do when an
 * event has no name, the service throws, or the service or the manager is absent. Each test gets a
 * fresh scene with a recording service and one manager of each kind. The logging calls are static
 * and reach the service through the manager held in Instance, so that shared pointer must be empty
 * before a scene is built. A captured debug log tells a failure, which writes one line, from an
 * event that is silently dropped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/AnalyticsRecording.h"
#include "services/FacebookManager.h"
#include "services/FireBaseManager.h"

namespace inkleap {
namespace {

// Collects debug-log lines while alive.
struct CapturedLog {
  // Declared before previous, so the vector exists by the time the initialiser of previous
  // installs a sink that writes into it.
  std::vector<std::string> lines;
  LogSink previous;
  // The sink holds this object's address, so a capture has to stay where it was made and must not
  // be copied.
  CapturedLog() : previous(SetLogSink([this](std::string_view line) { lines.emplace_back(line); })) {}
  // Puts back the sink found at construction. Nested captures must therefore end in the reverse
  // order of their creation.
  ~CapturedLog() { SetLogSink(std::move(previous)); }
};

// Only LogEvent throws; the other calls do nothing, so a failure seen with this service comes from
// logging an event.
struct ThrowingAnalytics : IAnalytics {
  void LogEvent(std::string, AnalyticsParams) override { throw std::runtime_error("sink broke"); }
  void SetCollectionEnabled(bool) override {}
  void SetUserId(std::string) override {}
  void SetUserProperty(std::string, std::string) override {}
};

class AnalyticsEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Instance is shared by the whole process and the first manager keeps it. One left by an
    // earlier test would make the calls below go to the wrong scene.
    ASSERT_EQ(FireBaseManager::Instance, nullptr) << "a manager outlived its scene";
    ASSERT_EQ(FacebookManager::Instance, nullptr) << "a manager outlived its scene";
    scene = std::make_unique<Scene>();
    scene->Services().Provide<IAnalytics>(&recording);
    firebase = &scene->CreateObject("FireBaseManager").AddComponent<FireBaseManager>();
    facebook = &scene->CreateObject("FacebookManager").AddComponent<FacebookManager>();
  }

  RecordingAnalytics recording;  // outlives the scene
  // Destroyed before recording, as members go in reverse order. The registry holds only a pointer
  // to the recording, so swapping the two declarations would leave it dangling during the scene's
  // teardown.
  std::unique_ptr<Scene> scene;
  // Both managers belong to the scene; these pointers end with their objects.
  FireBaseManager* firebase = nullptr;
  FacebookManager* facebook = nullptr;
};

TEST_F(AnalyticsEventsTest, EveryOperationLogsItsExactName) {
  struct Case {
    const char* what;
    std::function<void()> log;
    std::vector<std::string> names;
  };
  using F = FireBaseManager;
  // The calls are wrapped in functions so that nothing is logged while the table is built; each
  // runs after the recording has been cleared for its case.
  const std::vector<Case> cases = {
      {"normal level 5 prepared", [] { F::LogLevel(5, GameMode::normal); }, {"LEVEL_NORMAL_005"}},
      {"daily level 120 prepared", [] { F::LogLevel(120, GameMode::challenge); }, {"LEVEL_DAILY_120"}},
      {"two-digit level and every title",
       [] {
         // Numbers are padded to three digits, so 42 becomes 042 while 120 stays as it is. The
         // title is a word of its own: challenge is logged as DAILY.
         F::LogLevel(42, GameMode::hardest);
         F::LogLevel(10, GameMode::halloween);
         F::LogLevel(99, GameMode::ocean);
       },
       {"LEVEL_HARDEST_042", "LEVEL_HALLOWEEN_010", "LEVEL_OCEAN_099"}},
      {"christmas and easter: no title, nothing logged",
       [] {
         F::LogLevel(3, GameMode::christmas);
         F::LogLevel(3, GameMode::easter);
       },
       {}},
      {"hardest level passed", [] { F::LogLevelPassed(7, GameMode::hardest); }, {"LEVEL_HARDEST_PASSED_007"}},
      {"hint and skip used", [] { F::LogUseHint(9); F::LogUseSkip(100); }, {"HINT_LEVEL_009", "SKIP_LEVEL_100"}},
      {"buttons without parts",
       [] {
         // Names are compared in order, so a call added here needs its name at the same place in
         // the list below.
         F::LogPressHint();
         F::LogPressSkip();
         F::LogFreeHint();
         F::LogMultiRewardPress();
         F::LogPressSettings();
         F::LogPressPremium();
         F::LogTopPress();
         F::LogBottomPress();
         F::LogToCurrentPress();
         F::LogWaiting();
         F::LogPressDailyChallenge();
         F::LogPressHardestMode();
         F::LogPressHalloween();
         F::LogToFanpage();
         F::LogFreeCoinInShop();
       },
       {"HINT", "SKIP", "FREE_HINT", "MULTI_REWARD", "SETTINGS", "PREMIUM", "TOP_BUTTON", "BOTTOM_BUTTON",
        "CURRENT_BUTTON", "WAIT_BUTTON", "PRESS_DAILYCHALLENGE_MODE", "PRESS_HARDEST_MODE",
        "PRESS_HALLOWEEN_BUTTON", "CLICK_FANPAGE", "FREE_COIN_SHOP"}},
      {"4-star rating", [] { F::LogRateStar(4); }, {"RATE_STAR_4"}},
      {"review options", [] { F::LogReview(0); F::LogReview(2); }, {"FEEDBACK_REVIEW_0", "FEEDBACK_REVIEW_2"}},
      {"pens and effects bought",
       [] {
         // Pens and effects pad to two digits, not three: 3 gives 03, 0 gives 00, and 12 is
         // unchanged.
         F::LogBuyPen(3);
         F::LogBuyPen(12);
         F::LogBuyEffect(0);
         F::LogBuyEffect(10);
       },
       {"BUY_PEN_ID_03", "BUY_PEN_ID_12", "BUY_EFFECT_ID_00", "BUY_EFFECT_ID_10"}},
      {"social offers and rewards",
       [] {
         // The second argument is a suffix put straight after the event's name. Empty adds
         // nothing, while "_2" below turns EVENT_NativeAds into EVENT_NativeAds_2.
         F::LogEvent(CustomEvent::Share, "");
         F::LogEvent(CustomEvent::AppInvite, "");
         F::LogEvent(CustomEvent::ToFanPage, "");
         F::LogEvent(CustomEvent::ShareSuccess, "");
         F::LogEvent(CustomEvent::InviteSuccess, "");
         F::LogEvent(CustomEvent::LikedFanPage, "");
       },
       {"EVENT_Share", "EVENT_AppInvite", "EVENT_ToFanPage", "EVENT_ShareSuccess", "EVENT_InviteSuccess",
        "EVENT_LikedFanPage"}},
      {"cross-promotion banner 2", [] { F::LogEvent(CustomEvent::NativeAds, "_2"); }, {"EVENT_NativeAds_2"}},
      {"level opened, by mode name",
       [] {
         // This manager uses the mode's own name and an unpadded number, so christmas and easter
         // are logged here although the other manager has no title for them.
         FacebookManager::LogLevel(7, GameMode::normal);
         FacebookManager::LogLevel(120, GameMode::challenge);
         FacebookManager::LogLevel(3, GameMode::christmas);
         FacebookManager::LogLevel(1, GameMode::easter);
       },
       {"MODE_normal_LEVEL_7", "MODE_challenge_LEVEL_120", "MODE_christmas_LEVEL_3", "MODE_easter_LEVEL_1"}},
      {"level ended", [] { FacebookManager::LogLevelEnd(42, GameMode::hardest); }, {"LEVEL_END_42"}},
  };
  CapturedLog quiet;  // the titleless modes write their failure line
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    recording.Clear();
    c.log();
    EXPECT_EQ(recording.Names(), c.names);
    for (const AnalyticsEvent& event : recording.Events()) EXPECT_TRUE(event.params.empty()) << event.name;
  }
}

TEST_F(AnalyticsEventsTest, FailuresAreCaughtWithOneFixedLineAndPlayGoesOn) {
  CapturedLog log;
  FireBaseManager::LogLevel(1, GameMode::easter);
  // The casts make values that have no name to log. Each must end as a caught failure and not as
  // an event with a made-up name.
  FireBaseManager::LogLevelPassed(1, static_cast<GameMode>(9));
  FireBaseManager::LogEvent(static_cast<CustomEvent>(7), "");
  FacebookManager::LogLevel(1, static_cast<GameMode>(-1));
  EXPECT_TRUE(recording.Events().empty());
  const std::string fire(FireBaseManager::FAILURE_LINE), face(FacebookManager::FAILURE_LINE);
  // One line for each failed call, in call order: three from FireBaseManager, then one from
  // FacebookManager.
  EXPECT_EQ(log.lines, (std::vector<std::string>{fire, fire, fire, face}));

  ThrowingAnalytics broken;
  // Replaces the recording for managers that already exist, so they must use the service provided
  // now and not one kept from their creation.
  scene->Services().Provide<IAnalytics>(&broken);
  log.lines.clear();
  EXPECT_NO_THROW(FireBaseManager::LogPressHint());
  EXPECT_NO_THROW(FacebookManager::LogLevelEnd(3, GameMode::normal));
  EXPECT_EQ(log.lines, (std::vector<std::string>{fire, face}));
}

TEST_F(AnalyticsEventsTest, TheFirstManagerWinsAndEventsNeedOne) {
  // A later manager neither takes over Instance nor clears it when destroyed; only the end of the
  // one that holds it may do that.
  auto& second = scene->CreateObject("FireBaseManager 2").AddComponent<FireBaseManager>();
  EXPECT_EQ(FireBaseManager::Instance, firebase);
  scene->DestroyImmediate(second.GetGameObject());
  EXPECT_EQ(FireBaseManager::Instance, firebase);

  scene->DestroyImmediate(firebase->GetGameObject());
  scene->DestroyImmediate(facebook->GetGameObject());
  EXPECT_EQ(FireBaseManager::Instance, nullptr);
  EXPECT_EQ(FacebookManager::Instance, nullptr);
  CapturedLog log;
  FireBaseManager::LogPressHint();
  FacebookManager::LogLevelEnd(1, GameMode::normal);
  EXPECT_TRUE(recording.Events().empty());
  // A missing manager is no failure: the call does nothing and writes no line, unlike the caught
  // errors in the test above.
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(AnalyticsEventsTest, InitIsReadyOnlyWithAnAnalyticsService) {
  // A service is provided, yet nothing is ready until Init runs. Logging does not wait for that:
  // the tests above log without calling Init.
  EXPECT_EQ(firebase->dependencyStatus, DependencyStatus::Unavailable);
  EXPECT_FALSE(firebase->isReady);
  // Switched off first, so that finding it on afterwards can only be the work of Init.
  recording.SetCollectionEnabled(false);
  firebase->Init();
  EXPECT_EQ(firebase->dependencyStatus, DependencyStatus::Available);
  EXPECT_TRUE(firebase->isReady);
  // Start-up turns collection on and names the player.
  EXPECT_TRUE(recording.Collecting());
  EXPECT_EQ(recording.User().id, "nrxy_qqdb_184");
  using Property = std::pair<std::string, std::string>;
  EXPECT_EQ(recording.User().properties, std::vector<Property>{Property("sign_up_method", "Google")});

  // Without a service: an error naming the status, and events are still handed on (to nothing).
  scene->Services().Provide<IAnalytics>(nullptr);
  CapturedLog log;
  firebase->Init();
  // Missing is the result of an Init that found no service, as opposed to Unavailable before any
  // Init. The ready flag set earlier has to fall back as well.
  EXPECT_EQ(firebase->dependencyStatus, DependencyStatus::Missing);
  EXPECT_FALSE(firebase->isReady);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("Missing"), std::string::npos) << log.lines[0];
  EXPECT_NO_THROW(FireBaseManager::LogPressHint());
  // Still the one line from Init: an event with no service to go to is dropped without a failure
  // line.
  EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace inkleap
