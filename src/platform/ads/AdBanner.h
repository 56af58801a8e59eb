#pragma once
// The house banner: a white strip along the bottom of the screen on its own small canvas, promoting
// one house creative with its icon, headline and tagline. It is a picture, not a control; it keeps touches on it
// from reaching the game beneath.

#include "platform/ads/AdNetwork.h"
#include "platform/core/Component.h"

namespace inkleap {

class Scene;

class AdBanner : public Component {
 public:
  // Height of the strip, reference units (a phone banner's 50 points on a 320-point-wide screen).
  static constexpr float HEIGHT = 84.0f;

  // Builds the banner for `creative` on a new canvas "BannerAd" at `sortingOrder`.
  static AdBanner& Create(Scene& scene, int sortingOrder, const HouseCreative& creative);

 protected:
  // Keeps the layout on screen whatever the window's shape.
  void Update() override;

 private:
  void Build(const HouseCreative& creative);
};

}  // namespace inkleap
