// The scene's theme: colours by entry, by colour class and by a mode's chapter.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Scene.h"
#include "theme/SceneTheme.h"

#include <filesystem>

namespace inkleap {
namespace {

class SceneThemeTest : public ::testing::Test {
 protected:
  // A theme of 38 materials and backgrounds of distinct colours (material i: 0x0100 * i + 1,
  // background i: 0x010000 * i + 2, glyph "glyph" + i).
  SceneTheme& MakeTheme() {
    SceneTheme& theme = scene_.CreateObject("SceneTheme").AddComponent<SceneTheme>();
    for (uint32_t i = 0; i < 38; ++i) {
      theme.colors.materials.push_back({"m" + std::to_string(i), Color::FromRgb(0x0100 * i + 1), "glyph" + std::to_string(i)});
      theme.colors.backgrounds.push_back(Color::FromRgb(0x010000 * i + 2));
    }
    return theme;
  }

  Scene scene_{1};
};

TEST_F(SceneThemeTest, ThemeAndBackgroundFollowTheModeAndChapter) {
  const SceneTheme& c = MakeTheme();
  auto material = [](uint32_t i) { return Color::FromRgb(0x0100 * i + 1); };
  auto background = [](uint32_t i) { return Color::FromRgb(0x010000 * i + 2); };
  struct Case {
    int chapter;
    GameMode mode;
    uint32_t index;
  };
  const Case cases[] = {
      {3, GameMode::normal, 3},     {14, GameMode::normal, 14},   {3, GameMode::hardest, 35},
      {0, GameMode::challenge, 36}, {2, GameMode::halloween, 37}, {5, GameMode::ocean, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.chapter) + " / " + std::to_string(ModeValue(k.mode)));
    EXPECT_EQ(c.ChapterColor(k.chapter, k.mode), material(k.index));
    EXPECT_EQ(c.ChapterBackground(k.chapter, k.mode), background(k.index));
  }
  EXPECT_EQ(c.ChapterColor(0, GameMode::hardest), material(35));
  const Color none = Color::FromRgb(0xabcdef);
  EXPECT_EQ(c.ClassColor(0, none), none);
  EXPECT_EQ(c.ClassColor(1, none), material(0)) << "class k takes material k - 1";
  EXPECT_EQ(c.ClassColor(38, none), material(37));
  EXPECT_EQ(c.MaterialColor(99), material(0));
  EXPECT_EQ(c.ClassGlyph(2), "glyph1");
  EXPECT_EQ(c.ClassGlyph(0), "") << "class None has no glyph";
  EXPECT_EQ(c.ClassGlyph(39), "");
}

TEST_F(SceneThemeTest, TheFirstThemeIsTheSceneOneUntilItGoes) {
  SceneTheme& first = MakeTheme();
  EXPECT_EQ(SceneTheme::Instance, &first);
  scene_.CreateObject("Other").AddComponent<SceneTheme>();
  EXPECT_EQ(SceneTheme::Instance, &first);
  scene_.Clear();
  EXPECT_EQ(SceneTheme::Instance, nullptr);
}

}  // namespace
}  // namespace inkleap

namespace inkleap {
namespace {

// Every named colour class shows a mark that reads as its glyph: a file of the icon set, and not
// the plain dot, which passes for a block's gloss.
TEST(ShippedTheme, EveryNamedClassHasAGlyphOfItsOwnShape) {
  const Result<ThemeColors> theme = LoadThemeColors(DefaultThemeDirectory());
  ASSERT_TRUE(theme.Ok()) << theme.ErrorMessage();
  constexpr int NAMED_CLASSES = 18;  // Blue .. Sky
  ASSERT_GE(theme->materials.size(), static_cast<size_t>(NAMED_CLASSES));
  const std::filesystem::path icons = DefaultThemeDirectory().parent_path() / "icons";
  for (int i = 0; i < NAMED_CLASSES; ++i) {
    const PaletteEntry& entry = theme->materials[static_cast<size_t>(i)];
    SCOPED_TRACE(entry.name);
    EXPECT_NE(entry.glyph, "class_dot");
    EXPECT_TRUE(std::filesystem::exists(icons / (entry.glyph + ".svg")));
  }
}

}  // namespace
}  // namespace inkleap
