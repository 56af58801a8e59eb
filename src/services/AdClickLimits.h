#pragma once
// The advertising wrapper's daily click counts: clicks on banners, interstitials and videos,
// counted apart for the current calendar day of the device clock and kept in the preference
// store, so a restart the same day keeps them. The first look on a new day starts all three at 0.

#include <array>
#include <string_view>

#include "services/APIInfo.h"

namespace inkleap {

class IClock;
class PreferenceStore;

class AdClickLimits {
 public:
  // The day the counts belong to (year * 10000 + month * 100 + day, local) and the counts.
  static constexpr std::string_view DAY_KEY = "AdClicks_Day";
  static constexpr std::string_view BANNER_KEY = "AdClicks_Banner";
  static constexpr std::string_view FULL_KEY = "AdClicks_Full";
  static constexpr std::string_view VIDEO_KEY = "AdClicks_Video";

  // Counts kept in `store` by the days of `clock`; either may be null (no store: counts live in
  // memory only; no clock: one endless day). Both outlive this.
  AdClickLimits(PreferenceStore* store, const IClock* clock);

  // One more click on an ad of `kind` today.
  void Count(AdKind kind);
  // Clicks on ads of `kind` today.
  int Clicks(AdKind kind);
  // Ads of `kind` may be requested: today's clicks are below `limits`' limit of that kind.
  bool MayRequest(AdKind kind, const APIInfo& limits);

 private:
  // Starts the counts afresh (and stores that) when the clock's day is not the counts' day.
  void RollDay();
  int Today() const;

  PreferenceStore* store_;
  const IClock* clock_;
  int day_ = 0;
  std::array<int, 3> clicks_{};
};

}  // namespace inkleap
