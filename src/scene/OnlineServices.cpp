/*
 * Creates the account, cloud and leaderboard objects, then joins them to the social manager, the
 * hub and the settings panel through callbacks. The managers call these hooks without knowing the
 * panels behind them. Most hooks capture a Handle and test it on each call, so one that outlives
 * its target does nothing, while the sign-in hook still reports a failure.
 */
#include "scene/OnlineServices.h"

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "results/ResultPanel.h"
#include "services/CloudChoicePanel.h"
#include "services/CloudSavingController.h"
#include "services/CloudSavingPanel.h"
#include "services/FacebookManager.h"
#include "services/FacebookPanel.h"
#include "services/FirebaseDatabaseController.h"
#include "services/LeaderBoardManager.h"
#include "services/MasterControl.h"
#include "services/SignInPanel.h"
#include "ui/Settings.h"

namespace inkleap {

void BuildOnlineServices(Scene& scene, Canvas& canvas, ResultPanel& result, MasterControl& hub, FacebookManager& social,
                         Settings* settings) {
  FacebookPanel& offer = CreateFacebookPanel(scene, result.GetGameObject());
  CreateCloudSavingPanel(canvas);
  CreateCloudChoicePanel(canvas);
  SignInPanel& signIn = CreateSignInPanel(canvas);
  scene.CreateObject("CloudSavingController").AddComponent<CloudSavingController>();
  scene.CreateObject("FirebaseDatabaseController").AddComponent<FirebaseDatabaseController>();
  LeaderBoardManager& board = scene.CreateObject("LeaderBoardManager").AddComponent<LeaderBoardManager>();

  const Handle<SignInPanel> panel(&signIn);
  social.showSignIn = [panel](std::function<void(bool)> done) {
    if (panel) {
      panel->Open(std::move(done));
    } else {
      // The requester is waiting on `done`, so a missing panel counts as a failed sign-in;
      // returning silently would leave the request unanswered.
      done(false);
    }
  };
  const Handle<FacebookPanel> shown(&offer);
  // The social manager was created before this panel, so its link to the offer can only be made
  // here.
  social.onReselect = [shown] {
    if (shown) shown->Reselect();
  };
  social.onAction = [shown] {
    if (shown) shown->OnAction();
  };
  const Handle<LeaderBoardManager> leaderboard(&board);
  hub.onShowLeaderBoard = [leaderboard] {
    if (leaderboard) leaderboard->Init();
  };
  hub.onPushScore = [leaderboard] {
    if (leaderboard) leaderboard->SubmitScoreClassic();
  };
  if (settings) {
    // The settings panel's save button: log in and open the cloud panel (Save closes settings).
    settings->onSave = [] {
      // The controller is looked up at the moment of saving, so nothing is captured, and a save
      // without a live controller has no effect.
      if (CloudSavingController::Instance) CloudSavingController::Instance->LoginWithFB_CloudSave();
    };
    const Handle<Settings> shownSettings(settings);
    settings->AddEntry("Save", "CLOUD SAVE", "cloud_save", [shownSettings] {
      if (shownSettings) shownSettings->Save();
    });
  }
}

}  // namespace inkleap
