#pragma once
// Building blocks the effect recipes and the music share: render a tone, a noise burst or a bell into a
// buffer, add echo or room, and finish a buffer into a clean clip (no DC, soft edges, a set peak).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Synth.h"

namespace inkleap {

// `seconds` of silence to render into.
std::vector<float> Silence(float seconds);

// A pitched note: an oscillator with an optional glide, vibrato, phase modulation and low pass.
struct ToneDesc {
  float startSeconds = 0.0f;
  float holdSeconds = 0.1f;    // note-on until release
  float startHz = 440.0f;
  float endHz = 0.0f;          // glide target; 0 keeps the pitch
  float glideSeconds = 0.0f;   // glide time; 0 glides over the whole hold
  Wave wave = Wave::Sine;
  Adsr envelope{};
  float gain = 0.5f;
  float vibratoHz = 0.0f;
  float vibratoDepth = 0.0f;   // fraction of the frequency
  float fmRatio = 0.0f;        // modulator frequency / carrier frequency; 0 = no modulation
  float fmIndex = 0.0f;        // modulation depth (FM index, radians) at note-on
  float fmDecaySeconds = 0.3f; // the depth falls by e over this time, so the attack is bright
  float lowPassHz = 0.0f;      // 0 = open
};
void AddTone(std::vector<float>& out, const ToneDesc& tone);

// Which part of the spectrum a noise burst keeps.
enum class NoiseBand { Low, Band, High };

// Filtered white noise under an envelope; the filter can sweep (whooshes, puffs, hiss).
struct NoiseDesc {
  float startSeconds = 0.0f;
  float holdSeconds = 0.1f;
  Adsr envelope{};
  float gain = 0.3f;
  NoiseBand band = NoiseBand::Band;
  float startHz = 2000.0f;
  float endHz = 0.0f;          // sweep target over the hold and release; 0 keeps the frequency
  float resonanceQ = 0.8f;
  uint32_t seed = 1;
};
void AddNoise(std::vector<float>& out, const NoiseDesc& noise);

// A struck bell or chime: phase-modulated sine with an inharmonic partial and an exponential decay.
struct BellDesc {
  float startSeconds = 0.0f;
  float hz = 880.0f;
  float decaySeconds = 0.6f;   // to about -60 dB
  float gain = 0.4f;
  float ratio = 3.5f;          // modulator / carrier; non-integer ratios ring like metal
  float index = 1.5f;          // FM index in radians: brighter and more metallic when higher
};
void AddBell(std::vector<float>& out, const BellDesc& bell);

// Mixes feedback echoes into the buffer (the tail must fit inside it).
void ApplyEcho(std::vector<float>& samples, float delaySeconds, float feedback, float wetMix);
// Mixes a soft room into the buffer.
void ApplyReverb(std::vector<float>& samples, float decay, float wetMix);

// Removes DC, trims a silent tail, fades both edges and scales the peak to `peak` (at most 0.9).
ClipPtr FinishEffect(std::string name, std::vector<float> samples, float peak);

// Scales so the largest magnitude is `peak`; silence stays silence.
void NormalizePeak(std::vector<float>& samples, float peak);

}  // namespace inkleap
