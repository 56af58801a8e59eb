/*
 * Keeps one click count per ad kind for a single day, in memory and, given a store, in
 * preferences. Count and Clicks both call RollDay first, so an old day's clicks are never added to
 * or compared with a limit. MayRequest goes through Clicks, so even asking can reset and store the
 * counts.
 */
#include "services/AdClickLimits.h"

#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Clock.h"

namespace inkleap {

namespace {

constexpr std::array<std::string_view, 3> COUNT_KEYS = {AdClickLimits::BANNER_KEY, AdClickLimits::FULL_KEY,
                                                        AdClickLimits::VIDEO_KEY};

// The enumeration's order must match COUNT_KEYS: Banner 0, Interstitial 1, Video 2.
size_t Index(AdKind kind) { return static_cast<size_t>(kind); }

}  // namespace

AdClickLimits::AdClickLimits(PreferenceStore* store, const IClock* clock) : store_(store), clock_(clock) {
  if (!store_) return;
  day_ = store_->GetInt(DAY_KEY, 0);
  for (size_t i = 0; i < COUNT_KEYS.size(); ++i) clicks_[i] = store_->GetInt(COUNT_KEYS[i], 0);
}

int AdClickLimits::Today() const {
  if (!clock_) return day_;
  const DateTime now = clock_->LocalNow();
  return now.year * 10000 + now.month * 100 + now.day;
}

void AdClickLimits::RollDay() {
  const int today = Today();
  // Any difference counts as a new day, so a clock set back also resets.
  if (today == day_) return;
  day_ = today;
  clicks_ = {};
  if (!store_) return;
  store_->Transaction([this] {
    store_->SetInt(DAY_KEY, day_);
    for (std::string_view key : COUNT_KEYS) store_->SetInt(key, 0);
  });
}

void AdClickLimits::Count(AdKind kind) {
  RollDay();
  const int count = ++clicks_[Index(kind)];
  if (store_) store_->SetInt(COUNT_KEYS[Index(kind)], count);
}

int AdClickLimits::Clicks(AdKind kind) {
  RollDay();
  return clicks_[Index(kind)];
}

bool AdClickLimits::MayRequest(AdKind kind, const APIInfo& limits) { return Clicks(kind) < limits.MaxClicks(kind); }

}  // namespace inkleap
