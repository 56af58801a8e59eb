/*
 * Checks the table that maps effect names to clips, and how a manager gets one. A table can be
 * built from the engine's clip library or filled by hand; the manager builds its own from the
 * library on waking unless clips were already set. The library is built once and shared by the
 * tests that need it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/ClipLibrary.h"
#include "platform/core/Scene.h"
#include "sound/SoundManager.h"
#include "sound/SoundPrefab.h"
#include "SoundTestSupport.h"

namespace inkleap {
namespace {

using test::ConstantClip;

// Built once: synthesizing every clip takes a moment in unoptimized builds.
ClipLibrary& Library() {
  static ClipLibrary library;
  return library;
}

TEST(SfxTest, StoredNumbersAndNames) {
  struct Case {
    SFX name;
    int value;
    const char* text;
  };
  // These samples pin the enum's numbers, so an entry inserted or removed before one of them shows
  // up here.
  const Case cases[] = {{SFX::clickSFX, 0, "clickSFX"},     {SFX::soundOn, 13, "soundOn"},
                        {SFX::soundOff, 14, "soundOff"},     {SFX::button3, 27, "button3"},
                        {SFX::door1, 28, "door1"},           {SFX::halloweenTheme, 34, "halloweenTheme"},
                        {SFX::suprise, 35, "suprise"},       {SFX::coinreward, 41, "coinreward"}};
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(c.name), c.value) << c.text;
    EXPECT_EQ(SfxName(c.name), c.text);
  }
  // One past the last valid number has no name and must give an empty one.
  EXPECT_EQ(SfxName(static_cast<SFX>(SFX_COUNT)), "");
}

TEST(SoundPrefabTest, LastRecordOfANameWinsAndNoMatchIsNull) {
  const ClipPtr first = ConstantClip("first"), theme = ConstantClip("theme"), last = ConstantClip("last");
  SoundPrefab prefab;
  // clickSFX is listed twice with different clips, so the lookup has to return the later record,
  // not the first match.
  prefab.clips = {{first, SFX::clickSFX}, {theme, SFX::theme}, {last, SFX::clickSFX}};
  struct Case {
    SFX name;
    ClipPtr expected;
  };
  const Case cases[] = {{SFX::clickSFX, last}, {SFX::theme, theme}, {SFX::pop, nullptr}};
  for (const Case& c : cases) EXPECT_EQ(prefab.GetClip(c.name), c.expected) << SfxName(c.name);
  EXPECT_EQ(SoundPrefab{}.GetClip(SFX::clickSFX), nullptr);
}

TEST(SoundPrefabTest, BuiltFromTheEngineLibrary) {
  const SoundPrefab prefab = SoundPrefab::FromLibrary(Library());
  ASSERT_EQ(prefab.clips.size(), static_cast<size_t>(SFX_COUNT));
  for (int value = 0; value < SFX_COUNT; ++value) {
    // The index equals the effect's number, with one record for each and no gaps.
    const Sound& record = prefab.clips[value];
    EXPECT_EQ(static_cast<int>(record.name), value);
    ASSERT_NE(record.clip, nullptr) << SFX_NAMES[value];
    EXPECT_EQ(record.clip->name, SFX_NAMES[value]);
    // The table shares the library's clip rather than holding a copy.
    EXPECT_EQ(prefab.GetClip(record.name), Library().Get(SFX_NAMES[value]));
  }
  std::vector<std::string> themes;
  for (const ClipPtr& clip : InGameThemes(Library())) themes.push_back(clip->name);
  EXPECT_EQ(themes, (std::vector<std::string>{"ingame1", "ingame2", "ingame3"}));
}

TEST(SoundPrefabTest, ManagerTakesTheEngineLibraryUnlessAuthored) {
  ClipLibrary& library = Library();
  {
    // Each scene lives in its own scope: the first manager must be gone before the second can
    // become Instance.
    Scene scene;
    // The library must be registered before Create, since the manager looks for it as it wakes.
    scene.Services().Provide<ClipLibrary>(&library);
    SoundManager& manager = SoundManager::Create(scene);
    EXPECT_EQ(manager.soundPrefab.clips.size(), static_cast<size_t>(SFX_COUNT));
    EXPECT_EQ(manager.soundPrefab.GetClip(SFX::win), library.Get("win"));
    EXPECT_EQ(manager.themes.size(), 3u);
  }
  {
    // An object built inactive wakes when shown: what was authored meanwhile is kept.
    Scene scene;
    scene.Services().Provide<ClipLibrary>(&library);
    GameObject& root = scene.CreateObject("SoundManager");
    // Must come before AddComponent, or the manager would wake at once and fill the table from the
    // library.
    root.SetActive(false);
    scene.CreateObject("SfxPlayer", &root).AddComponent<AudioSource>(AudioSource::Output::Effects);
    scene.CreateObject("MusicPlayer", &root).AddComponent<AudioSource>(AudioSource::Output::Music);
    SoundManager& manager = root.AddComponent<SoundManager>();
    const ClipPtr own = ConstantClip("own");
    manager.soundPrefab.clips = {{own, SFX::win}};
    root.SetActive(true);
    EXPECT_EQ(SoundManager::Instance, &manager);
    ASSERT_EQ(manager.soundPrefab.clips.size(), 1u);
    EXPECT_EQ(manager.soundPrefab.GetClip(SFX::win), own);
    // The themes were not authored, so they still come from the library.
    EXPECT_EQ(manager.themes.size(), 3u);
  }
  EXPECT_EQ(SoundManager::Instance, nullptr);
}

}  // namespace
}  // namespace inkleap
