/*
 * Checks which app ids count as launchable: an id must have an acceptable form, and a desktop
 * entry of that name must lie in one of the given folders. Scratch directories stand in for the
 * user and system folders.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/services/InstalledApps.h"
#include "support/TestSupport.h"

namespace inkleap {
namespace {

TEST(InstalledApps, AnAppCanBeLaunchedWhenItsDesktopEntryIsInAnAppFolder) {
  test::ScratchDirectory user, system;
  std::filesystem::create_directories(user / "applications");
  std::filesystem::create_directories(system / "applications");
  std::ofstream(user / "applications/org.example.Drawer.desktop") << "[Desktop Entry]\n";
  std::ofstream(system / "applications/com.example.puzzle.desktop") << "[Desktop Entry]\n";
  // A desktop entry one folder up, to be reached only through a path in the id.
  std::ofstream(user / "outside.desktop") << "[Desktop Entry]\n";
  // Each folder holds one of the two valid apps, so both must be searched.
  const DesktopInstalledApps apps({user / "applications", system / "applications"});
  struct Case {
    const char* id;
    bool launchable;
  };
  // With .desktop appended, ../outside would lead to the real file one folder up, so finding a
  // file is not enough: the id itself must be refused.
  for (const Case c : {Case{"org.example.Drawer", true}, Case{"com.example.puzzle", true},
                       Case{"com.example.missing", false}, Case{"../outside", false}, Case{"..", false},
                       Case{"", false}, Case{"-rf", false}, Case{"com/example", false}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(apps.CanLaunch(c.id), c.launchable);
  }
}

TEST(InstalledApps, AppIdsAreReverseDomainNamesOnly) {
  EXPECT_TRUE(CheckAppId("com.example.puzzle_2-beta").Ok());
  // The long id is one character over the limit; the others break the form with a leading dot, an
  // empty part, a space, a line break or a slash.
  for (const std::string& bad : {std::string(".hidden"), std::string("a..b"), std::string("a b"),
                                 std::string("a\nb"), std::string(MAX_APP_ID + 1, 'a'), std::string("a/b")}) {
    EXPECT_FALSE(CheckAppId(bad).Ok()) << bad;
  }
  // The scripted version needs no files and knows an app once Install has named it.
  ScriptedInstalledApps scripted;
  scripted.Install("com.example.puzzle");
  EXPECT_TRUE(scripted.CanLaunch("com.example.puzzle"));
  EXPECT_FALSE(scripted.CanLaunch("com.example.other"));
}

}  // namespace
}  // namespace inkleap
