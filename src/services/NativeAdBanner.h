#pragma once
// One slot of the game's cross-promotion banners: it shows the picture of a promoted app and,
// tapped, hands itself to NativeAdsManager. A Button on the slot (or inside its picture) taps it.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace inkleap {

class GameObject;

class NativeAdBanner : public Component {
 public:
  // The picture created inside the slot.
  Handle<GameObject> obj;
  // The promoted app's index in the manager's tables; -1 before SetUp.
  int id = -1;
  // The promoted app's package identifier.
  std::string link;

  // Takes the promoted app `id`, its picture `obj` and package identifier `link`, and lets a
  // Button on the slot or in the picture call Select().
  void SetUp(int id, GameObject& obj, std::string link);
  // Shows or hides the slot.
  void Show();
  void Hide();
  // The slot was tapped: NativeAdsManager::OnSelected.
  void Select();

 private:
  bool wired_ = false;
};

}  // namespace inkleap
