#pragma once
// The social manager: the player's login through the game's account service (inkleap-cloud), the
// share and invite actions of the social offer, and its share of analytics.
//
// Login: signed in already, it answers at once; otherwise the sign-in panel (through showSignIn)
// asks for an account. Share copies the player's invite link to the clipboard; the game request
// copies an invitation with the player's invite code. Both ask the server for the code.
//
// Analytics: the two level events it reports to the same analytics service as FireBaseManager,
// named after the mode's enumeration name and the plain level number. Like FireBaseManager, the
// logging operations are class-level and go through Instance, the first manager created; with no
// manager or no analytics service an event is dropped quietly, and a name that cannot be formed
// or a sink that throws writes FAILURE_LINE and drops it.

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "progress/GameTypes.h"

namespace inkleap {

// How a share or a game request ended.
struct SocialResult {
  bool cancelled = false;
  std::string error;
};

class FacebookManager : public Component {
 public:
  // The game's one social manager (the first one created); null before it exists and after it
  // is destroyed.
  inline static FacebookManager* Instance = nullptr;

  // The debug-log line of an event that could not be formed or sent.
  static constexpr std::string_view FAILURE_LINE = "FacebookManager: event dropped";

  // "MODE_" + the mode's enumeration name + "_LEVEL_" + level ("MODE_normal_LEVEL_7"): a level
  // is opened from a menu, or the player moves on from the level just played.
  static void LogLevel(int level, GameMode mode);
  // "LEVEL_END_" + level: a level ends (finished, or restarted). `mode` is not part of the name.
  static void LogLevelEnd(int level, GameMode mode);

  // The game request's title and message.
  static constexpr std::string_view REQUEST_TITLE = "Snipple: Brain Puzzles";
  static constexpr std::string_view REQUEST_MESSAGE = "CHECK IT OUT";

  // Hooks the scene sets: the sign-in panel (it answers whether the player is now signed in),
  // and the social offer's Reselect and OnAction.
  std::function<void(std::function<void(bool loggedIn)>)> showSignIn;
  std::function<void()> onReselect;
  std::function<void()> onAction;

  // Signed in to the game's server.
  bool IsLoggedIn() const;
  // Logs in; AuthCallback hears the outcome.
  void Login();
  // Logs in; `callback` hears the outcome.
  void Login(std::function<void(bool loggedIn)> callback);
  // Logged in: carries on with the share or invite that asked for it; otherwise only logs.
  void AuthCallback(bool loggedIn);
  // Copies the invite link to the clipboard (logging in first when needed); ShareCallback hears it.
  void ShareLink();
  void ShareCallback(const SocialResult& result);
  // Copies an invitation with the invite code (logging in first when needed).
  void FacebookGameRequest();
  void AppRequestCallbaack(const SocialResult& result);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // A share or request that went through grants the offer (errors from it are caught and logged).
  void Reward(const SocialResult& result, std::string_view errorLine, std::string_view successLine);
};

}  // namespace inkleap
