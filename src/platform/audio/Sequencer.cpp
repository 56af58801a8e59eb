/*
 * Collects a song as events on a step grid and renders them into one clip. Note, Line and Pattern
 * append to the same event list, while ForEachChord stores nothing and hands parsed chords to a
 * callback that can add notes itself. Render reads that list, so notes have to be in before it is
 * called. It converts steps to samples, sums the notes into one mix, adds reverb, and finishes
 * loops and one-shots differently.
 */
#include "platform/audio/Sequencer_internal.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>

#include "platform/audio/Filters.h"
#include "platform/audio/SoundDesign_internal.h"

namespace inkleap {

namespace {

// Seconds of ring a one-shot song keeps after its last step.
constexpr float ONE_SHOT_TAIL_SECONDS = 1.5f;
// Seconds of the loop's end fed through the reverb first, so the start already carries the end's tail.
constexpr float REVERB_PREROLL_SECONDS = 2.0f;

// The words are views into `text`, so they are valid only as long as its characters are. Blank
// words are dropped, so doubled spaces do no harm, and "C | | G" counts as two bars, not three.
std::vector<std::string_view> SplitWords(std::string_view text, char separator) {
  std::vector<std::string_view> words;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(start, end - start);
    while (!word.empty() && word.front() == ' ') word.remove_prefix(1);
    while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
    if (!word.empty()) words.push_back(word);
    start = end + 1;
  }
  return words;
}

void AddScaled(float* out, const float* in, size_t count, float scale) {
  for (size_t i = 0; i < count; ++i) out[i] += in[i] * scale;
}

int PitchClass(char letter) {
  switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: assert(false && "a note name is a letter from A to G"); return 0;
  }
}

}  // namespace

int ParsePitch(std::string_view pitch) {
  assert(pitch.size() >= 2 && "a pitch is a letter, an optional # or b, and an octave");
  int pc = PitchClass(pitch[0]);
  size_t at = 1;
  if (pitch[at] == '#') { ++pc; ++at; }
  else if (pitch[at] == 'b') { --pc; ++at; }
  // The length test comes first, so "C#" stops here before the missing octave is read.
  assert(at + 1 == pitch.size() && pitch[at] >= '0' && pitch[at] <= '9' && "a pitch ends in a one-digit octave");
  // The pitch class isn't wrapped, so an accidental may cross the octave: "Cb4" gives 12 * 5 - 1 =
  // 59, the same note as "B3".
  return 12 * (pitch[at] - '0' + 1) + pc;
}

Chord ParseChord(std::string_view symbol) {
  assert(!symbol.empty() && "an empty chord symbol");
  Chord chord;
  chord.root = PitchClass(symbol[0]);
  std::string_view quality = symbol.substr(1);
  if (!quality.empty() && quality[0] == '#') { ++chord.root; quality.remove_prefix(1); }
  else if (!quality.empty() && quality[0] == 'b') { --chord.root; quality.remove_prefix(1); }
  // Wraps roots pushed outside the octave: "Cb" goes from -1 to 11, "B#" from 12 to 0.
  chord.root = (chord.root + 12) % 12;
  static const std::map<std::string_view, std::vector<int>> QUALITIES = {
      {"", {0, 4, 7}},        {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}},
      {"m7", {0, 3, 7, 10}},  {"dim", {0, 3, 6}},       {"sus4", {0, 5, 7}},  {"m7b5", {0, 3, 6, 10}},
  };
  const auto found = QUALITIES.find(quality);
  assert(found != QUALITIES.end() && "an unknown chord quality");
  chord.intervals = found->second;
  return chord;
}

// Each tone moves up on its own, so the chord may come out inverted. Am from 60: 9, 12 and 16
// become 69, 60 and 64, sorted to 60, 64, 69.
std::vector<int> Voicing(const Chord& chord, int lowestMidi) {
  std::vector<int> tones;
  for (int interval : chord.intervals) {
    int note = chord.root + interval;
    while (note < lowestMidi) note += 12;
    tones.push_back(note);
  }
  std::sort(tones.begin(), tones.end());
  return tones;
}

Song::Song(SongDesc desc) : desc_(std::move(desc)) {
  assert(desc_.bpm > 0.0f && desc_.bars > 0 && "a song needs a tempo and bars");
}

size_t Song::SamplesPerStep() const {
  // Rounded once to whole samples, so all steps are equally long and the loop is an exact multiple
  // of them. At 44.1 kHz, 100 bpm with four steps per beat gives 6615.
  return static_cast<size_t>(std::lround(SAMPLE_RATE * 60.0 / desc_.bpm / desc_.stepsPerBeat));
}

void Song::Note(Instrument instrument, int step, int lengthSteps, int midi, float velocity) {
  assert(step >= 0 && lengthSteps > 0 && "a note starts inside the song and lasts at least a step");
  events_.push_back({instrument, step, lengthSteps, midi, velocity});
}

int Song::Line(Instrument instrument, int step, std::string_view notes, float velocity) {
  for (std::string_view token : SplitWords(notes, ' ')) {
    const size_t colon = token.find(':');
    assert(colon != std::string_view::npos && "a line's note is PITCH:STEPS");
    const std::string_view pitch = token.substr(0, colon);
    const int length = std::stoi(std::string(token.substr(colon + 1)));
    // A rest only advances `step`: "E5:2 r:4 C6:8" from 0 places notes at 0 and 6 and returns 14.
    if (pitch != "r") Note(instrument, step, length, ParsePitch(pitch), velocity);
    step += length;
  }
  return step;
}

