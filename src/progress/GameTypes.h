#pragma once
// Types shared by every part of the game: the play modes and the name of one level.

#include <cstdint>

namespace inkleap {

// The play modes, stored as integers. The first five (normal .. ocean) have stored progress;
// christmas and easter have neither levels nor storage.
enum class GameMode : int32_t {
  normal = 0,
  hardest = 1,
  challenge = 2,  // the daily challenge
  halloween = 3,
  ocean = 4,
  christmas = 5,
  easter = 6,
};

// Number of GameMode values (normal .. easter).
inline constexpr int GAME_MODE_COUNT = 7;

// The stored integer of a mode.
constexpr int ModeValue(GameMode mode) { return static_cast<int>(mode); }

// True when `value` is the stored integer of some GameMode.
constexpr bool IsGameModeValue(int value) { return value >= 0 && value < GAME_MODE_COUNT; }

// Names one level of the catalogue. The level-play code builds these per mode as a chain
// (level 1 -> level 2 -> ...) and adds what it needs to play them.
struct LevelData {
  int level = 1;                      // 1-based within its mode
  GameMode mode = GameMode::normal;
  const LevelData* next = nullptr;    // the following level; the chain's owner keeps it alive all run
};

}  // namespace inkleap
