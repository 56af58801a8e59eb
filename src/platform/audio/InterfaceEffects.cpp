// Interface sounds: short, bright and soft-edged, so they sit on top of the music without startling.

#include "platform/audio/Effects_internal.h"
#include "platform/audio/SoundDesign_internal.h"

namespace inkleap {

namespace {

// Lets the melodies below be written as note numbers, where 12 more is an octave up and 7 more a
// fifth.
float Hz(int midi) { return MidiToHz(static_cast<float>(midi)); }

// Follows the pattern of every effect here: reserve the full length as silence, layer tones, bells
// and noise into it, then move the buffer into FinishEffect, after which `s` must not be used.
// Start times and decays have to be chosen to fit the reserved length.
ClipPtr Click() {
  auto s = Silence(0.07f);
  // The glide outlasts the 5 ms hold, so the pitch is still falling while the tone dies away.
  AddTone(s, {.holdSeconds = 0.005f, .startHz = 2200.0f, .endHz = 1400.0f, .glideSeconds = 0.03f,
              .envelope = {0.0008f, 0.03f, 0.0f, 0.02f}, .gain = 0.8f});
  AddNoise(s, {.holdSeconds = 0.004f, .envelope = {0.0005f, 0.006f, 0.0f, 0.004f}, .gain = 0.5f,
               .band = NoiseBand::High, .startHz = 3500.0f, .seed = 11});
  return FinishEffect("clickSFX", std::move(s), 0.7f);
}

// Three taps from soft wood to a small bell, so rows of buttons can be told apart.
ClipPtr ButtonTap(const char* name, int variant) {
  // Higher variants ring longer: 0.09, 0.17 and 0.25 s for 0, 1 and 2. A variant other than 0 or 1
  // takes the last branch below.
  auto s = Silence(0.09f + 0.08f * variant);
  if (variant == 0) {
    // The modulation fades within about 10 ms, leaving a hard knock at the front and a plain tone
    // behind it.
    AddTone(s, {.holdSeconds = 0.01f, .startHz = 950.0f, .envelope = {0.001f, 0.05f, 0.0f, 0.03f}, .gain = 0.6f,
                .fmRatio = 1.5f, .fmIndex = 2.0f, .fmDecaySeconds = 0.01f});
    AddTone(s, {.holdSeconds = 0.01f, .startHz = 420.0f, .envelope = {0.001f, 0.04f, 0.0f, 0.03f}, .gain = 0.3f});
  } else if (variant == 1) {
    AddBell(s, {.hz = 1320.0f, .decaySeconds = 0.14f, .gain = 0.5f, .ratio = 2.0f, .index = 0.8f});
    AddTone(s, {.holdSeconds = 0.01f, .startHz = 660.0f, .envelope = {0.001f, 0.04f, 0.0f, 0.03f}, .gain = 0.25f});
  } else {
    AddBell(s, {.hz = 1760.0f, .decaySeconds = 0.25f, .gain = 0.5f, .ratio = 3.5f, .index = 1.0f});
    // 2637 Hz is a fifth above the 1760 Hz bell, so the late, quieter strike blends with it.
    AddBell(s, {.startSeconds = 0.02f, .hz = 2637.0f, .decaySeconds = 0.15f, .gain = 0.2f});
  }
  return FinishEffect(name, std::move(s), 0.65f);
}

// Two notes falling a fifth, from 79 to 72, so the sound settles downwards; Start uses the same
// pair rising. The second note begins while the first is still releasing, which joins them.
ClipPtr BackHome() {
  auto s = Silence(0.42f);
  const Adsr soft{0.004f, 0.08f, 0.4f, 0.1f};
  AddTone(s, {.holdSeconds = 0.07f, .startHz = Hz(79), .wave = Wave::Triangle, .envelope = soft, .gain = 0.5f,
              .lowPassHz = 3000.0f});
  AddTone(s, {.startSeconds = 0.1f, .holdSeconds = 0.12f, .startHz = Hz(72), .wave = Wave::Triangle,
              .envelope = {0.004f, 0.1f, 0.4f, 0.16f}, .gain = 0.5f, .lowPassHz = 3000.0f});
  return FinishEffect("backhome", std::move(s), 0.65f);
}

ClipPtr Hint() {
  auto s = Silence(1.0f);
  // A major chord spread upwards. The last bell starts at 0.21 s and decays for 0.5 s, leaving
  // nearly 0.3 s of the buffer for the echoes.
  const int notes[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i) {
    AddBell(s, {.startSeconds = 0.07f * i, .hz = Hz(notes[i]), .decaySeconds = 0.5f, .gain = 0.35f});
  }
  AddNoise(s, {.holdSeconds = 0.25f, .envelope = {0.05f, 0.1f, 0.6f, 0.2f}, .gain = 0.06f,
               .band = NoiseBand::High, .startHz = 6000.0f, .seed = 3});
  // Added after all the layers so that each of them is repeated. The 0.11 s delay differs from the
  // 0.07 s between bells, so the first repeats fall between the strikes.
  ApplyEcho(s, 0.11f, 0.35f, 0.4f);
  return FinishEffect("hint", std::move(s), 0.7f);
}

// A rising whoosh that leads into two bells a fifth apart. The first bell starts at 0.12 s, just
// before the noise's hold ends at 0.14 s, so no gap opens between them.
ClipPtr NextLevel() {
  auto s = Silence(0.75f);
  AddNoise(s, {.holdSeconds = 0.14f, .envelope = {0.06f, 0.05f, 0.7f, 0.08f}, .gain = 0.35f,
               .startHz = 600.0f, .endHz = 3200.0f, .resonanceQ = 1.2f, .seed = 5});
  AddBell(s, {.startSeconds = 0.12f, .hz = Hz(76), .decaySeconds = 0.45f, .gain = 0.4f, .ratio = 2.0f});
  AddBell(s, {.startSeconds = 0.22f, .hz = Hz(83), .decaySeconds = 0.5f, .gain = 0.4f, .ratio = 2.0f});
  return FinishEffect("nextLevel", std::move(s), 0.75f);
}

ClipPtr OpenGame() {
  auto s = Silence(1.5f);
  // Four notes sound together, so each gets a gain of 0.15, for 0.6 in sum. Their slow 0.25 s
  // attack has just finished when the first bell enters at 0.3 s.
  for (int note : {60, 64, 67, 72}) {
    AddTone(s, {.holdSeconds = 0.6f, .startHz = Hz(note), .wave = Wave::Saw, .envelope = {0.25f, 0.3f, 0.7f, 0.55f},
                .gain = 0.15f, .vibratoHz = 4.5f, .vibratoDepth = 0.003f, .lowPassHz = 1500.0f});
  }
  // Tones of the same C major chord, higher up, so the bells cannot clash with the held notes.
  const int sparkle[] = {79, 84, 88, 91};
  for (int i = 0; i < 4; ++i) {
    AddBell(s, {.startSeconds = 0.3f + 0.1f * i, .hz = Hz(sparkle[i]), .decaySeconds = 0.6f, .gain = 0.2f});
  }
  ApplyReverb(s, 0.7f, 0.3f);
  return FinishEffect("openGame", std::move(s), 0.75f);
}

// A two-octave slide down, like a tape winding back, then a short upward blip. The slide's hold
// ends at 0.22 s and the blip starts at 0.28 s, which keeps the two apart.
ClipPtr Restart() {
  auto s = Silence(0.5f);
  AddTone(s, {.holdSeconds = 0.22f, .startHz = 1000.0f, .endHz = 250.0f, .wave = Wave::Triangle,
              .envelope = {0.005f, 0.1f, 0.8f, 0.05f}, .gain = 0.5f, .lowPassHz = 3000.0f});
  AddTone(s, {.startSeconds = 0.28f, .holdSeconds = 0.05f, .startHz = 300.0f, .endHz = 700.0f,
              .envelope = {0.002f, 0.05f, 0.0f, 0.06f}, .gain = 0.6f});
  return FinishEffect("restart", std::move(s), 0.7f);
}

ClipPtr Start() {
  auto s = Silence(0.55f);
  const Adsr envelope{0.004f, 0.1f, 0.5f, 0.12f};
  AddTone(s, {.holdSeconds = 0.08f, .startHz = Hz(72), .wave = Wave::Square, .envelope = envelope, .gain = 0.3f,
              .lowPassHz = 2500.0f});
  AddTone(s, {.startSeconds = 0.12f, .holdSeconds = 0.2f, .startHz = Hz(79), .wave = Wave::Square,
              .envelope = envelope, .gain = 0.3f, .lowPassHz = 2500.0f});
  // Doubles the second note an octave up and must share its 0.12 s start, or it would be heard as
  // a third note.
  AddBell(s, {.startSeconds = 0.12f, .hz = Hz(91), .decaySeconds = 0.4f, .gain = 0.15f});
  return FinishEffect("start", std::move(s), 0.7f);
}

// Two low notes falling four semitones. A 30 Hz vibrato is too fast to follow as a wobble and is
// heard as a rough buzz, while the low pass takes the edge off the square wave.
ClipPtr NotUnlocked() {
  auto s = Silence(0.4f);
  const Adsr envelope{0.005f, 0.05f, 0.6f, 0.08f};
  AddTone(s, {.holdSeconds = 0.08f, .startHz = Hz(57), .wave = Wave::Square, .envelope = envelope, .gain = 0.4f,
              .vibratoHz = 30.0f, .vibratoDepth = 0.01f, .lowPassHz = 900.0f});
  AddTone(s, {.startSeconds = 0.13f, .holdSeconds = 0.12f, .startHz = Hz(53), .wave = Wave::Square,
              .envelope = envelope, .gain = 0.4f, .vibratoHz = 30.0f, .vibratoDepth = 0.01f, .lowPassHz = 900.0f});
  return FinishEffect("notUnlocked", std::move(s), 0.5f);
}

// A blip sliding up (switched on) or down (switched off).
ClipPtr SoundSwitch(const char* name, bool on) {
  auto s = Silence(0.24f);
  // Both directions use the same two pitches an octave apart, swapped, so on and off are
  // recognised as a pair.
  AddTone(s, {.holdSeconds = 0.12f, .startHz = on ? 520.0f : 1040.0f, .endHz = on ? 1040.0f : 520.0f,
              .envelope = {0.004f, 0.05f, 0.7f, 0.08f}, .gain = 0.5f, .fmRatio = 2.0f, .fmIndex = 1.0f});
  // 1560 Hz is a fifth above the 1040 Hz where the rising slide ends, and the bell enters at 0.1
  // s, just before the slide's hold is over.
  if (on) AddBell(s, {.startSeconds = 0.1f, .hz = 1560.0f, .decaySeconds = 0.13f, .gain = 0.15f, .ratio = 2.0f});
  return FinishEffect(name, std::move(s), 0.55f);
}

// A bubbly swell up (panel opens) or down (panel closes) with a breath of air.
ClipPtr PopUp(const char* name, bool open) {
  auto s = Silence(open ? 0.25f : 0.22f);
  AddTone(s, {.holdSeconds = 0.1f, .startHz = open ? 380.0f : 850.0f, .endHz = open ? 900.0f : 360.0f,
              .envelope = {0.006f, 0.06f, 0.6f, 0.1f}, .gain = 0.5f});
  // The noise band sweeps the same way as the tone, up for open and down for close, so both layers
  // tell the same story; swap the two together.
  AddNoise(s, {.holdSeconds = 0.1f, .envelope = {0.02f, 0.05f, 0.5f, 0.06f}, .gain = 0.12f,
               .startHz = open ? 1500.0f : 4000.0f, .endHz = open ? 4000.0f : 1500.0f, .seed = open ? 21u : 22u});
  return FinishEffect(name, std::move(s), open ? 0.55f : 0.5f);
}

ClipPtr Warning() {
  auto s = Silence(0.7f);
  for (int i = 0; i < 4; ++i) {
    // Even steps take 880 Hz and odd ones 660 Hz. A pulse is held for 0.1 s of its 0.16 s step,
    // and the rest separates it from the next.
    AddTone(s, {.startSeconds = 0.16f * i, .holdSeconds = 0.1f, .startHz = i % 2 ? 660.0f : 880.0f,
                .wave = Wave::Square, .envelope = {0.005f, 0.03f, 0.8f, 0.03f}, .gain = 0.3f, .lowPassHz = 2000.0f});
  }
  return FinishEffect("warning", std::move(s), 0.5f);
}

// The result stars: one chime climbing a major triad (star1, star2, star3), the last with a sparkle.
ClipPtr ResultStar(const char* name, int midi, bool sparkle) {
  auto s = Silence(sparkle ? 1.0f : 0.8f);
  AddBell(s, {.hz = Hz(midi), .decaySeconds = 0.6f, .gain = 0.5f, .index = 1.2f});
  AddBell(s, {.startSeconds = 0.01f, .hz = Hz(midi + 12), .decaySeconds = 0.3f, .gain = 0.12f});
  if (sparkle) {
    for (int i = 0; i < 3; ++i) {
      // Steps upwards in fourths from a fifth above the chime: for note 96 the three bells are
      // 103, 108 and 113, starting at 0.08, 0.13 and 0.18 s.
      AddBell(s, {.startSeconds = 0.08f + 0.05f * i, .hz = Hz(midi + 7 + 5 * i), .decaySeconds = 0.3f, .gain = 0.12f});
    }
  }
  ApplyReverb(s, 0.6f, 0.25f);
  return FinishEffect(name, std::move(s), sparkle ? 0.75f : 0.7f);
}

ClipPtr CoinReward() {
  auto s = Silence(0.42f);
  // The ratio of 1.41 is not a whole number, so the partials fall off the harmonic series and ring
  // like metal. The second bell, a fourth higher, takes over after 0.07 s and lasts longer.
  AddBell(s, {.hz = Hz(95), .decaySeconds = 0.12f, .gain = 0.45f, .ratio = 1.41f, .index = 2.0f});
  AddBell(s, {.startSeconds = 0.07f, .hz = Hz(100), .decaySeconds = 0.32f, .gain = 0.45f, .ratio = 1.41f, .index = 2.0f});
  AddNoise(s, {.startSeconds = 0.07f, .holdSeconds = 0.05f, .envelope = {0.005f, 0.05f, 0.3f, 0.1f}, .gain = 0.06f,
               .band = NoiseBand::High, .startHz = 8000.0f, .seed = 31});
  return FinishEffect("coinreward", std::move(s), 0.7f);
}

// A four-note run up to a held chord. The last run note's hold ends at 0.46 s, leaving a short
// breath before the chord, the low thump and the high bell land together at 0.55 s; move those
// three starts as one.
ClipPtr Win() {
  auto s = Silence(2.2f);
  const Adsr brass{0.02f, 0.1f, 0.8f, 0.15f};
  const int run[] = {67, 72, 76, 79};
  for (int i = 0; i < 4; ++i) {
    AddTone(s, {.startSeconds = 0.12f * i, .holdSeconds = 0.1f, .startHz = Hz(run[i]), .wave = Wave::Saw,
                .envelope = brass, .gain = 0.22f, .lowPassHz = 2200.0f});
  }
  for (int note : {72, 76, 79, 84}) {
    AddTone(s, {.startSeconds = 0.55f, .holdSeconds = 0.8f, .startHz = Hz(note), .wave = Wave::Saw,
                .envelope = {0.02f, 0.2f, 0.7f, 0.5f}, .gain = 0.16f, .vibratoHz = 5.0f, .vibratoDepth = 0.004f,
                .lowPassHz = 2400.0f});
  }
  // Drops an octave, from 110 to 55 Hz, to put a drum-like weight under the chord.
  AddTone(s, {.startSeconds = 0.55f, .holdSeconds = 0.02f, .startHz = 110.0f, .endHz = 55.0f, .glideSeconds = 0.2f,
              .envelope = {0.002f, 0.3f, 0.0f, 0.3f}, .gain = 0.5f});
  AddBell(s, {.startSeconds = 0.55f, .hz = Hz(96), .decaySeconds = 1.2f, .gain = 0.15f});
  ApplyReverb(s, 0.75f, 0.3f);
  return FinishEffect("win", std::move(s), 0.8f);
}

ClipPtr Magical() {
  auto s = Silence(1.4f);
  // Neighbouring notes of this scale are at least two semitones apart, so eight bells 0.05 s apart
  // can ring over each other without harsh clashes. The array length must match the loop's 8.
  const int pentatonic[] = {84, 86, 88, 91, 93, 96, 98, 100};
  for (int i = 0; i < 8; ++i) {
    AddBell(s, {.startSeconds = 0.05f * i, .hz = Hz(pentatonic[i]), .decaySeconds = 0.5f, .gain = 0.22f, .ratio = 4.0f});
  }
  AddNoise(s, {.holdSeconds = 0.4f, .envelope = {0.2f, 0.1f, 0.7f, 0.3f}, .gain = 0.06f, .band = NoiseBand::High,
               .startHz = 7000.0f, .seed = 41});
  // The echo runs before the reverb, so its repeats also get the room's tail.
  ApplyEcho(s, 0.09f, 0.3f, 0.35f);
  ApplyReverb(s, 0.7f, 0.25f);
  return FinishEffect("magical", std::move(s), 0.7f);
}

ClipPtr UnboxPresent() {
  auto s = Silence(1.1f);
  // Paper rustle: a scatter of short bright grains.
  const float grainTimes[] = {0.0f, 0.04f, 0.07f, 0.12f, 0.16f, 0.21f, 0.24f, 0.29f};
  // Hold times cycle through three values and filter frequencies through four, so no pairing
  // recurs within the eight grains. The uneven start times and separate seeds also keep the rustle
  // from sounding like a machine.
  for (int i = 0; i < 8; ++i) {
    AddNoise(s, {.startSeconds = grainTimes[i], .holdSeconds = 0.02f + 0.005f * (i % 3),
                 .envelope = {0.004f, 0.02f, 0.5f, 0.03f}, .gain = 0.35f, .startHz = 2500.0f + 400.0f * (i % 4),
                 .resonanceQ = 1.5f, .seed = 100u + i});
  }
  const int sparkle[] = {79, 83, 86, 91};
  for (int i = 0; i < 4; ++i) {
    // The first bell waits until 0.35 s, after the last grain's hold ends at 0.315 s, so the paper
    // is open before the sparkle appears.
    AddBell(s, {.startSeconds = 0.35f + 0.05f * i, .hz = Hz(sparkle[i]), .decaySeconds = 0.55f, .gain = 0.25f});
  }
  ApplyReverb(s, 0.65f, 0.25f);
  return FinishEffect("unboxPresent", std::move(s), 0.7f);
}

ClipPtr Surprise() {
  auto s = Silence(0.75f);
  // A slide up two octaves that ends its hold at 0.12 s, just ahead of the chord at 0.14 s, so the
  // chord arrives as its landing point.
  AddTone(s, {.holdSeconds = 0.12f, .startHz = 300.0f, .endHz = 1200.0f, .envelope = {0.01f, 0.05f, 0.8f, 0.02f},
              .gain = 0.35f, .vibratoHz = 18.0f, .vibratoDepth = 0.02f});
  for (int note : {72, 76, 79}) {
    AddTone(s, {.startSeconds = 0.14f, .holdSeconds = 0.15f, .startHz = Hz(note), .wave = Wave::Square,
                .envelope = {0.003f, 0.1f, 0.6f, 0.3f}, .gain = 0.16f, .lowPassHz = 3000.0f});
  }
  AddBell(s, {.startSeconds = 0.14f, .hz = Hz(96), .decaySeconds = 0.5f, .gain = 0.2f});
  return FinishEffect("suprise", std::move(s), 0.75f);
}

ClipPtr SpinWin() {
  auto s = Silence(1.6f);
  const int run[] = {72, 76, 79, 84, 88, 91};
  for (int i = 0; i < 6; ++i) {
    // The 0.04 s hold is shorter than the 0.05 s step, which keeps the six notes of the run
    // distinct at this speed.
    AddTone(s, {.startSeconds = 0.05f * i, .holdSeconds = 0.04f, .startHz = Hz(run[i]), .wave = Wave::Square,
                .envelope = {0.002f, 0.04f, 0.5f, 0.06f}, .gain = 0.2f, .lowPassHz = 3500.0f});
  }
  AddBell(s, {.startSeconds = 0.33f, .hz = Hz(96), .decaySeconds = 1.1f, .gain = 0.3f});
  AddBell(s, {.startSeconds = 0.33f, .hz = Hz(100), .decaySeconds = 0.9f, .gain = 0.2f});
  for (int i = 0; i < 4; ++i) {
    // `i % 2` alternates between notes 100 and 102, a quick flicker over the two long bells that
    // started at 0.33 s.
    AddBell(s, {.startSeconds = 0.45f + 0.08f * i, .hz = Hz(100 + 2 * (i % 2)), .decaySeconds = 0.15f, .gain = 0.12f,
                .ratio = 1.41f});
  }
  ApplyReverb(s, 0.7f, 0.3f);
  return FinishEffect("spinwin", std::move(s), 0.8f);
}

}  // namespace

// Synthesizes the effects during the call and appends them, leaving clips already in the list
// alone. The shared builders get their name and variation here, so a new button, star or switch
// sound needs its own line with its own name.
void AddInterfaceEffects(std::vector<ClipPtr>& clips) {
  clips.push_back(Click());
  clips.push_back(BackHome());
  clips.push_back(Hint());
  clips.push_back(NextLevel());
  clips.push_back(OpenGame());
  clips.push_back(Restart());
  clips.push_back(ResultStar("star1", 88, false));
  clips.push_back(ResultStar("star2", 91, false));
  clips.push_back(ResultStar("star3", 96, true));
  clips.push_back(Start());
  clips.push_back(NotUnlocked());
  clips.push_back(SoundSwitch("soundOn", true));
  clips.push_back(SoundSwitch("soundOff", false));
  clips.push_back(PopUp("popUpOpen", true));
  clips.push_back(PopUp("popUpClose", false));
  clips.push_back(Warning());
  clips.push_back(Win());
  clips.push_back(Magical());
  clips.push_back(ButtonTap("button1", 0));
  clips.push_back(ButtonTap("button2", 1));
  clips.push_back(ButtonTap("button3", 2));
  clips.push_back(Surprise());
  clips.push_back(UnboxPresent());
  clips.push_back(SpinWin());
  clips.push_back(CoinReward());
}

}  // namespace inkleap
