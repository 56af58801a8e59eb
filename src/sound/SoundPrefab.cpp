/*
 * Builds the game's sound records and theme list from the engine's clip library, and finds a
 * record's clip by its sound value. Both builders log a missing clip and carry on, so a gap costs
 * one sound instead of the whole list.
 */
#include "sound/SoundPrefab.h"

#include <string>

#include "platform/audio/ClipLibrary.h"
#include "platform/core/Log.h"

namespace inkleap {

ClipPtr SoundPrefab::GetClip(SFX name) const {
  // Later records override earlier ones, so an authored list can patch a sound by appending.
  for (auto it = clips.rbegin(); it != clips.rend(); ++it) {
    if (it->name == name) return it->clip;
  }
  return nullptr;
}

SoundPrefab SoundPrefab::FromLibrary(const ClipLibrary& library) {
  SoundPrefab prefab;
  prefab.clips.reserve(SFX_COUNT);
  for (int value = 0; value < SFX_COUNT; ++value) {
    ClipPtr clip = library.Get(SFX_NAMES[value]);
    if (!clip) {
      DebugLog("sound library: no clip named " + std::string(SFX_NAMES[value]));
      // Skipping shifts later records: without a clip for value 3, value 4 sits at index 3, so a
      // record must be found by its name field, not by position.
      continue;
    }
    prefab.clips.push_back(Sound{std::move(clip), static_cast<SFX>(value)});
  }
  return prefab;
}

std::vector<ClipPtr> InGameThemes(const ClipLibrary& library) {
  std::vector<ClipPtr> themes;
  for (std::string_view name : ClipLibrary::IN_GAME_THEMES) {
    if (ClipPtr clip = library.Get(name)) {
      themes.push_back(std::move(clip));
    } else {
      DebugLog("sound library: no theme named " + std::string(name));
    }
  }
  return themes;
}

}  // namespace inkleap
