// The game's music, composed here as note lines over chord progressions: a calm menu theme, three
// in-game themes of different keys and moods, a music-box waltz for halloween and the wheel's jingle.

#include <algorithm>
#include <utility>

#include "platform/audio/Effects_internal.h"
#include "platform/audio/Sequencer_internal.h"

namespace inkleap {

namespace {

// Sustained chords, one voicing per chord, above `lowestMidi`.
void HeldChords(Song& song, std::string_view progression, Instrument instrument, int lowestMidi, float velocity) {
  song.ForEachChord(progression, [&](int step, int length, const Chord& chord) {
    for (int note : Voicing(chord, lowestMidi)) song.Note(instrument, step, length, note, velocity);
  });
}

// Short chord stabs at the given offsets (in steps) inside every chord.
void ChordStabs(Song& song, std::string_view progression, Instrument instrument, int lowestMidi,
                std::initializer_list<int> offsets, int stabSteps, float velocity) {
  song.ForEachChord(progression, [&](int step, int length, const Chord& chord) {
    for (int offset : offsets) {
      if (offset >= length) continue;
      for (int note : Voicing(chord, lowestMidi)) song.Note(instrument, step + offset, stabSteps, note, velocity);
    }
  });
}

// Broken chords: one tone every `everySteps`, walking the voicing up and down.
void Arpeggio(Song& song, std::string_view progression, Instrument instrument, int lowestMidi, int everySteps,
              float velocity) {
  song.ForEachChord(progression, [&](int step, int length, const Chord& chord) {
    std::vector<int> tones = Voicing(chord, lowestMidi);
    tones.push_back(tones.front() + 12);
    const int span = static_cast<int>(tones.size());
    for (int i = 0, at = 0; at < length; ++i, at += everySteps) {
      const int cycle = i % (2 * span - 2);
      const int index = cycle < span ? cycle : 2 * span - 2 - cycle;
      song.Note(instrument, step + at, everySteps, tones[index], velocity * (i % 2 ? 0.8f : 1.0f));
    }
  });
}

// A bass line: the chord's root (and its fifth) at the given offsets; the root lies in [lowestMidi, +12).
void BassLine(Song& song, std::string_view progression, Instrument instrument, int lowestMidi,
              std::initializer_list<std::pair<int, int>> rootHits, std::initializer_list<std::pair<int, int>> fifthHits,
              float velocity) {
  song.ForEachChord(progression, [&](int step, int length, const Chord& chord) {
    const int root = Voicing({chord.root, {0}}, lowestMidi).front();
    for (auto [offset, steps] : rootHits) {
      if (offset < length) song.Note(instrument, step + offset, std::min(steps, length - offset), root, velocity);
    }
    for (auto [offset, steps] : fifthHits) {
      if (offset < length) song.Note(instrument, step + offset, std::min(steps, length - offset), root + 7, velocity * 0.85f);
    }
  });
}

// The menu: C major, unhurried; a music-box tune over soft keys, bass and a light groove.
ClipPtr MenuTheme() {
  Song song({.name = "theme", .bpm = 100.0f, .bars = 8, .reverbWet = 0.22f, .peak = 0.7f});
  const std::string_view chords = "C | G | Am | F | C | G | F | G";
  HeldChords(song, chords, Instrument::Keys, 55, 0.22f);
  Arpeggio(song, chords, Instrument::Pluck, 60, 4, 0.25f);
  BassLine(song, chords, Instrument::Bass, 36, {{0, 6}, {6, 2}}, {{8, 6}, {14, 2}}, 0.3f);
  song.Line(Instrument::MusicBox, 0,
            "E5:6 D5:2 C5:4 G4:4  B4:4 D5:4 G5:6 F5:2  E5:6 C5:2 A4:4 C5:4  A4:4 C5:4 F5:8 "
            "G5:6 E5:2 C5:4 E5:4  D5:4 G5:4 B5:6 A5:2  A5:4 G5:2 F5:2 E5:4 C5:4  D5:8 B4:4 r:4",
            0.55f);
  song.Pattern(Instrument::Kick, "x.......x.......", 0.35f);
  song.Pattern(Instrument::Snare, "....o.......o...", 0.4f);
  song.Pattern(Instrument::Hat, "..o...o...o...o.", 0.35f);
  return song.Render();
}

// In-game 1: F major, bright and bouncy; plucked tune, off-beat keys, walking plucked bass.
ClipPtr InGameTheme1() {
  Song song({.name = "ingame1", .bpm = 112.0f, .bars = 8, .reverbWet = 0.15f, .peak = 0.7f});
  const std::string_view chords = "F | Dm | Bb | C | F | Dm | Gm | Bb C";
  ChordStabs(song, chords, Instrument::Keys, 57, {2, 6, 10, 14}, 2, 0.18f);
  BassLine(song, chords, Instrument::PluckBass, 41, {{0, 3}, {6, 2}}, {{4, 2}, {8, 3}, {12, 2}}, 0.6f);
  song.Line(Instrument::Pluck, 0,
            "C5:2 F5:2 A5:2 G5:2 F5:4 C5:4  D5:2 F5:2 A5:4 G5:2 F5:2 D5:4  D5:2 F5:2 Bb5:4 A5:2 G5:2 F5:4 "
            "E5:2 G5:2 C6:4 Bb5:2 A5:2 G5:4  A5:4 C6:2 A5:2 F5:4 A5:4  F5:2 D5:2 A4:4 D5:2 F5:2 A5:4 "
            "Bb5:2 A5:2 G5:2 F5:2 D5:4 G5:4  F5:4 D5:2 F5:2 E5:4 G5:4",
            0.65f);
  song.Pattern(Instrument::Kick, "x.......x.x.....", 0.38f);
  song.Pattern(Instrument::Snare, "....x.......x...", 0.3f);
  song.Pattern(Instrument::Shaker, "o.x.o.x.o.x.o.x.", 0.22f);
  return song.Render();
}

// In-game 2: D dorian, mellow and slow; electric piano, round bass and a breathy whistle.
ClipPtr InGameTheme2() {
  Song song({.name = "ingame2", .bpm = 92.0f, .bars = 6, .reverbWet = 0.25f, .peak = 0.7f});
  const std::string_view chords = "Dm7 | G7 | Cmaj7 | Am7 | Bbmaj7 | A7";
  ChordStabs(song, chords, Instrument::Keys, 53, {0, 6, 10}, 4, 0.2f);
  BassLine(song, chords, Instrument::Bass, 38, {{0, 5}, {7, 1}, {10, 3}}, {{14, 2}}, 0.35f);
  song.Line(Instrument::Lead, 0,
            "A4:4 C5:2 D5:6 r:4  F5:3 E5:3 D5:2 B4:4 r:4  E5:4 G5:2 B5:6 A5:4  G5:3 E5:3 C5:2 A4:8 "
            "D5:4 F5:2 A5:6 G5:2 F5:2  E5:4 C#5:4 E5:2 G5:6",
            0.45f);
  song.Pattern(Instrument::Kick, "x.....x...x.....", 0.38f);
  song.Pattern(Instrument::Snare, "....x.......x...", 0.28f);
  song.Pattern(Instrument::Hat, "o.o.o.o.o.o.o.o.", 0.18f);
  return song.Render();
}

// In-game 3: A mixolydian, lively; pad bed, rolling plucked arpeggios, whistle tune, four on the floor.
ClipPtr InGameTheme3() {
  Song song({.name = "ingame3", .bpm = 120.0f, .bars = 8, .reverbWet = 0.18f, .peak = 0.7f});
  const std::string_view chords = "A | G | D | A | A | G | D | E";
  HeldChords(song, chords, Instrument::Pad, 52, 0.2f);
  Arpeggio(song, chords, Instrument::Pluck, 57, 2, 0.2f);
  BassLine(song, chords, Instrument::PluckBass, 33, {{0, 2}, {4, 2}, {8, 2}}, {{12, 2}}, 0.55f);
  song.Line(Instrument::Lead, 0,
            "E5:4 C#5:2 E5:2 A5:6 G5:2  F#5:2 G5:2 B5:4 D5:8  F#5:4 A5:4 D6:4 C#6:2 B5:2  A5:6 E5:2 C#5:8 "
            "C#5:2 E5:2 A5:2 B5:2 C#6:4 A5:4  B5:4 G5:2 D5:2 G5:4 B5:4  A5:4 F#5:2 D5:2 F#5:4 A5:4 "
            "G#5:6 F#5:2 E5:4 B4:4",
            0.4f);
  song.Pattern(Instrument::Kick, "x...x...x...x...", 0.38f);
  song.Pattern(Instrument::Snare, "....o.......o...", 0.3f);
  song.Pattern(Instrument::Hat, "..x...x...x...x.", 0.22f);
  return song.Render();
}

// Halloween: E minor waltz; a music box over a quiet organ, plucked bass on one, soft chords on two and three.
ClipPtr HalloweenTheme() {
  Song song({.name = "halloweenTheme", .bpm = 132.0f, .beatsPerBar = 3, .bars = 12, .reverbWet = 0.3f, .peak = 0.7f});
  const std::string_view chords = "Em | Am | B7 | Em | C | Am | B7 | Em | Am | Em | C | B7";
  HeldChords(song, chords, Instrument::Organ, 52, 0.12f);
  ChordStabs(song, chords, Instrument::Pluck, 59, {4, 8}, 2, 0.14f);
  BassLine(song, chords, Instrument::PluckBass, 40, {{0, 4}}, {}, 0.6f);
  song.Line(Instrument::MusicBox, 0,
            "B4:4 E5:4 G5:4  A5:6 G5:2 E5:4  F#5:4 D#5:4 B4:4  E5:8 r:4  E5:4 G5:4 C6:4  B5:4 A5:4 E5:4 "
            "D#5:4 F#5:4 A5:4  G5:8 r:4  C6:4 B5:4 A5:4  G5:4 F#5:4 E5:4  E5:4 G5:2 E5:2 C5:4  D#5:4 F#5:4 B4:4",
            0.55f);
  song.Pattern(Instrument::Kick, "x...........", 0.25f);
  song.Pattern(Instrument::Hat, "....o...o...", 0.15f);
  return song.Render();
}

// The wheel's spin: a quick carnival jingle over four bars that fades as the wheel slows.
ClipPtr SpinJingle() {
  Song song({.name = "spinmusic", .bpm = 160.0f, .bars = 4, .loops = false, .reverbWet = 0.15f, .peak = 0.75f,
             .fadeOutSeconds = 2.0f});
  const std::string_view chords = "C | Am | F | G";
  ChordStabs(song, chords, Instrument::Keys, 55, {4, 12}, 2, 0.2f);
  BassLine(song, chords, Instrument::PluckBass, 36, {{0, 4}}, {{8, 4}}, 0.55f);
  song.Line(Instrument::Pluck, 0,
            "C5:2 E5:2 G5:2 C6:2 G5:2 E5:2 G5:2 C6:2  A5:2 C6:2 E6:2 C6:2 A5:2 E5:2 A5:2 C6:2 "
            "F5:2 A5:2 C6:2 F6:2 C6:2 A5:2 C6:2 A5:2  G5:2 B5:2 D6:2 G6:2 F6:2 D6:2 B5:2 G5:2",
            0.6f);
  song.Line(Instrument::MusicBox, 0, "C6:16 A5:16 F6:16 G6:16", 0.3f);
  song.Pattern(Instrument::Kick, "x...x...x...x...", 0.3f);
  song.Pattern(Instrument::Hat, "..o...o...o...o.", 0.2f);
  return song.Render();
}

}  // namespace

void AddMusic(std::vector<ClipPtr>& clips, const std::weak_ptr<ClipMaker>& maker) {
  // Made when first needed (or by the library's worker once asked): most of the synthesis and of
  // the clips' memory is here, and a game session seldom plays more than two tunes.
  auto later = [&clips, &maker](std::string name, ClipPtr (*theme)(), bool loops) {
    clips.push_back(MakeLaterClip(std::move(name), [theme] { return theme(); }, loops, maker));
  };
  later("theme", MenuTheme, true);
  later("halloweenTheme", HalloweenTheme, true);
  later("spinmusic", SpinJingle, false);
  later("ingame1", InGameTheme1, true);
  later("ingame2", InGameTheme2, true);
  later("ingame3", InGameTheme3, true);
}

}  // namespace inkleap
