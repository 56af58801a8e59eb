#pragma once
// The screen area kept free beside the banner: shown exactly while ads are enabled, checked when
// it is created and at every Clean().

#include "platform/core/Component.h"

namespace inkleap {

class AdsPlacement : public Component {
 public:
  // Shows the area when ads are enabled (PrefInfo::IsUsingAd), hides it otherwise.
  void Clean();

 protected:
  void Awake() override { Clean(); }
};

}  // namespace inkleap
