#pragma once
// The social offer on the level-result panel: share the game, invite friends or visit the game's
// page, each rewarded with free hints once. From level FACEBOOK_SERVICE_LEVEL (300) on, every
// FACEBOOK_SERVICE_FREQUENT-th (10th) result panel of the run offers one action not done yet,
// drawn at random. Share and invite go through the social manager (they log in first); the page
// offer opens the game's store page and pays when the player comes back after 3 s or more.

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/services/DateTime.h"
#include "services/FacebookPanelType.h"

namespace inkleap {

class GameObject;
class Scene;

class FacebookPanel : public Component {
 public:
  // The scene's one offer (the first created), or null.
  inline static FacebookPanel* Instance = nullptr;

  // Seconds away on the game's page that earn its reward.
  static constexpr double PAGE_SECONDS = 3.0;

  // The offer's strip on the result panel, and its page per FacebookPanelType (index 0..2).
  Handle<GameObject> strip;
  std::array<Handle<GameObject>, 3> panels;
  FacebookPanelType type = FacebookPanelType::None;
  // Result panels seen since the last offer (not stored).
  int attemp = 0;
  // When the page offer was taken (local time).
  DateTime openTime;
  // The page offer was taken and the player has not come back yet.
  bool isGoingToPage = false;

  // Each result panel calls this as it opens.
  void Show();
  // The offer's button.
  void Select();
  // After a login the offer asked for: carries on with the share or the invite.
  void Reselect();
  // Grants the offer on show: its flag, its hints, its event and the thank-you message; hides.
  void OnAction();
  void Share();
  void Invite();
  void OpenFanpage();
  void Active();
  void Deactive();
  bool IsActive() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  // The local time now.
  DateTime Now() const;
};

// Builds the offer: the manager "FacebookPanel" in `scene` and its hidden strip "FacebookOffer" on
// `parent` (the result panel), with the pages "Share", "Invite" and "Fanpage", each with its
// button "Select N".
FacebookPanel& CreateFacebookPanel(Scene& scene, GameObject& parent);

}  // namespace inkleap
