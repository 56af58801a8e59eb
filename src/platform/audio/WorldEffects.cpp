// Sounds of things in a level (slices, springs, doors, explosions, ghosts, the pencil of a stroke)
// and of the prize wheel.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/Effects_internal.h"
#include "platform/audio/Filters.h"
#include "platform/audio/SoundDesign_internal.h"

namespace inkleap {

namespace {

float Hz(int midi) { return MidiToHz(static_cast<float>(midi)); }

// A smooth bump from 0 (at 0) through 1 (at `peakAt`) back to 0 (at 1), for swells and pass-bys.
float Swell(float x, float peakAt) {
  // Both ends are cut to exactly 0, which also silences positions outside the range. Inside it, u
  // climbs to 1 at the peak and falls again, and the cosine rounds the corners: with peakAt 0.3, x
  // = 0.15 and x = 0.65 both give u = 0.5 and a level of 0.5.
  if (x <= 0.0f || x >= 1.0f) return 0.0f;
  const float u = x < peakAt ? x / peakAt : (1.0f - x) / (1.0f - peakAt);
  return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * u);
}

// Two sweeps cross: the noise climbs from 1500 to 6000 Hz while a fainter FM tone falls from 3200
// to 1800 Hz. The noise has a hold of 0.06 s, just enough for its 0.01 s attack and 0.05 s decay
// to reach the sustain level before the release starts.
ClipPtr Slice() {
  auto s = Silence(0.3f);
  AddNoise(s, {.holdSeconds = 0.06f, .envelope = {0.01f, 0.05f, 0.5f, 0.15f}, .gain = 0.6f, .startHz = 1500.0f,
               .endHz = 6000.0f, .resonanceQ = 1.2f, .seed = 7});
  AddTone(s, {.holdSeconds = 0.03f, .startHz = 3200.0f, .endHz = 1800.0f, .glideSeconds = 0.15f,
              .envelope = {0.002f, 0.05f, 0.3f, 0.12f}, .gain = 0.15f, .fmRatio = 2.3f, .fmIndex = 2.5f});
  return FinishEffect("slice", std::move(s), 0.75f);
}

ClipPtr StarPickup() {
  auto s = Silence(0.5f);
  // A rising A major arpeggio: MIDI 81, 85 and 88 are about 880, 1109 and 1319 Hz. The notes start
  // 0.04 s apart but decay over 0.35 s, so they ring together as a chord.
  const int notes[] = {81, 85, 88};
  for (int i = 0; i < 3; ++i) {
    AddBell(s, {.startSeconds = 0.04f * i, .hz = Hz(notes[i]), .decaySeconds = 0.35f, .gain = 0.3f, .ratio = 2.0f});
  }
  return FinishEffect("star", std::move(s), 0.7f);
}

ClipPtr Pop() {
  auto s = Silence(0.12f);
  // The hold is shorter than attack plus decay, so the release begins partway down: at 0.03 s the
  // level is 1 - 0.029 / 0.04 = 0.275, and it fades from there. Lengthening the hold alone would
  // let the tone decay to its zero sustain level instead.
  AddTone(s, {.holdSeconds = 0.03f, .startHz = 280.0f, .endHz = 1100.0f, .glideSeconds = 0.05f,
              .envelope = {0.001f, 0.04f, 0.0f, 0.03f}, .gain = 0.8f});
  AddNoise(s, {.holdSeconds = 0.003f, .envelope = {0.0005f, 0.004f, 0.0f, 0.003f}, .gain = 0.3f, .startHz = 1500.0f,
               .seed = 13});
  return FinishEffect("pop", std::move(s), 0.7f);
}

ClipPtr Blink() {
  auto s = Silence(0.2f);
  // Each blip lasts 0.01 s of hold plus 0.02 s of release, so starting them 0.09 s apart leaves
  // about 0.06 s of silence between them and they are heard as two.
  for (int i = 0; i < 2; ++i) {
    AddTone(s, {.startSeconds = 0.09f * i, .holdSeconds = 0.01f, .startHz = 2600.0f, .endHz = 2300.0f,
                .envelope = {0.001f, 0.02f, 0.0f, 0.02f}, .gain = 0.5f});
  }
  return FinishEffect("blink", std::move(s), 0.45f);
}

ClipPtr Spring() {
  auto s = Silence(0.6f);
  // The pitch rises quickly, within 0.12 s, and the 14 Hz vibrato supplies the wobble for the rest
  // of the note. Hold plus release comes to 0.55 s, which fits the 0.6 s buffer.
  AddTone(s, {.holdSeconds = 0.4f, .startHz = 180.0f, .endHz = 520.0f, .glideSeconds = 0.12f,
              .envelope = {0.003f, 0.2f, 0.5f, 0.15f}, .gain = 0.6f, .vibratoHz = 14.0f, .vibratoDepth = 0.12f,
              .fmRatio = 1.0f, .fmIndex = 1.0f});
  return FinishEffect("spring", std::move(s), 0.7f);
}

ClipPtr Dust() {
  auto s = Silence(0.45f);
  // The low-passed layer darkens from 1800 to 400 Hz and carries the puff, with a quieter, shorter
  // layer adding grit. Their seeds differ so that the two layers are not built from the same noise
  // sequence.
  AddNoise(s, {.holdSeconds = 0.05f, .envelope = {0.01f, 0.15f, 0.3f, 0.2f}, .gain = 0.8f, .band = NoiseBand::Low,
               .startHz = 1800.0f, .endHz = 400.0f, .resonanceQ = 0.6f, .seed = 17});
  AddNoise(s, {.holdSeconds = 0.03f, .envelope = {0.005f, 0.1f, 0.2f, 0.1f}, .gain = 0.2f, .startHz = 900.0f,
               .seed = 18});
  return FinishEffect("dust", std::move(s), 0.55f);
}

// A wooden creak: a buzzy source whose pitch wanders like a hinge sticking and slipping, through two
// body resonances.
void AddCreak(std::vector<float>& s, float startSeconds, float seconds, float lowHz, float highHz, uint32_t seed) {
  const size_t begin = static_cast<size_t>(startSeconds * SAMPLE_RATE);
  const size_t length = static_cast<size_t>(seconds * SAMPLE_RATE);
  Oscillator source(Wave::Saw);
  Noise jitter(seed);
  OnePoleLowPass wander(6.0f);
  StateVariableFilter body(1100.0f, 2.5f);
  StateVariableFilter bright(2600.0f, 3.0f);
  // The second condition cuts the creak off at the end of the buffer, so a start or length that is
  // too long shortens the sound instead of writing past the samples.
  for (size_t n = 0; n < length && begin + n < s.size(); ++n) {
    const float x = static_cast<float>(n) / static_cast<float>(length);
    // Slowly wandering noise, about ±0.3: the hinge's pitch jumps around and its grip comes and goes.
    const float drift = wander.Process(jitter.Next()) * 25.0f;
    // The sine peaks at x = 0.625 and has dropped to about 0.59 by the end, so the pitch rises and
    // then sags partway back. With 70 and 150 Hz it tops out at 150 Hz and finishes near 117 Hz,
    // before the drift is applied.
    const float glide = lowHz + (highHz - lowHz) * std::sin(std::numbers::pi_v<float> * x * 0.8f);
    // The floor of 0.3 keeps the frequency positive when drift swings far down; it takes effect
    // below a drift of -1.4.
    const float hz = glide * std::max(0.3f, 1.0f + 0.5f * drift);
    // Loudness follows the size of the drift, not its sign: 0.5 when the drift is zero, 0.8 at
    // ±0.3, and full from ±0.5 onwards.
    const float grit = 0.5f + 0.5f * std::min(1.0f, std::fabs(drift) * 2.0f);
    const float raw = source.Next(hz) * grit;
    // The two filters run in parallel on the same input. They carry state from sample to sample,
    // so both must be fed on every pass before their band-pass outputs are read.
    body.Process(raw);
    bright.Process(raw);
    // The result is added to the buffer, so the creak mixes with whatever is already there. Swell
    // starts it from zero and brings it back towards zero, which avoids a click at either edge.
    s[begin + n] += (body.BandPass() + 0.5f * bright.BandPass()) * Swell(x, 0.3f);
  }
}

ClipPtr DoorOpen() {
  auto s = Silence(1.0f);
  AddCreak(s, 0.0f, 0.95f, 70.0f, 150.0f, 51);
  return FinishEffect("door1", std::move(s), 0.6f);
}

ClipPtr DoorClose() {
  auto s = Silence(0.75f);
  // The creak is over at 0.32 s and the thud starts at 0.34 s, leaving a short gap before the
  // impact. The tone and noise of the thud share one start time so they are heard as a single hit;
  // move them together.
  AddCreak(s, 0.0f, 0.32f, 110.0f, 170.0f, 52);
  AddTone(s, {.startSeconds = 0.34f, .holdSeconds = 0.02f, .startHz = 95.0f, .endHz = 50.0f, .glideSeconds = 0.15f,
              .envelope = {0.002f, 0.2f, 0.0f, 0.2f}, .gain = 0.8f});
  AddNoise(s, {.startSeconds = 0.34f, .holdSeconds = 0.02f, .envelope = {0.001f, 0.05f, 0.0f, 0.05f}, .gain = 0.5f,
               .band = NoiseBand::Low, .startHz = 500.0f, .seed = 53});
  return FinishEffect("door2", std::move(s), 0.7f);
}

ClipPtr Explode() {
  auto s = Silence(1.3f);
  AddNoise(s, {.holdSeconds = 0.1f, .envelope = {0.003f, 0.3f, 0.4f, 0.8f}, .gain = 1.0f, .band = NoiseBand::Low,
               .startHz = 2500.0f, .endHz = 150.0f, .resonanceQ = 0.7f, .seed = 61});
  AddTone(s, {.holdSeconds = 0.05f, .startHz = 90.0f, .endHz = 35.0f, .glideSeconds = 0.3f,
              .envelope = {0.002f, 0.2f, 0.3f, 0.4f}, .gain = 0.8f});
  // Start times of the debris crackles, unevenly spaced so they do not form a rhythm. Their gain
  // falls from 0.25 to 0.13, and each has its own seed, 62 to 66, so the bursts differ. The loop
  // count must match this list.
  const float crackles[] = {0.05f, 0.11f, 0.19f, 0.26f, 0.37f};
  for (int i = 0; i < 5; ++i) {
    AddNoise(s, {.startSeconds = crackles[i], .holdSeconds = 0.006f, .envelope = {0.001f, 0.01f, 0.0f, 0.01f},
                 .gain = 0.25f - 0.03f * i, .band = NoiseBand::High, .startHz = 3000.0f, .seed = 62u + i});
  }
  return FinishEffect("explode", std::move(s), 0.85f);
}

ClipPtr Destroy() {
  auto s = Silence(0.5f);
  const float grains[] = {0.0f, 0.05f, 0.09f, 0.15f, 0.2f, 0.27f};
  // The remainders vary the grains without more tables: the hold cycles through 0.02, 0.03 and
  // 0.04 s, and the start frequency steps from 600 to 1600 Hz, then returns to 600 for the sixth
  // grain. The gain drops from 0.6 to 0.25, so the debris dies away.
  for (int i = 0; i < 6; ++i) {
    AddNoise(s, {.startSeconds = grains[i], .holdSeconds = 0.02f + 0.01f * (i % 3),
                 .envelope = {0.002f, 0.03f, 0.4f, 0.04f}, .gain = 0.6f - 0.07f * i, .startHz = 600.0f + 250.0f * (i % 5),
                 .resonanceQ = 2.0f, .seed = 70u + i});
  }
  AddTone(s, {.holdSeconds = 0.25f, .startHz = 400.0f, .endHz = 120.0f, .wave = Wave::Triangle,
              .envelope = {0.005f, 0.1f, 0.6f, 0.1f}, .gain = 0.25f, .lowPassHz = 1200.0f});
  return FinishEffect("destroy", std::move(s), 0.75f);
}

// A soft pencil scratch: short grains of bright band-passed noise, the nib catching on the paper's
// tooth, over a faint low rub. `variation` (0, 1, 2) changes the length, the grain rhythm and the
// pitch of the grit, so repeated strokes do not sound like one sample.
ClipPtr PencilScratch(int variation) {
  // Variation 0 gives 4 grains in 0.16 s, variation 2 gives 6 in 0.26 s. The slot per grain
  // therefore stays near 0.04 s, and longer strokes have more grains rather than slower ones.
  const float seconds = 0.16f + 0.05f * variation;
  const int grains = 4 + variation;
  const float grit = 3400.0f + 700.0f * variation;
  auto s = Silence(seconds + 0.08f);
  const float grainSeconds = seconds / grains;
  for (int i = 0; i < grains; ++i) {
    // Grains lean a little early or late and fade towards the end of the stroke.
    const float lean = ((i * 7 + variation * 3) % 5 - 2) * 0.08f * grainSeconds;
    // The lean is at most 16% of a slot either way. The first grain of variation 0 has a lean of
    // -2 steps and would start before the buffer, hence the clamp to zero. Envelope times scale
    // with the slot, so the grain keeps its shape if the stroke length changes.
    AddNoise(s, {.startSeconds = std::max(0.0f, i * grainSeconds + lean), .holdSeconds = 0.35f * grainSeconds,
                 .envelope = {0.003f, 0.3f * grainSeconds, 0.35f, 0.5f * grainSeconds},
                 .gain = 0.5f - 0.05f * i, .startHz = grit * (1.0f + 0.06f * ((i + variation) % 3)),
                 .endHz = grit * 0.8f, .resonanceQ = 1.6f, .seed = 90u + 10u * variation + i});
  }
  // The rub's hold and release, 0.7 and 0.3 of the stroke, add up to its exact length, so it ends
  // with the stroke.
  AddNoise(s, {.holdSeconds = 0.7f * seconds, .envelope = {0.015f, 0.05f, 0.6f, 0.3f * seconds}, .gain = 0.15f,
               .band = NoiseBand::Low, .startHz = 700.0f + 150.0f * variation, .seed = 99u + variation});
  // The variation also picks the clip's name and is not range-checked, so it must be a valid index
  // into DRAW_CLIPS; the loop in AddWorldEffects guarantees that.
  return FinishEffect(std::string(ClipLibrary::DRAW_CLIPS[static_cast<size_t>(variation)]), std::move(s), 0.5f);
}

ClipPtr Ghost() {
  const float seconds = 1.5f;
  // The extra 0.3 s gives the echo room to ring on after the voice. The loop below fills only the
  // first 1.5 s, which is why it can index the buffer without a bounds check.
  auto s = Silence(seconds + 0.3f);
  const size_t length = static_cast<size_t>(seconds * SAMPLE_RATE);
  Oscillator voice(Wave::Sine);
  Oscillator overtone(Wave::Sine);
  Oscillator vibrato(Wave::Sine);
  Noise breath(81);
  StateVariableFilter breathFilter(900.0f, 3.0f);
  for (size_t n = 0; n < length; ++n) {
    const float t = static_cast<float>(n) / SAMPLE_RATE;
    // Semitones above the base: a rise of a fifth, then a long sigh down below where it began.
    const float rise = std::min(t / 0.5f, 1.0f);
    const float fall = std::clamp((t - 0.5f) / 1.0f, 0.0f, 1.0f);
    // Both terms are eased by a cosine. At 0.5 s the offset is +7 semitones, about 644 Hz; at the
    // end it is 7 - 9 = -2, about 383 Hz, under the 430 Hz base.
    const float semitones = 7.0f * (0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * rise)) -
                            9.0f * (0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * fall));
    const float hz = 430.0f * std::exp2(semitones / 12.0f) * (1.0f + 0.012f * vibrato.Next(5.5f));
    // The breath band follows the voice an octave up. Retuning on every 16th sample, beginning
    // with the first, is enough for so slow a glide.
    if (n % 16 == 0) breathFilter.Set(hz * 2.0f, 3.0f);
    breathFilter.Process(breath.Next());
    const float value = voice.Next(hz) + 0.25f * overtone.Next(hz * 2.0f) + 0.35f * breathFilter.BandPass();
    s[n] += value * Swell(t / seconds, 0.3f);
  }
  // The echo is applied once the loop has finished, since it works on the complete voice.
  ApplyEcho(s, 0.18f, 0.35f, 0.35f);
  return FinishEffect("ghost", std::move(s), 0.7f);
}

