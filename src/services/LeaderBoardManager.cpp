/*
 * Asks the cloud service whether the server can be reached and logs the answer; without that
 * service nothing is asked. The callback captures nothing, so the answer may arrive after this
 * component is gone.
 */
#include "services/LeaderBoardManager.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/CloudService.h"

namespace inkleap {

void LeaderBoardManager::Awake() {
  if (!Instance) Instance = this;
}

void LeaderBoardManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void LeaderBoardManager::Init() {
  CloudService* cloud = GetScene().Services().Find<CloudService>();
  if (!cloud) return;
  cloud->CheckHealth([](bool connected) { DebugLog(connected ? "leaderboard: connected" : "leaderboard: not connected"); });
}

void LeaderBoardManager::ShowLeaderBoardsUI() { DebugLog("leaderboard: there is no leaderboard screen on this platform"); }

}  // namespace inkleap
