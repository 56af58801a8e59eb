#pragma once
// The sound library: the list of records the sound manager looks sounds up in, and how the
// game's own library is made from the engine's synthesized clips.

#include <vector>

#include "platform/audio/AudioClip.h"
#include "sound/Sound.h"

namespace inkleap {

class ClipLibrary;

// An authored list of sound records; looked up by name, the last record of a name wins.
struct SoundPrefab {
  std::vector<Sound> clips;

  // The clip of the last record called `name`, or null when no record carries it.
  ClipPtr GetClip(SFX name) const;

  // One record per sound name, in enumeration order, holding the engine clip of that name
  // (a name the engine lacks gets no record, and is logged once).
  static SoundPrefab FromLibrary(const ClipLibrary& library);
};

// The in-game music themes of the engine's library, in its order (missing ones are skipped).
std::vector<ClipPtr> InGameThemes(const ClipLibrary& library);

}  // namespace inkleap
