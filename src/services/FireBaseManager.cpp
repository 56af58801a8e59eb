/*
 * Builds analytics event names and sends them, and sets up the analytics service. The public Log
 * methods are thin: they go through a helper for fixed, per-level or numbered names, or form the
 * name themselves as LogEvent does, and end in Send, which takes the scene from Instance. Send
 * hands on a function that builds the name, so a name that cannot be formed comes back as nothing
 * instead of going out half built. Init is separate: it looks the service up, records the result
 * in dependencyStatus and sets isReady last.
 */
#include "services/FireBaseManager.h"

#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Analytics.h"
#include "services/AnalyticsNames.h"
#include "services/AnalyticsSend_internal.h"

namespace inkleap {

namespace {

// Null without a manager, which lets the static Log methods be called before one exists or after
// it is destroyed.
Scene* ManagerScene() { return FireBaseManager::Instance ? &FireBaseManager::Instance->GetScene() : nullptr; }

template <class Form>
void Send(Form&& form) {
  SendFormedEvent(ManagerScene(), std::forward<Form>(form), FireBaseManager::FAILURE_LINE);
}

// A name without parts to form.
void SendFixed(std::string_view name) {
  // The callers here pass string literals, which live for the whole program, so holding a view of
  // the name is enough.
  Send([name] { return std::optional<std::string>(name); });
}

// "LEVEL_" + title + infix + padded level, or nothing for a mode without a title.
void SendLevelEvent(int level, GameMode mode, std::string_view infix) {
  Send([=]() -> std::optional<std::string> {
    const std::optional<std::string_view> title = ModeTitle(mode);
    if (!title) return std::nullopt;
    return "LEVEL_" + std::string(*title) + std::string(infix) + PaddedLevel(level);
  });
}

// Has the signature SendNumbered takes for `format`, as the alternative to the padding functions:
// 5 becomes "5".
std::string Decimal(int number) { return std::to_string(number); }

// `prefix` + `number` written by `format`.
void SendNumbered(std::string_view prefix, int number, std::string (*format)(int)) {
  // LogRateStar(5) passes Decimal and gives "RATE_STAR_5"; the hint, skip and purchase events pass
  // a padding function instead.
  Send([=] { return std::optional<std::string>(std::string(prefix) + format(number)); });
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Unavailable: return "Unavailable";
    case DependencyStatus::Missing: return "Missing";
    case DependencyStatus::Available: return "Available";
  }
  // Reached only by a value outside the three enumerators, such as one cast from an integer.
  return "Unknown";
}

void FireBaseManager::Awake() {
  if (!Instance) Instance = this;
}

void FireBaseManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void FireBaseManager::Init() {
  // Cleared first, so that a repeated Init which finds no service does not leave an earlier true
  // behind.
  isReady = false;
  // The engine's analytics service is set up before the scene exists, so the check has nothing
  // to wait for and completes here.
  IAnalytics* analytics = GetScene().Services().Find<IAnalytics>();
  // This check yields only Available or Missing; it does not produce Unavailable.
  dependencyStatus = analytics ? DependencyStatus::Available : DependencyStatus::Missing;
  if (dependencyStatus != DependencyStatus::Available) {
    DebugLog("FireBaseManager: could not resolve analytics dependencies: " +
             std::string(DependencyStatusName(dependencyStatus)));
    return;
  }
  analytics->SetCollectionEnabled(true);
  analytics->SetUserProperty(std::string(SIGN_UP_METHOD_PROPERTY), std::string(SIGN_UP_METHOD));
  analytics->SetUserId(std::string(USER_ID));
  // Set last, so true means that collection, the user property and the user id have all been
  // passed to the service.
  isReady = true;
}

// The infix brings its own underscores, as SendLevelEvent puts none between title and number;
// "_PASSED_" below is what tells the two events apart.
void FireBaseManager::LogLevel(int level, GameMode mode) { SendLevelEvent(level, mode, "_"); }
void FireBaseManager::LogLevelPassed(int level, GameMode mode) { SendLevelEvent(level, mode, "_PASSED_"); }
void FireBaseManager::LogUseHint(int level) { SendNumbered("HINT_LEVEL_", level, PaddedLevel); }
void FireBaseManager::LogUseSkip(int level) { SendNumbered("SKIP_LEVEL_", level, PaddedLevel); }
void FireBaseManager::LogPressPremium() { SendFixed("PREMIUM"); }
void FireBaseManager::LogPressSettings() { SendFixed("SETTINGS"); }
void FireBaseManager::LogPressHint() { SendFixed("HINT"); }
void FireBaseManager::LogPressSkip() { SendFixed("SKIP"); }
void FireBaseManager::LogFreeHint() { SendFixed("FREE_HINT"); }
void FireBaseManager::LogTopPress() { SendFixed("TOP_BUTTON"); }
void FireBaseManager::LogBottomPress() { SendFixed("BOTTOM_BUTTON"); }
void FireBaseManager::LogToCurrentPress() { SendFixed("CURRENT_BUTTON"); }
void FireBaseManager::LogWaiting() { SendFixed("WAIT_BUTTON"); }
void FireBaseManager::LogRateStar(int stars) { SendNumbered("RATE_STAR_", stars, Decimal); }
void FireBaseManager::LogReview(int reviewId) { SendNumbered("FEEDBACK_REVIEW_", reviewId, Decimal); }
void FireBaseManager::LogToFanpage() { SendFixed("CLICK_FANPAGE"); }
void FireBaseManager::LogPressDailyChallenge() { SendFixed("PRESS_DAILYCHALLENGE_MODE"); }
void FireBaseManager::LogPressHardestMode() { SendFixed("PRESS_HARDEST_MODE"); }
void FireBaseManager::LogPressHalloween() { SendFixed("PRESS_HALLOWEEN_BUTTON"); }
// Pen and effect ids use the item padding, not the level padding, so changing one format leaves
// the other's event names as they are.
void FireBaseManager::LogBuyPen(int id) { SendNumbered("BUY_PEN_ID_", id, PaddedItemId); }
void FireBaseManager::LogBuyEffect(int id) { SendNumbered("BUY_EFFECT_ID_", id, PaddedItemId); }
void FireBaseManager::LogMultiRewardPress() { SendFixed("MULTI_REWARD"); }
void FireBaseManager::LogFreeCoinInShop() { SendFixed("FREE_COIN_SHOP"); }

void FireBaseManager::LogEvent(CustomEvent customEvent, std::string_view param) {
  Send([=]() -> std::optional<std::string> {
    const std::optional<std::string_view> name = CustomEventName(customEvent);
    if (!name) return std::nullopt;
    // `param` is joined on without a separator, so a caller that wants one must include it. The
    // social offer passes an empty string and gets "EVENT_" plus the name alone.
    return "EVENT_" + std::string(*name) + std::string(param);
  });
}

}  // namespace inkleap