ClipPtr GhostPassBy() {
  const float seconds = 1.2f;
  auto s = Silence(seconds);
  const size_t length = s.size();
  Noise air(91);
  StateVariableFilter filter(400.0f, 1.0f);
  Oscillator moan(Wave::Sine);
  Oscillator vibrato(Wave::Sine);
  for (size_t n = 0; n < length; ++n) {
    const float x = static_cast<float>(n) / static_cast<float>(length);
    const float near = Swell(x, 0.45f);
    // The same swell drives brightness and loudness: the filter opens from 400 Hz to 2500 Hz at
    // the closest point, x = 0.45, and closes again as the sound recedes.
    if (n % 16 == 0) filter.Set(400.0f + 2100.0f * near, 1.0f);
    filter.Process(air.Next());
    // The moan drops in pitch as it passes, as a passing source does.
    const float hz = (x < 0.45f ? 700.0f : 700.0f - 220.0f * (x - 0.45f) / 0.55f) * (1.0f + 0.01f * vibrato.Next(6.0f));
    // The moan holds 700 Hz up to x = 0.45 and then slides towards 480 Hz, passing 590 Hz at x =
    // 0.725, with a 1% vibrato on top.
    s[n] += (filter.BandPass() * 0.8f + 0.18f * moan.Next(hz)) * near;
  }
  return FinishEffect("ghostPassBy", std::move(s), 0.7f);
}

