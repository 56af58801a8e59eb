/*
 * Moves one player's progress between the local store and the profile's single cloud record. A
 * save turns the stored progress into JSON and writes it against the revision this device last
 * saw; a stale refusal leads to reading the cloud copy, asking the player, and at most one more
 * write. A retrieve reads the record, compares finished counts, asks if this device is ahead, and
 * ends in ApplySave, which remembers the revision and brings about the scene reload. Cloud replies
 * and panel answers arrive through callbacks, so each holds a Handle and gives up once the
 * component is gone.
 */
#include "services/FirebaseDatabaseController.h"

#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReload.h"
#include "platform/core/Scene.h"
#include "platform/services/Clock.h"
#include "platform/services/CloudService.h"
#include "progress/PrefInfo.h"
#include "services/CloudChoicePanel.h"
#include "services/CloudPanelKit_internal.h"
#include "services/CloudSavingPanel.h"
#include "ui/MessagePanel.h"

namespace inkleap {

namespace {

constexpr float MESSAGE_DELAY_SECONDS = 0.5f;

// Picks the singular only for exactly one: 1 gives "1 level", while 0 gives "0 levels" and 12
// gives "12 levels".
std::string Levels(int count) { return std::to_string(count) + (count == 1 ? " level" : " levels"); }

// Asks `title` / `body`, or answers "replace" at once when there is no panel to ask with.
void Ask(std::string title, std::string body, std::function<void(bool)> answer) {
  if (CloudChoicePanel::Instance) return CloudChoicePanel::Instance->Ask(std::move(title), std::move(body), std::move(answer));
  // With no panel the answer is false, so neither the cloud copy nor the local progress is
  // replaced without consent.
  DebugLog("cloud: no panel to ask with; nothing replaced");
  answer(false);
}

}  // namespace

void FirebaseDatabaseController::Awake() {
  if (!Instance) Instance = this;
}

void FirebaseDatabaseController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

CloudService* FirebaseDatabaseController::Cloud() const { return GetScene().Services().Find<CloudService>(); }

void FirebaseDatabaseController::Say(std::string_view header, std::string_view body, std::string_view footer) {
  cloudui::ShowMessage(header, body, footer);
}

void FirebaseDatabaseController::PushCurrentSave(const std::string& id, const std::string& userName) {
  const IClock* clock = GetScene().Services().Find<IClock>();
  PushData(PrefInfo::GetSaveData(id, userName, clock ? clock->LocalNow() : DateTime{}));
}

void FirebaseDatabaseController::PushData(const UserSaveData& data) {
  CloudService* cloud = Cloud();
  if (!cloud) return;
  // The session's revision states which cloud copy this write may replace; if the cloud has moved
  // past it, the reply comes back stale. The false marks a first attempt, which still allows one
  // question.
  Write(data.ToJson(), PrefInfo::CountFinishedLevels(data), cloud->Session().revision, false);
}

void FirebaseDatabaseController::Write(std::string json, int localLevels, int64_t replaces, bool askedAlready) {
  CloudService* cloud = Cloud();
  if (!cloud) return;
  const Handle<FirebaseDatabaseController> self(this);
  cloud->PutRecord(json, replaces, [self, json, localLevels, askedAlready](const CloudSaveReply& reply) {
    if (!self) return;
    if (reply.Ok()) {
      Say("SAVE SUCCESSFUL", Levels(localLevels) + " saved to the cloud", "thank you");
      return;
    }
    // Only a first, stale refusal goes on to the question. Any other error, or a second refusal
    // after the player agreed, ends here with a message, so the write cannot loop.
    if (!reply.stale || askedAlready) {
      DebugLog("cloud: save failed: " + reply.error);
      Say("Something's wrong", reply.error, "try again later");
      return;
    }
    // Another device saved since this one last did: show what the cloud holds before replacing it.
    CloudService* cloud = self->Cloud();
    cloud->GetRecord([self, json, localLevels](const CloudRecordReply& stored) {
      if (!self) return;
      if (!stored.Ok()) {
        Say("Something's wrong", stored.error, "try again later");
        return;
      }
      Result<UserSaveData> record = UserSaveData::FromJson(stored.body);
      // A cloud copy that cannot be read counts as 0 levels, so the player can still choose to
      // replace it.
      const int cloudLevels = record ? PrefInfo::CountFinishedLevels(*record) : 0;
      // Revision 0 stands for no stored record.
      const int64_t revision = stored.exists ? stored.revision : 0;
      Ask("CLOUD SAVE CHANGED",
          "Another device saved since this one did.\nCloud: " + Levels(cloudLevels) + ". This device: " +
              Levels(localLevels) + ".\nReplace the cloud copy?",
          [self, json, localLevels, revision](bool replace) {
            // Writes over the revision just read, not the session's. If yet another save lands
            // while the question is open, this write is refused as well and reported instead of
            // asked about again.
            if (self && replace) self->Write(json, localLevels, revision, true);
          });
    });
  });
}

void FirebaseDatabaseController::RetrieveData(const std::string& id, const std::string& /*userName*/) {
  CloudService* cloud = Cloud();
  if (!cloud) return;
  const Handle<FirebaseDatabaseController> self(this);
  cloud->GetRecord([self, id](const CloudRecordReply& reply) {
    if (!self) return;
    if (!reply.Ok()) {
      DebugLog("cloud: retrieve failed: " + reply.error);
      Say("Something's wrong", "Unable to retrieve data", "try again later");
      return;
    }
    if (!reply.exists) {
      Say("NO CLOUD SAVE", "Nothing has been saved for " + (CloudSavingPanel::Instance ? CloudSavingPanel::Instance->currentUserName : id) + " yet", "save first");
      return;
    }
    Result<UserSaveData> record = UserSaveData::FromJson(reply.body);
    if (!record) {
      DebugLog("cloud: the cloud record cannot be read: " + record.ErrorMessage());
      Say("Something's wrong", "Unable to retrieve data", "try again later");
      return;
    }
    const int cloudLevels = PrefInfo::CountFinishedLevels(*record);
    const int localLevels = PrefInfo::CountFinishedLevels();
    const int64_t revision = reply.revision;
    // Equal counts apply without a question: 12 here and 12 in the cloud goes straight on, 13 here
    // and 12 in the cloud asks first.
    if (localLevels <= cloudLevels) return self->ApplySave(*record, revision);
    // The answer may come long after this reply has ended, so the question's callback keeps its
    // own copy of the data.
    UserSaveData data = std::move(record).Value();
    Ask("REPLACE PROGRESS?",
        "This device is further along.\nThis device: " + Levels(localLevels) + ". Cloud: " + Levels(cloudLevels) +
            ".\nReplace this device's progress?",
        [self, data, revision](bool replace) {
          if (self && replace) self->ApplySave(data, revision);
        });
  });
}

void FirebaseDatabaseController::ApplySave(const UserSaveData& data, int64_t revision) {
  DebugLog("APPLY: " + data.id);
  // The revision is remembered only after the store took the data. Otherwise a later save would
  // count as based on a cloud copy this device never applied.
  if (Result<void> applied = PrefInfo::SetDataFromSave(data); !applied) return;
  if (CloudService* cloud = Cloud()) cloud->RememberRevision(revision);
  if (CloudSavingPanel* panel = CloudSavingPanel::Instance; panel && panel->IsActive()) panel->Close();
  // With no message panel there is no ok to wait for, so the reload is requested at once.
  if (!MessagePanel::Instance) {
    if (ISceneReloader* reloader = GetScene().Services().Find<ISceneReloader>()) reloader->RequestReload();
    return;
  }
  Say("RESTORE SUCCESSFUL", "press ok to reload the game", "thank you");
  StartRoutine(WaitForMessage());
}

Routine FirebaseDatabaseController::WaitForMessage() {
  // The panel gets time to open first; if it were still inactive when Until first looks, the wait
  // would end immediately and the reload would cut the message off.
  co_await Seconds(MESSAGE_DELAY_SECONDS);
  co_await Until([] { return !MessagePanel::Instance || !MessagePanel::Instance->IsActive(); });
  if (ISceneReloader* reloader = GetScene().Services().Find<ISceneReloader>()) reloader->RequestReload();
}

}  // namespace inkleap
