#pragma once
// Every clip of the game, synthesized by our own code when the library is built (at start-up; a few
// tens of milliseconds in a release build). Effects and music are looked up by name.

#include <array>
#include <map>
#include <string>
#include <string_view>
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

  // Synthesizes every clip.
  ClipLibrary();

  // The clip called `name`, or null when there is none.
  ClipPtr Get(std::string_view name) const;
  // Every clip's name, in the order they were built.
  const std::vector<std::string>& Names() const { return names_; }

 private:
  std::map<std::string, ClipPtr, std::less<>> clips_;
  std::vector<std::string> names_;
};

}  // namespace inkleap