ClipPtr SpinTick() {
  auto s = Silence(0.05f);
  AddNoise(s, {.holdSeconds = 0.003f, .envelope = {0.0005f, 0.008f, 0.0f, 0.005f}, .gain = 0.7f,
               .band = NoiseBand::High, .startHz = 4000.0f, .seed = 101});
  // Two short tones at unrelated pitches give the click a body under the noise; the lower one
  // rings slightly longer.
  AddTone(s, {.holdSeconds = 0.004f, .startHz = 1800.0f, .envelope = {0.0005f, 0.015f, 0.0f, 0.01f}, .gain = 0.5f});
  AddTone(s, {.holdSeconds = 0.004f, .startHz = 700.0f, .envelope = {0.0005f, 0.02f, 0.0f, 0.015f}, .gain = 0.3f});
  return FinishEffect("spin", std::move(s), 0.6f);
}

ClipPtr SpinActive() {
  auto s = Silence(0.5f);
  AddTone(s, {.holdSeconds = 0.3f, .startHz = 250.0f, .endHz = 1000.0f, .wave = Wave::Square,
              .envelope = {0.01f, 0.1f, 0.7f, 0.12f}, .gain = 0.22f, .lowPassHz = 1800.0f});
  // A ratchet that speeds up as the wheel is wound.
  float t = 0.0f;
  // The gaps shrink from 0.05 s by 0.004 s each time, so the ninth click falls at 0.288 s, just
  // before the tone's 0.3 s hold ends. Beyond 13 clicks the step would turn negative and t would
  // run backwards.
  for (int i = 0; i < 9; ++i) {
    AddNoise(s, {.startSeconds = t, .holdSeconds = 0.003f, .envelope = {0.0005f, 0.008f, 0.0f, 0.006f}, .gain = 0.5f,
                 .band = NoiseBand::High, .startHz = 3500.0f, .seed = 110u + i});
    t += 0.05f - 0.004f * i;
  }
  return FinishEffect("spinactive", std::move(s), 0.65f);
}

}  // namespace

void AddWorldEffects(std::vector<ClipPtr>& clips) {
  clips.push_back(Slice());
  clips.push_back(StarPickup());
  clips.push_back(Pop());
  clips.push_back(Blink());
  clips.push_back(Spring());
  clips.push_back(Dust());
  clips.push_back(DoorOpen());
  clips.push_back(DoorClose());
  clips.push_back(Explode());
  clips.push_back(Destroy());
  clips.push_back(Ghost());
  clips.push_back(GhostPassBy());
  clips.push_back(SpinTick());
  clips.push_back(SpinActive());
  // The number of scratches comes from DRAW_CLIPS, so each name in it gets a clip. Every clip in
  // this function is synthesized on the spot and appended after those already in the list.
  for (int variation = 0; variation < static_cast<int>(ClipLibrary::DRAW_CLIPS.size()); ++variation) {
    clips.push_back(PencilScratch(variation));
  }
}

}  // namespace inkleap
