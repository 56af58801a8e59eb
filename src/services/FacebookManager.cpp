/*
 * Copies invite links and invitations to the clipboard for a signed-in player, and forms two level
 * events for analytics. ShareLink and FacebookGameRequest share one path: ask the account service
 * for the invite code, build the text, copy it, then pass a SocialResult to Reward, which runs
 * onAction on success. When a login is needed first, the call ends there, and a successful
 * AuthCallback runs onReselect so that the action can be started again. The hooks are set from
 * outside: an empty onReselect or onAction is skipped, and an empty showSignIn counts as a failed
 * login.
 */
#include "services/FacebookManager.h"

#include <optional>
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Clipboard.h"
#include "platform/services/CloudService.h"
#include "services/AnalyticsNames.h"
#include "services/AnalyticsSend_internal.h"

namespace inkleap {

namespace {

// With no manager the scene passed on is null. `form` returns the event's name, or nothing when it
// cannot be formed.
template <class Form>
void Send(Form&& form) {
  Scene* scene = FacebookManager::Instance ? &FacebookManager::Instance->GetScene() : nullptr;
  SendFormedEvent(scene, std::forward<Form>(form), FacebookManager::FAILURE_LINE);
}

}  // namespace

void FacebookManager::Awake() {
  if (!Instance) Instance = this;
}

void FacebookManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void FacebookManager::LogLevel(int level, GameMode mode) {
  Send([=]() -> std::optional<std::string> {
    const std::optional<std::string_view> name = ModeName(mode);
    // A mode without a name gives no event, rather than a name with a gap in it.
    if (!name) return std::nullopt;
    return "MODE_" + std::string(*name) + "_LEVEL_" + std::to_string(level);
  });
}

void FacebookManager::LogLevelEnd(int level, GameMode /*mode*/) {
  Send([=] { return std::optional<std::string>("LEVEL_END_" + std::to_string(level)); });
}

}  // namespace inkleap

namespace inkleap {

namespace {

CloudService* Cloud(Scene& scene) { return scene.Services().Find<CloudService>(); }

// Asks the server for the player's invite code, then hands `make(code)` to the clipboard.
void CopyWithInviteCode(Scene& scene, std::function<std::string(const std::string& code)> make,
                        std::function<void(const SocialResult&)> done) {
  // Each branch below ends in one call of `done`; a default SocialResult, neither cancelled nor
  // carrying an error, means success.
  CloudService* cloud = Cloud(scene);
  if (!cloud) return done(SocialResult{false, "no account service"});
  cloud->InviteCode([&scene, make = std::move(make), done = std::move(done)](const CloudReply& reply, const std::string& code) {
    // An Ok reply with an empty code is a failure too, since there would be nothing to invite
    // with; it gets its own error text because the reply reports none.
    if (!reply.Ok() || code.empty()) return done(SocialResult{false, reply.Ok() ? "no invite code" : reply.error});
    IClipboard* clipboard = scene.Services().Find<IClipboard>();
    if (!clipboard || !clipboard->SetText(make(code))) return done(SocialResult{false, "the clipboard refused the text"});
    done(SocialResult{});
  });
}

}  // namespace

bool FacebookManager::IsLoggedIn() const {
  const CloudService* cloud = Cloud(GetScene());
  return cloud && cloud->SignedIn();
}

void FacebookManager::Login() {
  const Handle<FacebookManager> self(this);
  Login([self](bool loggedIn) {
    if (self) self->AuthCallback(loggedIn);
  });
}

void FacebookManager::Login(std::function<void(bool)> callback) {
  // The callback can run before Login returns, here and when there is no sign-in panel, so a
  // caller must have its state ready beforehand.
  if (IsLoggedIn()) return callback(true);
  if (!showSignIn) {
    DebugLog("FacebookManager: no sign-in panel");
    return callback(false);
  }
  showSignIn(std::move(callback));
}

void FacebookManager::AuthCallback(bool loggedIn) {
  if (!loggedIn) {
    DebugLog("User cancelled login");
    return;
  }
  if (onReselect) onReselect();
}

void FacebookManager::ShareLink() {
  if (!IsLoggedIn()) return Login();
  Scene& scene = GetScene();
  CopyWithInviteCode(
      scene, [&scene](const std::string& code) { return Cloud(scene)->JoinLink(code); },
      [self = Handle<FacebookManager>(this)](const SocialResult& result) {
        if (self) self->ShareCallback(result);
      });
}

void FacebookManager::ShareCallback(const SocialResult& result) { Reward(result, "ShareLink Error: ", "ShareLink success!"); }

void FacebookManager::Reward(const SocialResult& result, std::string_view errorLine, std::string_view successLine) {
  // A cancelled share may carry an empty error, so both fields are tested.
  if (result.cancelled || !result.error.empty()) {
    DebugLog(std::string(errorLine) + result.error);
    return;
  }
  try {
    if (onAction) onAction();
  } catch (const std::exception& e) {
    // A std::exception from the reward stops here and does not reach the clipboard callback. The
    // success line is still written, as the copy itself went through.
    DebugLog(std::string("FacebookManager: the reward failed: ") + e.what());
  }
  DebugLog(std::string(successLine));
}

void FacebookManager::FacebookGameRequest() {
  if (!IsLoggedIn()) return Login();
  Scene& scene = GetScene();
  CopyWithInviteCode(
      scene,
      [&scene](const std::string& code) {
        return std::string(REQUEST_TITLE) + " - " + std::string(REQUEST_MESSAGE) + "! My invite code: " + code + " " +
               Cloud(scene)->JoinLink(code);
      },
      [self = Handle<FacebookManager>(this)](const SocialResult& result) {
        if (self) self->AppRequestCallbaack(result);
      });
}

void FacebookManager::AppRequestCallbaack(const SocialResult& result) {
  Reward(result, "request Error: ", "request success!");
}

}  // namespace inkleap
