/*
 * Chains the steps that open the cloud-save panel, and passes its Save and Retrieve on.
 * LoginWithFB_CloudSave checks the network and logs in, AuthCallback asks the account service for
 * the profile, and APICallback hands the session to CloudSavingPanel or shows the error. The steps
 * are joined by callbacks that hold a Handle to this component and test it before use, since an
 * answer may arrive after the component is destroyed. Separately, Start refreshes the
 * players-passed figures.
 */
#include "services/CloudSavingController.h"

#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/NetworkStatus.h"
#include "progress/PrefInfo.h"
#include "scene/Controller.h"
#include "services/CloudPanelKit_internal.h"
#include "services/CloudSavingPanel.h"
#include "services/FacebookManager.h"
#include "services/FirebaseDatabaseController.h"
#include "ui/MessagePanel.h"

namespace inkleap {

void CloudSavingController::Awake() {
  if (!Instance) Instance = this;
}

void CloudSavingController::OnDestroy() {
  // Destroying a later duplicate leaves the first one's Instance in place.
  if (Instance == this) Instance = nullptr;
}

CloudService* CloudSavingController::Cloud() const { return GetScene().Services().Find<CloudService>(); }

void CloudSavingController::Start() {
  CloudService* cloud = Cloud();
  // With no service or an empty Server() nothing is asked, and the stored figures stay in use.
  if (!cloud || cloud->Server().empty()) return;
  const Handle<CloudSavingController> self(this);
  cloud->HardestFigures([self](const CloudReply& reply, const std::string& figures) {
    if (!reply.Ok()) {
      DebugLog("cloud: hardest figures not fetched, the stored ones stay: " + reply.error);
      return;
    }
    // Kept for the next start too; the level buttons read the app root's list.
    PrefInfo::SetLastPlayerPassedData(figures);
    // The figures are stored even when this component is gone; only the refresh of the running
    // Controller depends on it.
    if (self && Controller::Instance) Controller::Instance->SetUpPlayerPassedData(PrefInfo::GetLastPlayerPassedData());
  });
}

void CloudSavingController::LoginWithFB_CloudSave() {
  const INetworkStatus* network = GetScene().Services().Find<INetworkStatus>();
  // Only a service that reports no connection stops the login; without a network service it goes
  // ahead.
  if (network && !network->IsReachable()) {
    cloudui::ShowConnectionMessage();
    return;
  }
  if (!FacebookManager::Instance) return;
  const Handle<CloudSavingController> self(this);
  FacebookManager::Instance->Login([self](bool loggedIn) {
    if (self) self->AuthCallback(loggedIn);
  });
}

void CloudSavingController::AuthCallback(bool loggedIn) {
  if (!loggedIn) {
    DebugLog("User cancelled login");
    return;
  }
  CloudService* cloud = Cloud();
  if (!cloud) return;
  const Handle<CloudSavingController> self(this);
  cloud->Me([self](const CloudReply& reply) {
    if (self) self->APICallback(reply);
  });
}

void CloudSavingController::APICallback(const CloudReply& response) {
  CloudService* cloud = Cloud();
  if (!response.Ok() || !cloud) {
    DebugLog("cloud: no profile: " + response.error);
    cloudui::ShowMessage("Something's wrong", response.error, "try again later");
    return;
  }
  if (CloudSavingPanel* panel = CloudSavingPanel::Instance) {
    // SetUp comes first, because Active writes the name it stores into the account text.
    panel->SetUp(cloud->Session().id, cloud->Session().name);
    panel->Active();
  }
}

void CloudSavingController::SaveToCloud(const std::string& id, const std::string& userName) {
  if (FirebaseDatabaseController::Instance) FirebaseDatabaseController::Instance->PushCurrentSave(id, userName);
}

void CloudSavingController::RetrieveFromCloud(const std::string& id, const std::string& userName) {
  if (FirebaseDatabaseController::Instance) FirebaseDatabaseController::Instance->RetrieveData(id, userName);
}

void CloudSavingController::MarkHardest(int level, bool passed) {
  if (!Instance) return;
  if (CloudService* cloud = Instance->Cloud()) cloud->MarkHardest(level, passed);
}

}  // namespace inkleap
