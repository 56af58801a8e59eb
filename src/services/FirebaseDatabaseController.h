#pragma once
// Cloud save's database side: builds the record from the progress store and writes it as the
// profile's one record, reads it back and applies it, then reloads the scene after the success
// message. Before a retrieve replaces progress further along than the cloud copy, or a save
// replaces a cloud copy another device saved, the player is asked, with both finished counts.

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "progress/SaveData.h"

namespace inkleap {

class CloudService;

class FirebaseDatabaseController : public Component {
 public:
  inline static FirebaseDatabaseController* Instance = nullptr;

  // Builds the record of the stored progress and pushes it.
  void PushCurrentSave(const std::string& id, const std::string& userName);
  // Writes `data` over the revision this device last saw.
  void PushData(const UserSaveData& data);
  // Reads the profile's record and applies it (asking first when this device is further along).
  void RetrieveData(const std::string& id, const std::string& userName);
  // Replaces the progress store with `data` (cloud revision `revision`), then the success message
  // and the reload.
  void ApplySave(const UserSaveData& data, int64_t revision);
  // Waits 0.5 s, then while the message is shown, then reloads the game's scene.
  Routine WaitForMessage();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  CloudService* Cloud() const;
  // Writes `json` over `replaces`; a refused write asks the player with the cloud copy's count.
  void Write(std::string json, int localLevels, int64_t replaces, bool askedAlready);
  static void Say(std::string_view header, std::string_view body, std::string_view footer);
};

}  // namespace inkleap
