/*
 * Checks the mixer's sums, voice reuse, music position and volume changes by calling MixInto
 * directly, with no audio device. The clips are ramps or constants, so an output value tells which
 * clip is heard and at which frame. Each MixInto call moves playback on by the frames it asks for,
 * so tests use the length of a mix as their clock. The last test mixes on a second thread while
 * the first keeps changing the mixer.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/audio/AudioMixer.h"

namespace inkleap {
namespace {

// A clip whose every sample tells where it is: start + step * i.
ClipPtr RampClip(size_t frames, float start, float step, bool loops = false) {
  // With start 0 and step 0.001, sample 120 is 0.12 before it is rounded to 16 bits.
  std::vector<float> samples(frames);
  for (size_t i = 0; i < frames; ++i) samples[i] = start + step * static_cast<float>(i);
  return MakeClip("ramp", std::move(samples), loops);
}

ClipPtr ConstantClip(size_t frames, float value) { return MakeClip("constant", std::vector<float>(frames, value)); }

// A value as a clip keeps it: to the nearest 16-bit step.
float Stored(float value) { return ConstantClip(1, value)->SampleAt(0); }

// The buffer starts at 123, far outside the sample range, so frames that MixInto leaves unwritten
// fail the checks, including those for silence.
std::vector<float> Mix(AudioMixer& mixer, int frames, int channels = 1) {
  std::vector<float> out(static_cast<size_t>(frames) * channels, 123.0f);
  mixer.MixInto(out.data(), frames, channels);
  return out;
}

// Past its end a clip counts as silence, as an ended voice should.
float SampleOr0(const ClipPtr& clip, size_t i) { return i < clip->Samples().size() ? clip->SampleAt(i) : 0.0f; }

TEST(AudioMixer, OverlappingEffectsMixAsTheirSumInEveryChannel) {
  AudioMixer mixer;
  const ClipPtr a = RampClip(500, 0.1f, 0.001f);
  const ClipPtr b = RampClip(300, -0.2f, 0.0005f);
  mixer.PlayEffect(a, 0.5f);
  mixer.PlayEffect(b, 0.25f);
  EXPECT_EQ(mixer.ActiveEffectCount(), 2);
  // Longer than both clips, so both end inside one call. At frame 100 the sum is 0.5 * 0.2 + 0.25
  // * -0.15 = 0.0625; at frame 400 only a is left, giving 0.5 * 0.5 = 0.25.
  const auto out = Mix(mixer, 600, 2);
  for (size_t i = 0; i < 600; ++i) {
    const float expected = 0.5f * SampleOr0(a, i) + 0.25f * SampleOr0(b, i);
    ASSERT_NEAR(out[2 * i], expected, 1e-6f) << "frame " << i;
    ASSERT_EQ(out[2 * i + 1], out[2 * i]) << "frame " << i;
  }
  EXPECT_EQ(mixer.ActiveEffectCount(), 0) << "both ended";
}

TEST(AudioMixer, AFullPoolReplacesTheOldestEffectAndEndedVoicesAreReused) {
  AudioMixer mixer;
  // Voice k plays the constant (k + 1) / 1000, so the sum shows exactly which voices sound.
  auto playAll = [&] {
    for (int k = 0; k < AudioMixer::VOICE_COUNT; ++k) mixer.PlayEffect(ConstantClip(1000, (k + 1) / 1000.0f));
  };
  playAll();
  float all = 0.0f;
  // Adds up the rounded values, since the rounding of every voice would otherwise build up in the
  // sum.
  for (int k = 0; k < AudioMixer::VOICE_COUNT; ++k) all += Stored((k + 1) / 1000.0f);
  EXPECT_NEAR(Mix(mixer, 10)[9], all, 1e-5f);
  mixer.PlayEffect(ConstantClip(1000, 0.5f));
  // Voice 0 played 0.001, so replacing it takes that out and puts 0.5 in. Cutting another voice
  // would give a different sum.
  const float withoutFirst = all - Stored(0.001f) + Stored(0.5f);
  EXPECT_NEAR(Mix(mixer, 1)[0], withoutFirst, 1e-5f) << "the first started, and only it, was replaced";
  EXPECT_EQ(mixer.ActiveEffectCount(), AudioMixer::VOICE_COUNT);

  mixer.StopEffects();
  EXPECT_EQ(mixer.ActiveEffectCount(), 0);
  EXPECT_EQ(Mix(mixer, 1)[0], 0.0f);

  // When one voice has ended, a new effect takes its slot and nothing else is cut.
  for (int k = 0; k < AudioMixer::VOICE_COUNT - 1; ++k) mixer.PlayEffect(ConstantClip(1000, 0.01f));
  // This clip is the newest but lasts only 5 frames, so the 10 frames mixed next end it. The
  // following effect must take its slot and not that of the oldest, which still sounds.
  mixer.PlayEffect(ConstantClip(5, 0.3f));
  Mix(mixer, 10);
  mixer.PlayEffect(ConstantClip(1000, 0.2f));
  EXPECT_NEAR(Mix(mixer, 1)[0], (AudioMixer::VOICE_COUNT - 1) * Stored(0.01f) + Stored(0.2f), 1e-5f);
}

TEST(AudioMixer, PauseAndResumeKeepTheMusicPosition) {
  AudioMixer mixer;
  const ClipPtr music = RampClip(1000, 0.0f, 0.0005f);
  mixer.PlayMusic(music);
  EXPECT_TRUE(mixer.IsMusicPlaying());
  auto out = Mix(mixer, 100);
  // Exact equality holds because music at the starting volumes passes through unscaled.
  for (size_t i = 0; i < 100; ++i) ASSERT_EQ(out[i], music->SampleAt(i));

  mixer.PauseMusic();
  EXPECT_FALSE(mixer.IsMusicPlaying());
  for (float v : Mix(mixer, 50)) ASSERT_EQ(v, 0.0f) << "paused music is silent";
  // The 50 silent frames did not move the position on from 100.
  EXPECT_EQ(mixer.MusicPositionFrames(), 100u);

  mixer.ResumeMusic();
  out = Mix(mixer, 10);
  for (size_t i = 0; i < 10; ++i) ASSERT_EQ(out[i], music->SampleAt(100 + i)) << "resumed where it paused";
}

// Unlike a pause, a stop goes back to frame 0, yet the clip stays set so that ResumeMusic can play
// it again.
TEST(AudioMixer, StopRewindsButKeepsTheClip) {
  AudioMixer mixer;
  const ClipPtr music = RampClip(1000, 0.1f, 0.0005f);
  mixer.PlayMusic(music);
  Mix(mixer, 300);
  mixer.StopMusic();
  EXPECT_FALSE(mixer.IsMusicPlaying());
  EXPECT_EQ(mixer.MusicPositionFrames(), 0u);
  EXPECT_EQ(mixer.MusicClip(), music);
  EXPECT_EQ(Mix(mixer, 10)[5], 0.0f);
  mixer.ResumeMusic();
  EXPECT_EQ(Mix(mixer, 1)[0], music->SampleAt(0)) << "after a stop it starts over";

  // Setting a clip leaves it stopped at its start; resuming without any clip does nothing.
  const ClipPtr other = RampClip(50, 0.3f, 0.0f);
  mixer.SetMusicClip(other);
  EXPECT_FALSE(mixer.IsMusicPlaying());
  EXPECT_EQ(mixer.MusicClip(), other);
  mixer.ResumeMusic();
  EXPECT_EQ(Mix(mixer, 1)[0], Stored(0.3f));
  // Playing null drops the current clip, so the resume after it has nothing to start. A null
  // effect takes no voice.
  mixer.PlayMusic(nullptr);
  mixer.ResumeMusic();
  EXPECT_FALSE(mixer.IsMusicPlaying());
  EXPECT_EQ(Mix(mixer, 1)[0], 0.0f);
  mixer.PlayEffect(nullptr);
  EXPECT_EQ(mixer.ActiveEffectCount(), 0);
}

TEST(AudioMixer, LoopingMusicWrapsAndOneShotMusicEnds) {
  AudioMixer mixer;
  const ClipPtr loop = RampClip(300, 0.0f, 0.001f, true);
  mixer.PlayMusic(loop);
  // 700 frames are two full loops and 100 more, so the wrap happens inside one call and the
  // position ends at 100. Frame 650 is sample 50.
  auto out = Mix(mixer, 700);
  for (size_t i = 0; i < 700; ++i) ASSERT_EQ(out[i], loop->SampleAt(i % 300)) << "frame " << i;
  EXPECT_TRUE(mixer.IsMusicPlaying());
  EXPECT_EQ(mixer.MusicPositionFrames(), 100u);

  const ClipPtr once = RampClip(300, 0.1f, 0.001f, false);
  mixer.PlayMusic(once);
  // The clip ends at frame 299 and the rest of the buffer must be silence. Ending by itself also
  // rewinds the position to 0.
  out = Mix(mixer, 400);
  EXPECT_EQ(out[299], once->SampleAt(299));
  for (size_t i = 300; i < 400; ++i) ASSERT_EQ(out[i], 0.0f) << "frame " << i;
  EXPECT_FALSE(mixer.IsMusicPlaying());
  EXPECT_EQ(mixer.MusicPositionFrames(), 0u);
}

TEST(AudioMixer, VolumesScaleAndChangesGlideWithoutAJump) {
  AudioMixer mixer;
  mixer.SetMasterVolume(0.5f);
  mixer.SetMusicVolume(0.4f);
  EXPECT_EQ(mixer.MusicVolume(), 0.4f);
  EXPECT_EQ(mixer.MasterVolume(), 0.5f);
  const ClipPtr music = ConstantClip(SAMPLE_RATE, 0.5f);
  const ClipPtr effect = ConstantClip(SAMPLE_RATE, 0.25f);
  mixer.PlayMusic(music);
  mixer.PlayEffect(effect, 0.8f);
  // Nothing was playing when the volumes were set, so the first frame is already at full gain: 0.5
  // * (0.8 * 0.25 + 0.4 * 0.5) = 0.2.
  EXPECT_NEAR(Mix(mixer, 1)[0], 0.5f * (0.8f * Stored(0.25f) + 0.4f * Stored(0.5f)), 1e-6f)
      << "a fresh start takes the set volumes";
  // Lets a glide still under way finish, so the next one starts from a settled level.
  Mix(mixer, AudioMixer::GAIN_RAMP_FRAMES);

  mixer.SetMusicVolume(1.0f);
  const auto glide = Mix(mixer, AudioMixer::GAIN_RAMP_FRAMES);
  const float before = 0.5f * (0.8f * Stored(0.25f) + 0.4f * Stored(0.5f));
  const float after = 0.5f * (0.8f * Stored(0.25f) + Stored(0.5f));
  // The level goes from about 0.2 to 0.35, so no frame may rise by 0.003 or more, and none may
  // fall. The last frame of the ramp must already reach the new level.
  for (size_t i = 1; i < glide.size(); ++i) {
    ASSERT_GE(glide[i], glide[i - 1]);
    ASSERT_LT(glide[i] - glide[i - 1], (after - before) / 50.0f) << "no step at frame " << i;
  }
  EXPECT_GT(glide.front(), before);
  EXPECT_NEAR(glide.back(), after, 1e-6f);
  EXPECT_NEAR(Mix(mixer, 10)[9], after, 1e-6f);

  mixer.SetMasterVolume(1.0f);
  mixer.SetMusicVolume(1.0f);
  mixer.PlayEffect(ConstantClip(SAMPLE_RATE, 0.9f), 1.0f);
  // Long enough for both volume changes to settle. The parts then add up to 0.2 + 0.5 + 0.9 = 1.6,
  // well above the clamp at 1.
  Mix(mixer, 2 * AudioMixer::GAIN_RAMP_FRAMES);
  EXPECT_EQ(Mix(mixer, 1)[0], 1.0f) << "the sum is clamped to full scale";
  mixer.SetMusicVolume(2.0f);
  EXPECT_EQ(mixer.MusicVolume(), 1.0f) << "volumes stay in [0, 1]";
}

// The game thread makes no check of exact output, as the interleaving is not fixed. What must hold
// is that samples stay in range and the voice count within its limit.
TEST(AudioMixer, TheGameThreadAndTheAudioThreadCanWorkAtOnce) {
  AudioMixer mixer;
  const ClipPtr music = RampClip(4096, -0.2f, 0.0001f, true);
  std::atomic<bool> done = false;
  std::thread audio([&] {
    std::vector<float> out(512 * 2);
    while (!done) {
      mixer.MixInto(out.data(), 512, 2);
      for (float v : out) ASSERT_TRUE(v >= -1.0f && v <= 1.0f);
    }
  });
  for (int i = 0; i < 3000; ++i) {
    // Clips of 64 to 263 frames end within one 512-frame mix, so voices are freed and reused all
    // the time. The test keeps no reference to them after the call.
    mixer.PlayEffect(RampClip(64 + i % 200, 0.01f, 0.0001f), 0.5f);
    // The divisors share no factor, so the music and stop calls fall together in changing
    // combinations; all four meet only at i = 0.
    if (i % 7 == 0) mixer.PlayMusic(music);
    if (i % 11 == 0) mixer.PauseMusic();
    if (i % 13 == 0) mixer.ResumeMusic();
    if (i % 17 == 0) mixer.StopEffects();
    mixer.SetMusicVolume((i % 10) / 10.0f);
  }
  // Must come before the join, because the audio loop ends only when it sees this flag.
  done = true;
  audio.join();
  EXPECT_LE(mixer.ActiveEffectCount(), AudioMixer::VOICE_COUNT);
}

}  // namespace
}  // namespace inkleap
