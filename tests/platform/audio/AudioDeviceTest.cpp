/*
 * Checks the mixer behind three kinds of output: a silent headless one, an SDL device on the dummy
 * driver, and the silent fallback when no driver opens. An audible device pulls samples from the
 * mixer, so the effect count and the music position show whether anything is pulling.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/core/Log.h"

namespace inkleap {
namespace {

TEST(AudioDevice, HeadlessRunsSilentWhileTheMixerKeepsItsState) {
  AudioMixer mixer;
  const auto device = OpenAudioOutput(mixer, true);
  EXPECT_FALSE(device->IsAudible());
  const ClipPtr music = MakeClip("music", std::vector<float>(1000, 0.1f), true);
  mixer.PlayMusic(music);
  mixer.PlayEffect(MakeClip("fx", std::vector<float>(100, 0.1f)));
  mixer.PauseMusic();
  EXPECT_FALSE(mixer.IsMusicPlaying());
  mixer.ResumeMusic();
  EXPECT_TRUE(mixer.IsMusicPlaying());
  EXPECT_EQ(mixer.MusicClip(), music);
  EXPECT_EQ(mixer.ActiveEffectCount(), 1) << "nothing pulls samples, so the effect is still pending";
}

// SDL's "dummy" driver pulls samples in real time without any sound hardware.
TEST(AudioDevice, TheSdlDevicePullsFromTheMixer) {
  AudioMixer mixer;
  auto opened = SdlAudioDevice::Open(mixer, {.driver = "dummy"});
  ASSERT_TRUE(opened.Ok()) << opened.ErrorMessage();
  const auto& device = opened.Value();
  EXPECT_TRUE(device->IsAudible());
  EXPECT_GE(device->Channels(), 1);
  // One second of looping music against a 1/20 s effect, so only the effect can come to an end.
  mixer.PlayMusic(MakeClip("music", std::vector<float>(SAMPLE_RATE, 0.1f), true));
  mixer.PlayEffect(MakeClip("fx", std::vector<float>(SAMPLE_RATE / 20, 0.1f)));
  // Bounds a failing run only; the loop stops as soon as the effect is used up.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (mixer.ActiveEffectCount() > 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(mixer.ActiveEffectCount(), 0) << "the callback played the effect to its end";
  EXPECT_GT(mixer.MusicPositionFrames(), 0u);
}

TEST(AudioDevice, WithoutAnOutputTheGamePlaysSilentAfterOneLogLine) {
  std::vector<std::string> lines;
  // Installed before the open so that its log line is caught, and put back before the checks
  // because the sink refers to a local vector.
  const LogSink previous = SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
  // An unknown driver name makes the open fail whatever sound hardware the machine has.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  AudioMixer mixer;
  const auto device = OpenAudioOutput(mixer, false);
  unsetenv("SDL_AUDIODRIVER");
  SetLogSink(previous);
  EXPECT_FALSE(device->IsAudible());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("silent"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace inkleap
