#pragma once
// The social and cross-promotion events FireBaseManager::LogEvent reports, by their stored values.

#include <cstdint>

namespace inkleap {

enum class CustomEvent : int32_t {
  Share = 0,
  ToFanPage = 1,
  AppInvite = 2,
  ShareSuccess = 3,
  InviteSuccess = 4,
  LikedFanPage = 5,
  NativeAds = 6,
};

}  // namespace inkleap
