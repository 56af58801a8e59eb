#pragma once
// The advertising wrapper's settings, one record per platform: the ad network's identifiers, the
// pacing of interstitials and the daily click limits.

#include <cstdint>
#include <string>

namespace inkleap {

// The banner's format.
enum class BannerType : int32_t { Banner = 0, SmartBanner = 1 };

// The three kinds of ad the wrapper counts clicks on.
enum class AdKind { Banner, Interstitial, Video };

struct APIInfo {
  BannerType bannerType = BannerType::Banner;
  // The ad network's application identifier and its ad units (empty: the house network needs none).
  std::string ID_APP;
  std::string ID_BANNER;
  std::string ID_FULL;
  std::string ID_REWARD;
  // Least running (unscaled) time between two interstitials, seconds.
  int32_t timeInterstitial = 20;
  // Ads of a kind are requested only while the player clicked fewer than this many of them today.
  int32_t maxClickBanner = 3;
  int32_t maxClickFull = 3;
  int32_t maxClickVideo = 3;

  // The click limit of `kind`.
  int32_t MaxClicks(AdKind kind) const {
    switch (kind) {
      case AdKind::Banner: return maxClickBanner;
      case AdKind::Interstitial: return maxClickFull;
      case AdKind::Video: return maxClickVideo;
    }
    return 0;
  }
};

}  // namespace inkleap
