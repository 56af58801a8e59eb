#pragma once
// The analytics manager: the one place that forms the game's analytics event names. Every
// event is a bare name with everything packed into it (a mode title, a level number, an item
// id), handed to the engine's analytics service as it happens; the game keeps no queue.
//
// The logging operations are class-level, so callers need no manager at hand: they go through
// Instance, the first manager created. With no manager, or no analytics service in the scene,
// an event is dropped quietly; a name that cannot be formed (a mode without a title) or a sink
// that throws writes FAILURE_LINE to the debug log, drops the event, and play goes on.

#include <string_view>

#include "platform/core/Component.h"
#include "progress/GameTypes.h"
#include "services/CustomEvent.h"

namespace inkleap {

// Whether the analytics service could be set up (the result of Init's check).
enum class DependencyStatus {
  Unavailable,  // not checked yet
  Missing,      // the scene provides no analytics service
  Available,
};

// The name of a dependency status, as Init's error line writes it.
std::string_view DependencyStatusName(DependencyStatus status);

class FireBaseManager : public Component {
 public:
  // The game's one analytics manager (the first one created); null before it exists and after
  // it is destroyed.
  inline static FireBaseManager* Instance = nullptr;

  // The debug-log line of an event that could not be formed or sent.
  static constexpr std::string_view FAILURE_LINE = "FireBaseManager: event dropped";
  // What start-up tells the analytics service about the player: the standard sign-up-method user
  // property and the user id.
  static constexpr std::string_view SIGN_UP_METHOD_PROPERTY = "sign_up_method";
  static constexpr std::string_view SIGN_UP_METHOD = "Google";
  static constexpr std::string_view USER_ID = "nrxy_qqdb_184";

  // Result of Init's check; Unavailable until it has run.
  DependencyStatus dependencyStatus = DependencyStatus::Unavailable;
  // Init found the analytics service and set it up.
  bool isReady = false;
  // Remote values fetched; the desktop has none to fetch, so this stays false.
  bool isFetchedCompleted = false;

  // Checks that the scene has an analytics service (the advertising hub calls this once at
  // start); without one, writes an error naming the status. No later re-check.
  void Init();

  // "LEVEL_" + title + "_" + padded level: a level is prepared for play. Nothing for modes
  // without a title (christmas, easter).
  static void LogLevel(int level, GameMode mode);
  // "LEVEL_" + title + "_PASSED_" + padded level: the player moves on from a finished level.
  static void LogLevelPassed(int level, GameMode mode);
  // "HINT_LEVEL_" + padded level: a hint is shown.
  static void LogUseHint(int level);
  // "SKIP_LEVEL_" + padded level: a level is skipped.
  static void LogUseSkip(int level);
  // "PREMIUM": the shop opens.
  static void LogPressPremium();
  // "SETTINGS": the settings panel opens.
  static void LogPressSettings();
  // "HINT": the in-level hint button.
  static void LogPressHint();
  // "SKIP": the in-level skip button.
  static void LogPressSkip();
  // "FREE_HINT": the result panel's free-hint video button.
  static void LogFreeHint();
  // "TOP_BUTTON": the menu's scroll-to-top button.
  static void LogTopPress();
  // "BOTTOM_BUTTON": the menu's scroll-to-bottom button.
  static void LogBottomPress();
  // "CURRENT_BUTTON": the menu's scroll-to-current-level button (or the selected mode's tab again).
  static void LogToCurrentPress();
  // "WAIT_BUTTON": the menu's wait button.
  static void LogWaiting();
  // "RATE_STAR_" + stars: a rating of `stars` (1..5) is submitted.
  static void LogRateStar(int stars);
  // "FEEDBACK_REVIEW_" + id: one ticked review option (ids from 0).
  static void LogReview(int reviewId);
  // "CLICK_FANPAGE": the fan page is opened.
  static void LogToFanpage();
  // "PRESS_DAILYCHALLENGE_MODE": the daily-challenge tab.
  static void LogPressDailyChallenge();
  // "PRESS_HARDEST_MODE": the hardest-mode tab.
  static void LogPressHardestMode();
  // "PRESS_HALLOWEEN_BUTTON": the halloween tab while another mode is selected.
  static void LogPressHalloween();
  // "BUY_PEN_ID_" + id ("03", "12"): a pen is bought with coins.
  static void LogBuyPen(int id);
  // "BUY_EFFECT_ID_" + id ("03", "12"): a stroke effect is bought with coins.
  static void LogBuyEffect(int id);
  // "MULTI_REWARD": the result panel's multiplied-coin video button.
  static void LogMultiRewardPress();
  // "FREE_COIN_SHOP": the shop's free-coin video button.
  static void LogFreeCoinInShop();
  // "EVENT_" + the event's enumeration name + `param` ("EVENT_Share", "EVENT_NativeAds_2").
  static void LogEvent(CustomEvent customEvent, std::string_view param);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace inkleap
