#pragma once
// Cloud save's entry: the settings panel's button logs in through the social manager, asks the
// server for the profile (/me) and opens the cloud panel; Save and Retrieve go on to the database
// controller. At start it fetches the hardest levels' players-passed figures (the shipped ones
// stay when that fails), and it counts the player's hardest levels on the server.

#include <string>

#include "platform/core/Component.h"
#include "platform/services/CloudService.h"

namespace inkleap {

class CloudSavingController : public Component {
 public:
  inline static CloudSavingController* Instance = nullptr;

  // The settings panel's cloud button.
  void LoginWithFB_CloudSave();
  // The login's outcome: signed in asks for the profile.
  void AuthCallback(bool loggedIn);
  // The profile's answer: fills and shows the cloud panel.
  void APICallback(const CloudReply& response);
  void SaveToCloud(const std::string& id, const std::string& userName);
  void RetrieveFromCloud(const std::string& id, const std::string& userName);

  // Counts a hardest level entered (`passed` false) or finished on the server, once per profile.
  static void MarkHardest(int level, bool passed);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  CloudService* Cloud() const;
};

}  // namespace inkleap
