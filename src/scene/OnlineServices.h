#pragma once
// The scene's online services: the account panel, the social offer on the result panel, the cloud
// panels and their controllers, the leaderboard manager, and the hooks that join them to the
// social manager, the advertising hub and the settings panel's cloud-save entry.

namespace inkleap {

class Canvas;
class FacebookManager;
class MasterControl;
class ResultPanel;
class Scene;
class Settings;

// `settings` (when there is one) gets the cloud-save entry.
void BuildOnlineServices(Scene& scene, Canvas& canvas, ResultPanel& result, MasterControl& hub, FacebookManager& social,
                         Settings* settings);

}  // namespace inkleap
