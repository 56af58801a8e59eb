#pragma once
// The cloud-save panel: whose account it is, Save (this device's progress to the cloud),
// Retrieve (the cloud copy onto this device) and Sign out.

#include <string>

#include "platform/core/Handle.h"
#include "ui/Panel.h"

namespace inkleap {

class Canvas;
class Text;

class CloudSavingPanel : public Panel {
 public:
  inline static CloudSavingPanel* Instance = nullptr;

  // The signed-in profile.
  std::string currentId;
  std::string currentUserName;
  Handle<Text> accountText;

  // Remembers the profile and fills the panel.
  void SetUp(const std::string& id, const std::string& userName);
  void Init() override;
  void SaveData();
  void RetrieveData();
  void SignOut();
  void Active() override;
  void Deactive() override;
  std::string_view ClassName() const override { return "CloudSavingPanel"; }

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// Builds the hidden "CloudSavingPanel" on `canvas` with its "SaveData", "RetrieveData", "SignOut"
// and "Close" buttons.
CloudSavingPanel& CreateCloudSavingPanel(Canvas& canvas);

}  // namespace inkleap
