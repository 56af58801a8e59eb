#pragma once
// Every clip of the game, synthesized by our own code. The windowed game builds the library on a
// worker thread as it starts (the effects, a few tens of milliseconds); a lookup before they are
// done waits for them. The worker then makes each tune once the mixer is about to play it, so only
// the tunes a session plays take memory. Headless runs build the effects at once and make each
// tune when it is first read. Effects and music are looked up by name.

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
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

  // Where the clips are made: on a worker, each tune once it is about to play (the windowed
  // game), or the effects at once and each tune when first read (headless runs, which mostly
  // never play music).
  enum class MusicMaking { onWorker, onFirstUse };

  // Synthesizes the clips as `music` says.
  explicit ClipLibrary(MusicMaking music = MusicMaking::onFirstUse);
  ~ClipLibrary();
  ClipLibrary(const ClipLibrary&) = delete;
  ClipLibrary& operator=(const ClipLibrary&) = delete;

  // The clip called `name`, or null when there is none.
  ClipPtr Get(std::string_view name) const;
  // Every clip's name, in the order they were built.
  const std::vector<std::string>& Names() const;

 private:
  // The tunes asked for, in the order asked, for the worker to make.
  class Requests;

  // Makes the effects and the music's clips (to be made later) and lists them.
  void Build();
  void WaitUntilBuilt() const;

  std::map<std::string, ClipPtr, std::less<>> clips_;
  std::vector<std::string> names_;
  std::shared_ptr<Requests> requests_;  // none without a worker
  mutable std::mutex mutex_;
  mutable std::condition_variable builtSignal_;
  std::atomic<bool> built_{false};
  std::thread worker_;  // last: started once the rest is set up
};

}  // namespace inkleap
