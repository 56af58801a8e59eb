#pragma once
// The scene's online services: the account panel, the social offer on the result panel, the cloud
// panels and their controllers, the leaderboard manager, and the hooks that join them to the
// social manager and the advertising hub.

namespace inkleap {

class Canvas;
class FacebookManager;
class MasterControl;
class ResultPanel;
class Scene;

void BuildOnlineServices(Scene& scene, Canvas& canvas, ResultPanel& result, MasterControl& hub, FacebookManager& social);

}  // namespace inkleap
