/*
 * Drives the sound manager against the real mixer and preference store of the shared fixture, and
 * reads the outcome from the mixer: active effects, music clip, volume and position. Music changes
 * run as fades over scene frames, so these tests tick the scene and watch isChanging until it
 * clears. The on and off switches are values in the store, which the manager consults when it is
 * asked to play. No device pulls samples, so playback moves on just where a test mixes by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "sound/SoundManager.h"
#include "SoundTestSupport.h"

namespace inkleap {
namespace {

using SoundManagerTest = test::SoundTest;

TEST_F(SoundManagerTest, EffectsFollowTheSoundSwitch) {
  manager_->PlaySFX(SFX::clickSFX);  // nothing stored: on
  EXPECT_EQ(mixer_.ActiveEffectCount(), 1);

  prefs_->SetInt(SoundManager::SOUND_ON_KEY, 0);
  manager_->PlaySFX(SFX::clickSFX);
  manager_->PlaySFX(test::ConstantClip("direct"), 1.0f);
  // Both ways of playing, by name and by clip, are held back; the one counted is still the first
  // effect.
  EXPECT_EQ(mixer_.ActiveEffectCount(), 1);

  prefs_->SetInt(SoundManager::SOUND_ON_KEY, 1);
  manager_->PlaySFX(SFX::soundOn);
  EXPECT_EQ(mixer_.ActiveEffectCount(), 2);  // over the first: effects overlap

  manager_->StopSFX();
  EXPECT_EQ(mixer_.ActiveEffectCount(), 0);
}

TEST_F(SoundManagerTest, EffectPlaysAtItsVolume) {
  // The mixed sample is 0.5 x 0.4 = 0.2, and the rounding step of a 16-bit clip is scaled by the
  // same 0.4.
  manager_->PlaySFX(SFX::clickSFX, 0.4f);  // samples of 0.5
  float sample = 0.0f;
  mixer_.MixInto(&sample, 1);
  EXPECT_NEAR(sample, 0.2f, 0.4f / 32767.0f);  // clips keep 16-bit samples: within a step
}

TEST_F(SoundManagerTest, MusicSwitchOffLoadsPausedAndBlocksChanges) {
  prefs_->SetInt(SoundManager::MUSIC_ON_KEY, 0);
  // With music off the track is still loaded, so that switching on later has something to
  // continue.
  manager_->PlayMusic(SFX::theme);
  EXPECT_EQ(MusicName(), "theme");
  EXPECT_FALSE(manager_->IsMusicPlaying());

  manager_->ChangeMusic(SFX::halloweenTheme, 1.0f);
  for (int i = 0; i < 3; ++i) manager_->RandomThemeInGame();
  // At 1/60 s a frame this is 1.5 s, longer than a full fade out and in, so a fade started by
  // mistake would show.
  Frames(90);
  EXPECT_EQ(MusicName(), "theme");
  EXPECT_FALSE(manager_->isChanging);
  // Calls made while music is off do not advance the rotation either.
  EXPECT_EQ(manager_->count, 0);

  prefs_->SetInt(SoundManager::MUSIC_ON_KEY, 1);
  manager_->ContinueMusic();
  EXPECT_TRUE(manager_->IsMusicPlaying());
  EXPECT_EQ(MusicName(), "theme");
  // The track was held from its first sample, so it starts at the beginning.
  EXPECT_EQ(mixer_.MusicPositionFrames(), 0u);
}

TEST_F(SoundManagerTest, MusicControls) {
  manager_->ContinueMusic();  // no track yet: the menu theme
  EXPECT_EQ(MusicName(), "theme");
  EXPECT_TRUE(manager_->IsMusicPlaying());

  manager_->PlayMusic(SFX::halloweenTheme);  // a track is playing: kept
  manager_->PlayMusic(test::ConstantClip("other", true));
  EXPECT_EQ(MusicName(), "theme");

  // 1000 samples fit well inside the 4410 of a test clip, so the position does not wrap round.
  std::vector<float> buffer(1000);
  mixer_.MixInto(buffer.data(), 1000);
  manager_->PauseMusic();
  EXPECT_FALSE(manager_->IsMusicPlaying());
  // Mixing while paused must not move the position; otherwise it would read 2000 below.
  mixer_.MixInto(buffer.data(), 1000);
  manager_->ContinueMusic();
  EXPECT_TRUE(manager_->IsMusicPlaying());
  EXPECT_EQ(mixer_.MusicPositionFrames(), 1000u);  // resumed, not restarted

  manager_->StopMusic();
  EXPECT_FALSE(manager_->IsMusicPlaying());
  // Stopping rewinds, unlike pausing, yet keeps the clip loaded.
  EXPECT_EQ(mixer_.MusicPositionFrames(), 0u);
  EXPECT_EQ(MusicName(), "theme");
  manager_->PlayMusic(SFX::halloweenTheme);  // stopped: a new track starts
  EXPECT_EQ(MusicName(), "halloweenTheme");
  EXPECT_TRUE(manager_->IsMusicPlaying());
}

TEST_F(SoundManagerTest, ChangeMusicToThePlayingClipDoesNothing) {
  manager_->PlayMusic(SFX::theme);
  manager_->ChangeMusic(SFX::theme, 0.3f);
  EXPECT_FALSE(manager_->isChanging);
  Frames(60);
  // No fade began, so the requested 0.3 is not applied and no routine is left in the scene.
  EXPECT_EQ(mixer_.MusicVolume(), 1.0f);
  EXPECT_EQ(scene_->Routines().Count(), 0u);
}

// Per frame, after the frame: the music's name and volume, and whether a fade runs.
struct Sample {
  std::string name;
  float volume;
  bool changing;
};

TEST_F(SoundManagerTest, CrossFadeTakesHalfASecondEachWay) {
  // Two frame rates show that the fade is measured in seconds and not in frames.
  for (double frame : {1.0 / 60.0, 1.0 / 30.0}) {
    SCOPED_TRACE(frame);
    // PlayMusic keeps a track that is playing, so the second round has to stop the first round's
    // music.
    manager_->StopMusic();
    manager_->PlayMusic(SFX::theme);
    // The first round ends at 0.8; both rounds must fade from the same volume.
    mixer_.SetMusicVolume(1.0f);
    // A frame of the new length first, so the fade's first step does not use the previous frame
    // time.
    Frames(1, frame);

    manager_->ChangeMusic(SFX::halloweenTheme, 0.8f);
    std::vector<Sample> samples;
    // The cap ends the loop if a fade never finishes; 120 frames are 2 s or 4 s for a fade of
    // about 1 s.
    for (int i = 0; i < 120 && manager_->isChanging; ++i) {
      Frames(1, frame);
      samples.push_back({MusicName(), mixer_.MusicVolume(), manager_->isChanging});
    }
    ASSERT_FALSE(manager_->isChanging);
    // The clip changes between the two halves, so the first sample with the new name divides
    // fade-out from fade-in.
    const auto switched = std::find_if(samples.begin(), samples.end(), [](const Sample& s) {
      return s.name == "halloweenTheme";
    });
    ASSERT_NE(switched, samples.end());
    // Thirty samples at 1/60 s make 0.5 s; two frames of slack cover the steps at either end.
    const double outSeconds = (switched - samples.begin()) * frame;
    const double inSeconds = (samples.end() - switched) * frame;
    EXPECT_NEAR(outSeconds, 0.5, 2 * frame);
    EXPECT_NEAR(inSeconds, 0.5, 2 * frame);
    // With this comparison a sample fails when it is louder than the one before it; equal
    // neighbours pass.
    EXPECT_TRUE(std::is_sorted(samples.begin(), switched,
                               [](const Sample& a, const Sample& b) { return a.volume > b.volume; }));
    EXPECT_TRUE(std::is_sorted(switched, samples.end(),
                               [](const Sample& a, const Sample& b) { return a.volume < b.volume; }));
    // Exact on purpose: the fade must land on its target, not a step beside it.
    EXPECT_EQ(samples.back().volume, 0.8f);
    EXPECT_EQ(MusicName(), "halloweenTheme");
    EXPECT_TRUE(manager_->IsMusicPlaying());
  }
}

TEST_F(SoundManagerTest, QueuedChangesFadeOneAfterTheOther) {
  manager_->PlayMusic(SFX::theme);
  manager_->ChangeMusic(SFX::halloweenTheme, 0.8f);
  manager_->ChangeMusic(SFX::spinmusic, 0.4f);  // current clip is still "theme": queued
  std::vector<Sample> samples;
  // Two fades take about 2 s; 300 frames allow 5 s before the loop gives up.
  for (int i = 0; i < 300 && manager_->isChanging; ++i) {
    Frames(1);
    samples.push_back({MusicName(), mixer_.MusicVolume(), manager_->isChanging});
  }
  ASSERT_FALSE(manager_->isChanging);
  EXPECT_EQ(MusicName(), "spinmusic");
  EXPECT_EQ(mixer_.MusicVolume(), 0.4f);

  // The names run theme, halloweenTheme, spinmusic, each once.
  std::vector<std::string> order;
  // Runs of one name shrink to a single entry, so a clip coming back later would show as an extra
  // one.
  for (const Sample& s : samples) {
    if (order.empty() || order.back() != s.name) order.push_back(s.name);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"theme", "halloweenTheme", "spinmusic"}));

  // The first fade reaches its target, then the second fades out from it at 0.8 x 2 per second.
  std::vector<float> middle;
  for (const Sample& s : samples) {
    if (s.name == "halloweenTheme") middle.push_back(s.volume);
  }
  const float step = 0.8f * 2.0f / 60.0f;
  // The first sample at the highest volume marks the end of the fade-in; what follows is the
  // second fade's way out.
  const auto peak = std::max_element(middle.begin(), middle.end());
  EXPECT_EQ(*peak, 0.8f);
  ASSERT_GT(middle.end() - peak, 10);
  float expected = 0.8f - step;
  // From 0.8 down by about 0.0267 a frame the volume is used up in 30 steps, where the comparison
  // ends.
  for (auto it = peak + 1; it != middle.end() && expected > 0.0f; ++it, expected -= step) {
    EXPECT_NEAR(*it, expected, 1e-4f);
  }
}

TEST_F(SoundManagerTest, ThemeRotationPicksOnThe1st7th13thCall) {
  // Same seed as the scene's source, so it gives the same numbers as long as both are drawn from
  // equally often.
  Random reference(SEED);
  const ClipPtr sentinel = test::ConstantClip("sentinel", true);
  for (int call = 1; call <= 13; ++call) {
    // Put back before every call, so an unchanged clip means the call picked nothing.
    mixer_.SetMusicClip(sentinel);
    manager_->RandomThemeInGame();
    // These calls find the counter at 0, 6 and 12.
    const bool picks = call == 1 || call == 7 || call == 13;
    if (!picks) {
      EXPECT_EQ(MusicName(), "sentinel") << "call " << call;
      continue;
    }
    // Drawn on picking calls alone; a draw on the others would put the two sources out of step.
    const int index = reference.Range(0, 3);
    EXPECT_EQ(mixer_.MusicClip(), manager_->themes[index]) << "call " << call;
    EXPECT_TRUE(manager_->IsMusicPlaying()) << "call " << call;
  }
  EXPECT_EQ(manager_->count, 13);

  // Every pick comes from the scene's random source, and each theme comes up.
  std::set<std::string> picked;
  for (int i = 0; i < 30; ++i) {
    // A counter of 0 makes the next call a picking one.
    manager_->count = 0;
    manager_->RandomThemeInGame();
    EXPECT_EQ(mixer_.MusicClip(), manager_->themes[reference.Range(0, 3)]);
    picked.insert(MusicName());
  }
  EXPECT_EQ(picked.size(), 3u);
}

TEST_F(SoundManagerTest, FirstManagerWins) {
  EXPECT_EQ(SoundManager::Instance, manager_);
  SoundManager& second = SoundManager::Create(*scene_);
  EXPECT_EQ(SoundManager::Instance, manager_);
  EXPECT_FALSE(second.sfxPlayer);
  EXPECT_FALSE(second.musicPlayer);
  // With clips at hand, the silence below comes from the second manager having no players, not
  // from missing sounds.
  second.soundPrefab = manager_->soundPrefab;
  second.PlaySFX(SFX::clickSFX);
  second.ContinueMusic();
  EXPECT_EQ(mixer_.ActiveEffectCount(), 0);
  EXPECT_FALSE(mixer_.IsMusicPlaying());

  scene_->Destroy(manager_->GetGameObject());
  // The shared pointer must not outlive its manager; the fixture's SetUp insists on finding it
  // null.
  Frames(1);
  EXPECT_EQ(SoundManager::Instance, nullptr);
}

TEST_F(SoundManagerTest, FadeCutShortByDeactivationFreesTheQueue) {
  manager_->PlayMusic(SFX::theme);
  manager_->ChangeMusic(SFX::halloweenTheme, 1.0f);
  // Five frames are well inside the half-second fade-out, so "theme" is still the current clip.
  Frames(5);
  manager_->GetGameObject().SetActive(false);
  // The flag must clear although the fade never reached its end, or the next change would go on
  // waiting behind it.
  EXPECT_FALSE(manager_->isChanging);
  manager_->GetGameObject().SetActive(true);
  // The same target again: it was never reached, so this is a real change and fades in full.
  manager_->ChangeMusic(SFX::halloweenTheme, 1.0f);
  Frames(90);
  EXPECT_EQ(MusicName(), "halloweenTheme");
  EXPECT_EQ(mixer_.MusicVolume(), 1.0f);
}

}  // namespace
}  // namespace inkleap
