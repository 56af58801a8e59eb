#pragma once
// What each day of the seven-day reward grants: coins, hints and skips at once, and a flight of
// coin icons (one coin each as it lands) from a point of the screen.

#include <array>

#include "platform/core/Math.h"

namespace inkleap {

struct DayReward {
  int coins = 0;   // granted at once
  int hints = 0;
  int skips = 0;
  bool flight = false;  // FLIGHT_ICONS more coins fly in from `from`
  Vec2 from{};
  // All the coins the day brings.
  constexpr int TotalCoins() const;
};

// Icons (and coins) of a day's flight.
inline constexpr int FLIGHT_ICONS = 30;

constexpr int DayReward::TotalCoins() const { return coins + (flight ? FLIGHT_ICONS : 0); }

// Day 1 first: 50 coins, 1 hint, 100 coins, 1 skip, 200 coins, 400 coins, and 500 coins with two
// skips and two hints.
inline constexpr std::array<DayReward, 7> DAILY_REWARDS = {{
    {20, 0, 0, true, {-50, 100}},
    {0, 1, 0, false, {}},
    {70, 0, 0, true, {50, 100}},
    {0, 0, 1, false, {}},
    {170, 0, 0, true, {0, 0}},
    {370, 0, 0, true, {-50, 0}},
    {470, 2, 2, true, {0, -100}},
}};

}  // namespace inkleap
