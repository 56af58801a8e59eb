#pragma once
// A real scene with a sound manager, the real mixer (no device: nothing pulls samples, so what
// is started stays started) and a real preference store in a scratch directory.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PreferenceStore.h"
#include "sound/SoundManager.h"

namespace inkleap::test {

// A short clip of constant samples, so a mixed sample tells the volume it was played at.
inline ClipPtr ConstantClip(std::string name, bool loops = false, float level = 0.5f) {
  return MakeClip(std::move(name), std::vector<float>(4410, level), loops);
}

class SoundTest : public ::testing::Test {
 protected:
  static constexpr double FRAME = 1.0 / 60.0;
  static constexpr uint64_t SEED = 7;

  void SetUp() override {
    ASSERT_EQ(SoundManager::Instance, nullptr) << "a manager outlived its scene";
    std::string pattern = (std::filesystem::temp_directory_path() / "inkleap-sound-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "cannot make a scratch directory";
    dir_ = pattern;
    auto store = PreferenceStore::Open(dir_ / "prefs.sqlite3");
    ASSERT_TRUE(store.Ok()) << (store.Ok() ? "" : store.ErrorMessage());
    prefs_ = std::move(store).Value();

    scene_ = std::make_unique<Scene>(SEED);
    scene_->Services().Provide<AudioMixer>(&mixer_);
    scene_->Services().Provide<PreferenceStore>(prefs_.get());
    manager_ = &SoundManager::Create(*scene_);
    for (SFX name : {SFX::clickSFX, SFX::soundOn, SFX::theme, SFX::halloweenTheme, SFX::spinmusic}) {
      const bool music = name == SFX::theme || name == SFX::halloweenTheme || name == SFX::spinmusic;
      manager_->soundPrefab.clips.push_back(Sound{ConstantClip(std::string(SfxName(name)), music), name});
    }
    manager_->themes = {ConstantClip("ingame1", true), ConstantClip("ingame2", true), ConstantClip("ingame3", true)};
    Frames(1);  // a first frame, so the frame time is 1/60 s from here on
  }

  void TearDown() override {
    scene_.reset();
    prefs_.reset();
    std::error_code error;
    std::filesystem::remove_all(dir_, error);
  }

  void Frames(int n, double seconds = FRAME) {
    for (int i = 0; i < n; ++i) scene_->Tick(seconds);
  }

  ClipPtr Clip(SFX name) const { return manager_->soundPrefab.GetClip(name); }
  // The name of the music clip, or "" with none.
  std::string MusicName() const { return mixer_.MusicClip() ? mixer_.MusicClip()->name : ""; }

  std::filesystem::path dir_;
  std::unique_ptr<PreferenceStore> prefs_;
  AudioMixer mixer_;
  std::unique_ptr<Scene> scene_;
  SoundManager* manager_ = nullptr;
};

}  // namespace inkleap::test
