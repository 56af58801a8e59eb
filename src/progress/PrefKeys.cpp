/*
 * Turns a level number, a mode or a version into the text under which one progress value is kept.
 * LevelKey serves the key families whose normal-mode form differs from the rest, while the other
 * builders join their pieces themselves. Digits come from Number and the mode part from ModeWord.
 * The exact spelling matters, because a changed letter or underscore addresses a different entry.
 */
#include "progress/PrefKeys_internal.h"

#include <array>
#include <cassert>

#include "progress/PrefInfo.h"

namespace inkleap::prefkeys {

namespace {

// With asserts compiled out, a negative value would still be written, sign included, as in
// "Finish_Level-1".
std::string Number(int value) {
  assert(value >= 0 && "a level, phase or version in a preference key is never negative");
  return std::to_string(value);
}

// The separate normal form `normalPrefix` + n, or `prefix` + M + `infix` + n for other modes.
std::string LevelKey(std::string_view normalPrefix, std::string_view prefix, int level, GameMode mode) {
  // Level 7 of normal gives "Finish_Level7" for Finish; the mode word is not consulted on this
  // path.
  if (mode == GameMode::normal) return std::string(normalPrefix) + Number(level);
  return std::string(prefix) + std::string(ModeWord(mode)) + "_Level" + Number(level);
}

}  // namespace

// The view points into PrefInfo::modeName. The index is checked before the lookup, so with asserts
// compiled out a mode outside the table yields an empty word.
std::string_view ModeWord(GameMode mode) {
  const int index = ModeValue(mode);
  const bool stored = index >= 0 && index < static_cast<int>(PrefInfo::modeName.size());
  assert(stored && "this mode has no stored progress");
  return stored ? PrefInfo::modeName[index] : std::string_view();
}

std::string Finish(int level, GameMode mode) { return LevelKey("Finish_Level", "Finish_", level, mode); }

std::string TotalStar(int level, GameMode mode) { return LevelKey("TotalStar_Level", "TotalStar_", level, mode); }

std::string Hint(int level, GameMode mode) { return LevelKey("Hint_Level", "Hint_", level, mode); }

std::string MultipleHint(int level, GameMode mode) {
  return "Multiple_Hint_" + std::string(ModeWord(mode)) + "_Level" + Number(level);
}

std::string ReceivedFreeHint(int level, GameMode mode) {
  return "Did_Received_FreeHint_Level" + Number(level) + "_" + std::string(ModeWord(mode));
}

std::string Passed(int level, GameMode mode) { return "Level" + Number(level) + std::string(ModeWord(mode)) + "Passed"; }

std::string Selected(GameMode mode) {
  if (mode == GameMode::normal) return "SelectedLevel";
  return "Selected" + std::string(ModeWord(mode)) + "Level";
}

const std::string& TotalUnlocked(GameMode mode) {
  // Read every few seconds while the game idles (the ads' progress report): made once per mode.
  static const std::array<std::string, PrefInfo::modeName.size()> keys = [] {
    std::array<std::string, PrefInfo::modeName.size()> made;
    // The index doubles as the mode value, so slot i must belong to the mode whose ModeValue is i.
    for (size_t i = 0; i < made.size(); ++i) made[i] = "TotalUnlockedLevel_" + std::string(PrefInfo::modeName[i]);
    return made;
  }();
  // Gives the returned reference something that outlives the call when the mode has no slot.
  static const std::string none;
  const int index = ModeValue(mode);
  const bool stored = index >= 0 && index < static_cast<int>(keys.size());
  assert(stored && "this mode has no stored progress");
  return stored ? keys[static_cast<size_t>(index)] : none;
}

std::string RemindUpdate(int code) { return "RemindUpdate_Version_" + Number(code); }

std::string HardestModeNotification(int phase) { return "DidShowHardestModeNotification_AtPhase_" + Number(phase); }

}  // namespace inkleap::prefkeys
