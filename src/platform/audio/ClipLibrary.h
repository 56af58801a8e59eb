#pragma once
// Every clip of the game, synthesized by our own code. The effects are made when the library is
// built (a few milliseconds); the music, most of the work, is made on a worker thread started then
// or when first needed, so start-up never waits for it. Effects and music are looked up by name.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace inkleap {

// The game's clips by name: every sound the game asks for plus the in-game themes.
class ClipLibrary {
 public:
  // The in-game music themes, in the order the game draws from.
  static constexpr std::array<std::string_view, 3> IN_GAME_THEMES = {"ingame1", "ingame2", "ingame3"};
  // The pencil scratches a finished stroke plays, one drawn at random each time.
  static constexpr std::array<std::string_view, 3> DRAW_CLIPS = {"draw1", "draw2", "draw3"};

  // When the music is made: ahead of use on a worker (the windowed game), or at first use
  // (headless runs, which mostly never play it).
  enum class MusicMaking { onWorker, onFirstUse };

  // Synthesizes the effects now and the music as `music` says.
  explicit ClipLibrary(MusicMaking music = MusicMaking::onFirstUse);
  ~ClipLibrary();
  ClipLibrary(const ClipLibrary&) = delete;
  ClipLibrary& operator=(const ClipLibrary&) = delete;

  // The clip called `name`, or null when there is none.
  ClipPtr Get(std::string_view name) const;
  // Every clip's name, in the order they were built.
  const std::vector<std::string>& Names() const { return names_; }

 private:
  std::map<std::string, ClipPtr, std::less<>> clips_;
  std::vector<std::string> names_;
  std::vector<ClipPtr> later_;  // the clips still to make, in the order the worker makes them
  std::thread worker_;
};

}  // namespace inkleap
