#pragma once
// A small step sequencer for the game's music: notes on a grid of steps (sixteenths by default),
// written as readable note lines and chord progressions, rendered into one clip. A looping song is
// rendered as a true loop: tails that run past the end continue at the start, so the seam is inaudible.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Instruments_internal.h"

namespace inkleap {

// How a song is laid out and finished; steps are sixteenth notes unless stepsPerBeat says otherwise.
struct SongDesc {
  std::string name;
  float bpm = 100.0f;
  int beatsPerBar = 4;
  int stepsPerBeat = 4;
  int bars = 8;
  bool loops = true;
  float reverbWet = 0.18f;  // share of room added to the mix
  float peak = 0.7f;        // the finished clip's largest magnitude
  float fadeOutSeconds = 0.0f;  // one-shot songs: fade over the last this many seconds of the notes
};

// A chord: its root as a pitch class (0 = C) and its tones as semitones above the root.
struct Chord {
  int root = 0;
  std::vector<int> intervals;
};

// "C", "Am", "G7", "Fmaj7", "Dm7", "Bb", "F#m", "Bdim", "Esus4" …; asserts on anything else.
Chord ParseChord(std::string_view symbol);
// "C4" = 60, "F#5", "Bb3" …; asserts on anything else.
int ParsePitch(std::string_view pitch);
// The chord's tones, each raised by octaves to lie at or above `lowestMidi` (close, smooth voicings).
std::vector<int> Voicing(const Chord& chord, int lowestMidi);

// A song being written: notes on the step grid, rendered into one clip at the end.
class Song {
 public:
  explicit Song(SongDesc desc);

  // Steps in one bar and in the whole song.
  int StepsPerBar() const { return desc_.beatsPerBar * desc_.stepsPerBeat; }
  int TotalSteps() const { return desc_.bars * StepsPerBar(); }

  // One note: start step, length in steps, MIDI note, velocity in [0, 1].
  void Note(Instrument instrument, int step, int lengthSteps, int midi, float velocity);
  // A line such as "E5:2 G5:2 r:4 C6:8" (a pitch or r for a rest, then its length in steps) from `step`;
  // returns the step after its last note.
  int Line(Instrument instrument, int step, std::string_view notes, float velocity);
  // A drum pattern of one character per step ('x' full, 'o' soft, anything else silent), tiled over the song.
  void Pattern(Instrument instrument, std::string_view pattern, float velocity);
  // Calls `play(step, lengthSteps, chord)` for every chord of a progression such as "C | G | Am F | G":
  // bars split at '|', the chords inside a bar share it equally; the progression repeats to the song's end.
  void ForEachChord(std::string_view progression, const std::function<void(int, int, const Chord&)>& play) const;

  // Renders the clip: a seamless loop of exactly the song's length, or a one-shot with its tail and fade.
  ClipPtr Render() const;

 private:
  struct Event {
    Instrument instrument;
    int step;
    int lengthSteps;
    int midi;
    float velocity;
  };

  size_t SamplesPerStep() const;

  SongDesc desc_;
  std::vector<Event> events_;
};

}  // namespace inkleap