void Song::Pattern(Instrument instrument, std::string_view pattern, float velocity) {
  assert(!pattern.empty() && "an empty drum pattern");
  int hit = 0;
  for (int step = 0; step < TotalSteps(); ++step) {
    const char mark = pattern[static_cast<size_t>(step) % pattern.size()];
    if (mark != 'x' && mark != 'o') continue;
    // The pitch slot carries a counter running 0, 1, 2 over the hits, not the steps, so Render
    // makes at most three different renderings for one pattern.
    Note(instrument, step, 1, hit++ % 3, mark == 'x' ? velocity : 0.5f * velocity);
  }
}

void Song::ForEachChord(std::string_view progression,
                        const std::function<void(int, int, const Chord&)>& play) const {
  const auto bars = SplitWords(progression, '|');
  assert(!bars.empty() && "an empty progression");
  for (int bar = 0; bar < desc_.bars; ++bar) {
    const auto chords = SplitWords(bars[static_cast<size_t>(bar) % bars.size()], ' ');
    // SplitWords drops blank bars, so there is at least one chord to divide by. The division
    // rounds down: three chords in 16 steps get 5 each, and the last step belongs to none.
    const int share = StepsPerBar() / static_cast<int>(chords.size());
    for (size_t i = 0; i < chords.size(); ++i) {
      play(bar * StepsPerBar() + static_cast<int>(i) * share, share, ParseChord(chords[i]));
    }
  }
}

ClipPtr Song::Render() const {
  const size_t stepSamples = SamplesPerStep();
  const size_t loopLength = stepSamples * static_cast<size_t>(TotalSteps());
  const size_t tail = desc_.loops ? 0 : static_cast<size_t>(ONE_SHOT_TAIL_SECONDS * SAMPLE_RATE);
  std::vector<float> mix(loopLength + tail, 0.0f);

  // Repeated notes (the same instrument, pitch and length) are rendered once, and let go after
  // their last use: a whole tune's notes at once would take more memory than the tune itself.
  using NoteKey = std::tuple<Instrument, int, int>;
  auto keyOf = [](const Event& event) {
    // Struck instruments share one rendering whatever their length. Velocity stays out of the key
    // because it is applied as a scale during mixing.
    return NoteKey{event.instrument, event.midi, IsStruck(event.instrument) ? 0 : event.lengthSteps};
  };
  std::map<NoteKey, int> usesLeft;
  for (const Event& event : events_) ++usesLeft[keyOf(event)];
  std::map<NoteKey, std::vector<float>> rendered;
  for (const Event& event : events_) {
    const NoteKey key = keyOf(event);
    auto found = rendered.find(key);
    if (found == rendered.end()) {
      const float holdSeconds = static_cast<float>(stepSamples * event.lengthSteps) / SAMPLE_RATE;
      found = rendered.emplace(key, RenderNote(event.instrument, event.midi, holdSeconds)).first;
    }
    const std::vector<float>& note = found->second;
    assert(note.size() <= mix.size() && "a note outlasts its whole song");
    // Mixed in at most two straight runs: up to the end, then (for a loop) on from the start.
    const size_t at = desc_.loops ? stepSamples * static_cast<size_t>(event.step) % loopLength
                                  : stepSamples * static_cast<size_t>(event.step);
    // The inner min keeps the unsigned subtraction from wrapping when a one-shot note starts past
    // the buffer. In a loop of 1000 samples, a 300-sample note at 900 puts 100 here and the other
    // 200 at the start.
    const size_t first = std::min(note.size(), mix.size() - std::min(at, mix.size()));
    AddScaled(mix.data() + at, note.data(), first, event.velocity);
    if (desc_.loops) AddScaled(mix.data(), note.data() + first, note.size() - first, event.velocity);
    // Erasing ends the life of `note`, so this has to follow both mixing runs.
    if (--usesLeft[key] == 0) rendered.erase(found);
  }

  if (desc_.reverbWet > 0.0f) {
    Reverb room(0.78f, 0.5f);
    if (desc_.loops) {
      const size_t preroll = std::min(loopLength, static_cast<size_t>(REVERB_PREROLL_SECONDS * SAMPLE_RATE));
      std::vector<float> ignored(preroll);
      // Only the state left in `room` matters here; it must be the same object that MixInto uses
      // next, and the mix must still be dry.
      room.Process(mix.data() + loopLength - preroll, ignored.data(), preroll);
    }
    room.MixInto(mix.data(), mix.size(), desc_.reverbWet);
  }

  if (!desc_.loops) {
    const size_t fade = static_cast<size_t>(desc_.fadeOutSeconds * SAMPLE_RATE);
    // The fade ends halfway into the tail, 0.75 s after the last step, and FinishEffect trims the
    // zeros written beyond it.
    const size_t fadeEnd = std::min(mix.size(), loopLength + tail / 2);
    for (size_t i = 0; i < mix.size(); ++i) {
      if (i >= fadeEnd) mix[i] = 0.0f;
      else if (fade > 0 && i + fade > fadeEnd) mix[i] *= static_cast<float>(fadeEnd - i) / static_cast<float>(fade);
    }
    return FinishEffect(desc_.name, std::move(mix), desc_.peak);
  }
  // A loop has no edges to fade; it only needs its DC removed, which keeps it periodic.
  const double mean = std::accumulate(mix.begin(), mix.end(), 0.0) / static_cast<double>(mix.size());
  // FinishEffect isn't used for loops: its trimming could change the length and its edge fades
  // would be heard at the seam. The mean goes before normalizing, since removing it shifts the
  // peak.
  for (float& sample : mix) sample -= static_cast<float>(mean);
  NormalizePeak(mix, desc_.peak);
  return MakeClip(desc_.name, std::move(mix), true);
}

}  // namespace inkleap
