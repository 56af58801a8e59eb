#pragma once
// The main menu's leaderboard button: a connectivity check against the game's server. The desktop
// has no platform leaderboard screen, so showing it and submitting a score do nothing, as nothing
// in the game calls them.

#include "platform/core/Component.h"

namespace inkleap {

class LeaderBoardManager : public Component {
 public:
  inline static LeaderBoardManager* Instance = nullptr;

  // Checks the connection (the server's health); the answer goes to a completion that does
  // nothing further.
  void Init();
  void ShowLeaderBoardsUI();
  void Connect() {}
  void SubmitScoreClassic() {}

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace inkleap
