/*
 * Checks how the game's directories are picked, created and locked. The resolver test runs a table
 * under a faked HOME and one XDG variable per row, and scope guards put the environment back so
 * that no row leaks into the next. The other two tests work on real scratch directories, and the
 * lock is tried from the same process as well as from a forked child.
 */
#include "platform/prefs/DataDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/prefs/PrefsTestSupport.h"

namespace inkleap {
namespace {

namespace fs = std::filesystem;

// Sets or unsets an environment variable for the life of the guard.
class ScopedEnvironment {
 public:
  // The old value is copied before the change, because setenv or unsetenv may invalidate the
  // pointer getenv returned. A variable that was set but empty is kept as an empty string, so the
  // destructor sets it again instead of unsetting it.
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) previous_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnvironment() { previous_ ? setenv(name_, previous_->c_str(), 1) : unsetenv(name_); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the guard; the callers here pass string
  // literals.
  const char* name_;
  std::optional<std::string> previous_;
};

struct ResolveCase {
  const char* name;
  fs::path (*resolve)(std::optional<fs::path>);
  const char* variable;  // the XDG variable the resolver reads
  std::optional<fs::path> overrideDir;
  const char* xdgValue;  // nullptr: unset
  fs::path expected;
};

TEST(DataDirectory, ResolvesOverrideThenXdgThenHome) {
  const auto data = ResolveDataDirectory;
  const auto state = ResolveStateDirectory;
  const auto cache = ResolveCacheDirectory;
  // The first usable source decides: a non-empty override taken as it is, then an absolute XDG
  // value with "inkleap" appended, then the default under HOME. So /games/d stays /games/d, while
  // /xdg-state becomes /xdg-state/inkleap.
  const ResolveCase cases[] = {
      {"override wins", data, "XDG_DATA_HOME", fs::path("/games/inkleap-data"), "/xdg", "/games/inkleap-data"},
      {"empty override is no override", data, "XDG_DATA_HOME", fs::path(), "/xdg", "/xdg/inkleap"},
      {"xdg data home", data, "XDG_DATA_HOME", std::nullopt, "/xdg", "/xdg/inkleap"},
      {"unset xdg falls back to home", data, "XDG_DATA_HOME", std::nullopt, nullptr, "/home/ada/.local/share/inkleap"},
      {"empty xdg falls back to home", data, "XDG_DATA_HOME", std::nullopt, "", "/home/ada/.local/share/inkleap"},
      {"relative xdg is ignored", data, "XDG_DATA_HOME", std::nullopt, "relative/data", "/home/ada/.local/share/inkleap"},
      {"state: the override keeps all in one folder", state, "XDG_STATE_HOME", fs::path("/games/d"), "/xdg", "/games/d"},
      {"state: xdg state home", state, "XDG_STATE_HOME", std::nullopt, "/xdg-state", "/xdg-state/inkleap"},
      {"state: unset xdg falls back to home", state, "XDG_STATE_HOME", std::nullopt, nullptr, "/home/ada/.local/state/inkleap"},
      {"state: relative xdg is ignored", state, "XDG_STATE_HOME", std::nullopt, "rel", "/home/ada/.local/state/inkleap"},
      {"cache: the override keeps all in one folder", cache, "XDG_CACHE_HOME", fs::path("/games/d"), "/xdg", "/games/d"},
      {"cache: xdg cache home", cache, "XDG_CACHE_HOME", std::nullopt, "/xdg-cache", "/xdg-cache/inkleap"},
      {"cache: unset xdg falls back to home", cache, "XDG_CACHE_HOME", std::nullopt, nullptr, "/home/ada/.cache/inkleap"},
  };
  // Lives through the whole loop, as the fallback rows expect paths under /home/ada.
  ScopedEnvironment home("HOME", "/home/ada");
  for (const ResolveCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    ScopedEnvironment xdg(testCase.variable, testCase.xdgValue);
    EXPECT_EQ(testCase.resolve(testCase.overrideDir), testCase.expected);
  }
  EXPECT_EQ(PREFERENCE_FILE_NAME, "prefs.sqlite3");
}

TEST(DataDirectory, EnsureDirectoryMakesParentsAndRefusesAFile) {
  test::ScratchDirectory dir;
  const fs::path nested = dir / "a/b/c";
  auto made = EnsureDirectory(nested);
  ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
  EXPECT_TRUE(fs::is_directory(nested));
  // A directory that already exists counts as success, so callers may ask again.
  EXPECT_TRUE(EnsureDirectory(nested).Ok());

  test::WriteBytes(dir / "file", "x");
  auto refused = EnsureDirectory(dir / "file");
  ASSERT_FALSE(refused.Ok());
  EXPECT_NE(refused.ErrorMessage().find((dir / "file").string()), std::string::npos) << refused.ErrorMessage();
}

TEST(DataDirectory, OneGameAtATimeHoldsTheDirectory) {
  test::ScratchDirectory dir;
  {
    // Must stay in scope until the child has been checked, since the lock is released with this
    // object.
    auto first = DataDirectoryLock::Take(dir.Path());
    ASSERT_TRUE(first.Ok()) << first.ErrorMessage();
    auto second = DataDirectoryLock::Take(dir.Path());
    ASSERT_FALSE(second.Ok());
    EXPECT_EQ(second.ErrorMessage(), "another copy of the game is running with the data directory " + dir.Path().string());
    // A second game in another process is refused the same way.
    const pid_t child = fork();
    // The child answers through its exit code, 3 for refused and 0 for taken. _exit ends it
    // without running destructors or the rest of the test run.
    if (child == 0) _exit(DataDirectoryLock::Take(dir.Path()).Ok() ? 0 : 3);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(WEXITSTATUS(status), 3);
  }
  EXPECT_TRUE(DataDirectoryLock::Take(dir.Path()).Ok()) << "the lock goes with its holder";
}

}  // namespace
}  // namespace inkleap
