/*
 * Turns an instrument, a note number and a hold time into a buffer of samples. RenderNote hands
 * drums to Drum before any pitch is worked out; plucked voices run through the string loop in
 * Pluck, and the others size a silent buffer and let AddTone or AddBell write into it. Nothing is
 * kept between calls, and the noise seeds come from the arguments, so equal arguments start from
 * equal seeds. IsStruck and IsDrum describe these same branches to callers and must change along
 * with them.
 */
#include "platform/audio/Instruments_internal.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Filters.h"
#include "platform/audio/SoundDesign_internal.h"

namespace inkleap {

namespace {

// A plucked string (Karplus-Strong): a burst of noise circulating in a delay line one period long,
// averaged a little on every pass so the high partials fade first.
std::vector<float> Pluck(float hz, float holdSeconds, float brightness, float ringSeconds, uint32_t seed) {
  // The extra 0.12 s is room for the release fade; a hold longer than the ring adds no length,
  // since the string has died away by then.
  auto out = Silence(std::min(holdSeconds, ringSeconds) + 0.12f);
  // One trip round the line is one cycle of the note: at 44.1 kHz, 440 Hz gives 100.2 + 0.5, cut
  // to 100 samples. The floor of 2 keeps a very high pitch from leaving an empty line; `hz` must
  // be above zero.
  const size_t period = std::max<size_t>(2, static_cast<size_t>(SAMPLE_RATE / hz + 0.5f));
  std::vector<float> line(period);
  Noise noise(seed);
  OnePoleLowPass tone(brightness);
  for (float& sample : line) sample = tone.Process(noise.Next());
  // The burst's average would circulate as a slowly dying offset (a thump); take it out.
  float average = 0.0f;
  for (float sample : line) average += sample;
  average /= static_cast<float>(period);
  for (float& sample : line) sample -= average;
  // Loop gain per pass so the string falls by 60 dB over `ringSeconds`.
  const float loss = std::pow(0.001f, static_cast<float>(period) / (ringSeconds * SAMPLE_RATE));
  const size_t held = static_cast<size_t>(holdSeconds * SAMPLE_RATE);
  // Length of the fade in samples. Holding 0.5 s with a 1.2 s ring makes a 0.62 s buffer and a
  // fade over its last 0.12 s; a hold that outlasts the buffer gives 0, and the fade never starts.
  const size_t damp = out.size() - std::min(out.size(), held);
  size_t position = 0;
  float previous = 0.0f;
  for (size_t i = 0; i < out.size(); ++i) {
    const float current = line[position];
    // The sample is read before it is overwritten, and `previous` carries over the wrap, so the
    // averaging treats the line as one unbroken loop.
    line[position] = 0.5f * (current + previous) * loss;
    previous = current;
    position = position + 1 == period ? 0 : position + 1;
    // After release the string is damped smoothly to silence.
    const float release = i < held ? 1.0f : 1.0f - static_cast<float>(i - held) / static_cast<float>(std::max<size_t>(1, damp));
    // Squaring bends the straight ramp: halfway through the fade the gain is 0.25, not 0.5.
    out[i] = current * release * release;
  }
  // A soft start: the burst's first samples would otherwise click.
  for (size_t i = 0; i < std::min<size_t>(out.size(), 44); ++i) out[i] *= static_cast<float>(i) / 44.0f;
  return out;
}

// `variant` reaches only the noise seed (variant 2 gives 534), so the tonal parts of Kick and
// Snare are the same in every variation.
std::vector<float> Drum(Instrument instrument, int variant) {
  const uint32_t seed = 500u + static_cast<uint32_t>(variant) * 17u;
  std::vector<float> out;
  switch (instrument) {
    case Instrument::Kick:
      out = Silence(0.3f);
      AddTone(out, {.holdSeconds = 0.01f, .startHz = 150.0f, .endHz = 48.0f, .glideSeconds = 0.06f,
                    .envelope = {0.001f, 0.25f, 0.0f, 0.15f}, .gain = 1.0f});
      AddNoise(out, {.holdSeconds = 0.002f, .envelope = {0.0005f, 0.004f, 0.0f, 0.003f}, .gain = 0.15f,
                     .startHz = 1200.0f, .seed = seed});
      break;
    case Instrument::Snare:
      out = Silence(0.2f);
      AddNoise(out, {.holdSeconds = 0.01f, .envelope = {0.002f, 0.12f, 0.0f, 0.08f}, .gain = 0.8f, .startHz = 2000.0f,
                     .resonanceQ = 0.7f, .seed = seed});
      AddTone(out, {.holdSeconds = 0.01f, .startHz = 200.0f, .endHz = 170.0f, .envelope = {0.001f, 0.05f, 0.0f, 0.04f},
                    .gain = 0.3f});
      break;
    case Instrument::Hat:
      out = Silence(0.06f);
      AddNoise(out, {.holdSeconds = 0.005f, .envelope = {0.001f, 0.03f, 0.0f, 0.02f}, .gain = 0.6f,
                     .band = NoiseBand::High, .startHz = 7000.0f, .seed = seed});
      break;
    default:  // Shaker
      out = Silence(0.1f);
      AddNoise(out, {.holdSeconds = 0.02f, .envelope = {0.012f, 0.04f, 0.0f, 0.03f}, .gain = 0.5f,
                     .band = NoiseBand::High, .startHz = 5000.0f, .resonanceQ = 0.8f, .seed = seed});
      break;
  }
  return out;
}

}  // namespace

// MusicBox belongs here because RenderNote gives it a fixed 1.3 s and ignores the hold; giving it
// a held envelope would make this answer false.
bool IsStruck(Instrument instrument) {
  return instrument == Instrument::MusicBox || IsDrum(instrument);
}

// A new drum needs an entry here as well as a case in Drum; otherwise RenderNote treats it as
// pitched and its default renders a Bass note.
bool IsDrum(Instrument instrument) {
  return instrument == Instrument::Kick || instrument == Instrument::Snare || instrument == Instrument::Hat ||
         instrument == Instrument::Shaker;
}

std::vector<float> RenderNote(Instrument instrument, int midi, float holdSeconds) {
  // This comes first because a drum's `midi` is a variation number, not a pitch.
  if (IsDrum(instrument)) return Drum(instrument, midi);
  const float hz = MidiToHz(static_cast<float>(midi));
  std::vector<float> out;
  switch (instrument) {
    case Instrument::Keys: {
      const Adsr envelope{0.004f, 0.6f, 0.35f, 0.3f};
      out = Silence(envelope.TotalSeconds(holdSeconds));
      AddTone(out, {.holdSeconds = holdSeconds, .startHz = hz, .envelope = envelope, .gain = 0.5f,
                    .fmRatio = 1.0f, .fmIndex = 1.8f, .fmDecaySeconds = 0.4f});
      break;
    }
    case Instrument::Pad: {
      // A modulator a hair off the carrier's frequency makes the timbre breathe slowly, like a detuned pair.
      const Adsr envelope{0.12f, 0.4f, 0.8f, 0.5f};
      out = Silence(envelope.TotalSeconds(holdSeconds));
      // At 220 Hz the modulator runs at 220.66 Hz and slips one full cycle against the note about
      // every 1.5 s. The 60 s decay keeps the modulation practically steady for the length of a
      // note.
      AddTone(out, {.holdSeconds = holdSeconds, .startHz = hz, .envelope = envelope, .gain = 0.45f,
                    .fmRatio = 1.003f, .fmIndex = 0.75f, .fmDecaySeconds = 60.0f});
      break;
    }
    case Instrument::Pluck:
      // Deriving the seed from the note gives each pitch its own burst: note 60 yields 1867 here
      // and 2223 for PluckBass.
      out = Pluck(hz, holdSeconds, 3500.0f, 1.2f, static_cast<uint32_t>(midi) * 31u + 7u);
      break;
    case Instrument::PluckBass:
      out = Pluck(hz, holdSeconds, 900.0f, 0.9f, static_cast<uint32_t>(midi) * 37u + 3u);
      break;
    case Instrument::MusicBox:
      out = Silence(1.3f);
      AddBell(out, {.hz = hz, .decaySeconds = 1.3f, .gain = 0.4f, .ratio = 4.0f, .index = 1.0f});
      break;
    case Instrument::Organ: {
      // Steady phase modulation at the note's own frequency adds the soft upper harmonics of a drawbar organ.
      const Adsr envelope{0.08f, 0.2f, 0.85f, 0.3f};
      out = Silence(envelope.TotalSeconds(holdSeconds));
      AddTone(out, {.holdSeconds = holdSeconds, .startHz = hz, .envelope = envelope, .gain = 0.4f, .vibratoHz = 5.5f,
                    .vibratoDepth = 0.003f, .fmRatio = 1.0f, .fmIndex = 1.1f, .fmDecaySeconds = 60.0f});
      break;
    }
    case Instrument::Lead: {
      const Adsr envelope{0.03f, 0.2f, 0.8f, 0.15f};
      out = Silence(envelope.TotalSeconds(holdSeconds));
      // A modulator at twice the note's frequency adds only odd harmonics, which gives a hollow,
      // pipe-like tone.
      AddTone(out, {.holdSeconds = holdSeconds, .startHz = hz, .envelope = envelope, .gain = 0.45f, .vibratoHz = 5.0f,
                    .vibratoDepth = 0.004f, .fmRatio = 2.0f, .fmIndex = 0.6f, .fmDecaySeconds = 2.0f});
      break;
    }
    default: {  // Bass
      const Adsr envelope{0.005f, 0.3f, 0.6f, 0.08f};
      out = Silence(envelope.TotalSeconds(holdSeconds));
      AddTone(out, {.holdSeconds = holdSeconds, .startHz = hz, .envelope = envelope, .gain = 0.7f, .fmRatio = 1.0f,
                    .fmIndex = 1.2f, .fmDecaySeconds = 0.2f, .lowPassHz = 900.0f});
      break;
    }
  }
  return out;
}

}  // namespace inkleap
