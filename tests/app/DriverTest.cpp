/*
 * Runs short scripts through a headless engine and checks what they did: the exit code, the text
 * written to the output and error streams, and the pointer events a component in the scene
 * received. An exit code of 0 means the script passed, 1 that an expected text was not shown, and
 * 2 that a command was malformed or could not be carried out. The streams belong to the fixture
 * and keep growing during a test, so looped cases empty the error stream before each run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "app/Script.h"
#include "app/ScriptDriver.h"
#include "platform/core/Camera.h"
#include "platform/input/InputState.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Engine.h"
#include "support/HeadlessEngine.h"

namespace inkleap {
namespace {

// Notes the pointer as the game would read it, in world units through the camera.
struct FingerLog : Component {
  std::vector<std::string> events;
  // Notes at most one pointer event per frame. Down and up are tested before held, so a frame that
  // begins or ends a touch is logged as that and not as held. Back is checked on its own and can
  // follow a pointer event of the same frame.
  void Update() override {
    const InputState& input = *GetScene().Services().Find<InputState>();
    const Camera& camera = *Camera::Main(GetScene());
    const Vec2 w = camera.ScreenToWorld(input.PointerPosition());
    char at[64];
    std::snprintf(at, sizeof at, "%.2f,%.2f", w.x, w.y);
    if (input.PointerDown()) events.push_back(std::string("down ") + at);
    else if (input.PointerUp()) events.push_back(std::string("up ") + at);
    else if (input.PointerHeld()) events.push_back(std::string("held ") + at);
    if (input.BackPressed()) events.push_back("back");
  }
};

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene& scene = engine->GetScene();
    // The log looks up the main camera and the input on every frame without a null check, so the
    // camera has to be there before the first script runs.
    scene.CreateObject("Main Camera").AddComponent<Camera>();
    log = &scene.CreateObject("log").AddComponent<FingerLog>();
  }
  int Run(const char* text) { return engine.Run(text, out, err); }

  test::HeadlessEngine engine;
  FingerLog* log = nullptr;
  std::ostringstream out, err;
};

TEST_F(DriverTest, DrawMovesTheFingerOnePointPerFrameInWorldUnits) {
  ASSERT_EQ(Run("key back\ndraw 0 0 1 1 2 -1\nframes 1"), 0) << err.str();
  // Three points give four pointer events: a press at the first, a move to each of the others, and
  // a release that repeats the last position in a frame of its own.
  EXPECT_EQ(log->events, (std::vector<std::string>{"back", "down 0.00,0.00", "held 1.00,1.00", "held 2.00,-1.00",
                                                   "up 2.00,-1.00"}));
}

TEST_F(DriverTest, PrefsDumpShowsStoredValuesSortedWithShortFloats) {
  engine->Prefs().SetInt("Zeta", 3);
  // 0.1f is not exactly 0.1; widened to double it would print as 0.10000000149..., so the dump
  // must write the shortest form that fits a float.
  engine->Prefs().SetFloat("Alpha", 0.1f);
  engine->Prefs().SetString("Mid", "a \"quoted\" text");
  ASSERT_EQ(Run("dump prefs"), 0);
  EXPECT_EQ(out.str(), "{\"Alpha\":0.1,\"Mid\":\"a \\\"quoted\\\" text\",\"Zeta\":3}\n");
}

TEST_F(DriverTest, DumpsReplaceBytesThatAreNotUtf8) {
  // The byte ff never occurs in UTF-8, and c3 opens a two-byte sequence that the end of the text
  // cuts short. Each comes out as the replacement character U+FFFD, bytes ef bf bd, in keys as
  // well as in values.
  engine->Prefs().SetString("Name\xff", "caf\xc3");
  ASSERT_EQ(Run("dump prefs"), 0) << err.str();
  EXPECT_EQ(out.str(), "{\"Name\xef\xbf\xbd\":\"caf\xef\xbf\xbd\"}\n");
}

TEST_F(DriverTest, ASecondGameOnTheSameDataDirectoryIsRefused) {
  EngineConfig config;
  config.headless = true;
  // The fixture's own engine is still running on this directory, which is what makes the second
  // start fail.
  config.dataDir = engine.DataDir();
  const Result<std::unique_ptr<Engine>> second = Engine::Create(config);
  ASSERT_FALSE(second.Ok());
  EXPECT_EQ(second.ErrorMessage(), "another copy of the game is running with the data directory " +
                                       engine.DataDir().string());
}

TEST_F(DriverTest, BadValuesAnywhereStopTheScriptBeforeTheFirstFrame) {
  // Far longer than the 80 characters an error message may quote, to exercise the shortening in
  // the last two cases.
  const std::string longWord(500, 'x');
  const std::pair<std::string, std::string> cases[] = {
      {"wait -1", "wait needs a number of seconds"},
      {"wait soon", "not soon"},
      {"frames 1.5", "frames needs a whole number"},
      {"clock set 2026-13-01T00:00:00", "clock set"},
      {"clock set 9999-12-31T23:00:00", "outside the clock's years 1970 to 9899"},
      {"clock +later", "usage: clock +SECONDS"},
      {"clock +9e12", "at most a century"},
      {"net maybe", "usage: net on | net off"},
      {"key F1", "usage: key back | key backspace | key pageup"},
      {"down 1 y", "down needs two numbers"},
      {"move nan 1", "move needs two numbers"},
      {"up 1", "usage: up [X Y]"},
      {"draw 0 0 1 up", "draw needs pairs of numbers"},
      {"tap-at left 3", "tap-at needs two numbers"},
      {"screenshot \"\"", "screenshot needs a file name"},
      {"wait " + longWord, "not " + std::string(80, 'x') + "...\n"},
      {longWord, "unknown command '" + std::string(80, 'x') + "...'\n"},
  };
  for (const auto& [line, message] : cases) {
    SCOPED_TRACE(line);
    err.str("");
    const double before = engine->GetScene().GetTime().TimeSinceStart();
    // The bad line comes third, after two valid waits. Had the script run line by line, the clock
    // would have advanced by 301 seconds; an unchanged time shows that the whole text is checked
    // first.
    EXPECT_EQ(Run(("wait 300\nwait 1\n" + line + "\n").c_str()), 2);
    EXPECT_NE(err.str().find("line 3: "), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
    EXPECT_LE(err.str().size(), 200u) << "an error line quotes a long argument in part";
    EXPECT_EQ(engine->GetScene().GetTime().TimeSinceStart(), before) << "no frame ran";
  }
}

TEST_F(DriverTest, AScreenshotThatCannotBeWrittenFailsTheScript) {
  const std::filesystem::path missing = engine.DataDir() / "no" / "such";
  // On Linux /dev/full can be opened but refuses every write with "No space left on device", so
  // this case fails while writing and the other one before it, on the folder.
  const std::pair<std::string, std::string> cases[] = {
      {"/dev/full", "cannot write the PNG file /dev/full: No space left on device"},
      {(missing / "shot.png").string(), "the folder " + missing.string() + " does not exist"},
  };
  for (const auto& [file, message] : cases) {
    SCOPED_TRACE(file);
    err.str("");
    EXPECT_EQ(Run(("screenshot \"" + file + "\"\n").c_str()), 2);
    EXPECT_NE(err.str().find("line 1: screenshot: " + message), std::string::npos) << err.str();
  }
  // Looks for the upper of the two missing folders, so creating even part of the path would be
  // noticed.
  EXPECT_FALSE(std::filesystem::exists(engine.DataDir() / "no")) << "only the folder of --screenshots is made";
  EXPECT_EQ(Run("screenshot sub.png\n"), 0) << err.str();
  // The size check rules out an empty or barely started file.
  EXPECT_GT(std::filesystem::file_size(engine.DataDir() / "sub.png"), 1000u);
}

TEST(NetworkClockSetting, TheFlagIsKeptForLaterStarts) {
  test::ScratchDirectory dir;
  EngineConfig config;
  config.headless = true;
  config.dataDir = dir.Path();
  config.networkClockUrl = "https://time.example.org/";
  // The engine is a temporary destroyed at the end of this statement, which frees the data
  // directory for the second start.
  EXPECT_EQ(std::move(Engine::Create(config)).Value()->Prefs().GetString("NetworkClockAddress"),
            "https://time.example.org/");
  // With the setting empty, the second engine can only have the address from what the first one
  // stored.
  config.networkClockUrl.clear();
  EXPECT_EQ(std::move(Engine::Create(config)).Value()->Prefs().GetString("NetworkClockAddress"),
            "https://time.example.org/");
}

TEST_F(DriverTest, ErrorsCarryTheLineNumberAndTheRightExitCode) {
  struct Case {
    const char* script;
    int exitCode;
    const char* message;
  };
  // The last script is well formed and fails only on what the screen shows, hence exit code 1
  // where the others give 2.
  const Case cases[] = {
      {"wait 1\nfly away\n", 2, "line 2: unknown command 'fly'"},
      {"frames 1.5\n", 2, "line 1: frames needs a whole number"},
      {"draw 0 0 1\n", 2, "line 1: draw needs pairs"},
      {"wait 0\nexpect-text \"Missing\"\n", 1, "line 2: no shown text contains \"Missing\""},
  };
  for (const Case& c : cases) {
    err.str("");
    EXPECT_EQ(Run(c.script), c.exitCode) << c.script;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
}

}  // namespace
}  // namespace inkleap
