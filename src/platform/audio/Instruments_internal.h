#pragma once
// The voices the music is played on. A note is rendered once into its own buffer and mixed in as often
// as the song repeats it, which keeps building every theme at start-up cheap.

#include <vector>

namespace inkleap {

// The instruments a song can use.
enum class Instrument {
  Keys,       // soft electric piano
  Pad,        // slow, warm chord bed
  Pluck,      // plucked string
  MusicBox,   // small metal comb
  Organ,      // gentle drawbar organ with vibrato
  Lead,       // breathy whistle
  Bass,       // round sine bass
  PluckBass,  // plucked double bass
  Kick,
  Snare,      // soft brush
  Hat,
  Shaker,
};

// True for instruments whose sound does not depend on how long the note is held (struck or drums).
bool IsStruck(Instrument instrument);
// True for unpitched drums; their "note" only picks one of a few variations so hits do not sound identical.
bool IsDrum(Instrument instrument);

// One note of `instrument`, held for `holdSeconds`, including its release tail.
std::vector<float> RenderNote(Instrument instrument, int midi, float holdSeconds);

}  // namespace inkleap
