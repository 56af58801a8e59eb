#pragma once
// The names of the game's sounds. The numbers are stored values (authored clip libraries and
// scene data keep them), so a name never changes its number and new names go at the end.

#include <array>
#include <string_view>

namespace inkleap {

// A sound the game asks for by name; its clip comes from the sound library.
enum class SFX {
  clickSFX = 0,
  theme = 1,
  backhome = 2,
  hint = 3,
  nextLevel = 4,
  openGame = 5,
  restart = 6,
  slice = 7,
  star1 = 8,
  star2 = 9,
  star3 = 10,
  start = 11,
  notUnlocked = 12,
  soundOn = 13,
  soundOff = 14,
  popUpOpen = 15,
  popUpClose = 16,
  star = 17,
  pop = 18,
  blink = 19,
  warning = 20,
  spring = 21,
  dust = 22,
  win = 23,
  magical = 24,
  button1 = 25,
  button2 = 26,
  button3 = 27,
  door1 = 28,
  door2 = 29,
  explode = 30,
  destroy = 31,
  ghost = 32,
  ghostPassBy = 33,
  halloweenTheme = 34,
  suprise = 35,
  unboxPresent = 36,
  spin = 37,
  spinactive = 38,
  spinmusic = 39,
  spinwin = 40,
  coinreward = 41,
};

// Number of SFX values (they run 0 .. SFX_COUNT - 1).
inline constexpr int SFX_COUNT = 42;

// Each value's name, indexed by value: also the name of its clip in the engine's clip library.
inline constexpr std::array<std::string_view, SFX_COUNT> SFX_NAMES = {
    "clickSFX", "theme",        "backhome",   "hint",        "nextLevel",      "openGame",    "restart",
    "slice",    "star1",        "star2",      "star3",       "start",          "notUnlocked", "soundOn",
    "soundOff", "popUpOpen",    "popUpClose", "star",        "pop",            "blink",       "warning",
    "spring",   "dust",         "win",        "magical",     "button1",        "button2",     "button3",
    "door1",    "door2",        "explode",    "destroy",     "ghost",          "ghostPassBy", "halloweenTheme",
    "suprise",  "unboxPresent", "spin",       "spinactive",  "spinmusic",      "spinwin",     "coinreward"};

// The name of `name` ("clickSFX" …); empty for a number outside the enumeration.
constexpr std::string_view SfxName(SFX name) {
  const int value = static_cast<int>(name);
  return value >= 0 && value < SFX_COUNT ? SFX_NAMES[value] : std::string_view{};
}

}  // namespace inkleap
