/*
 * Runs a headless engine whose scene logs analytics at known frames, while a script dumps the
 * event list between those frames. The analytics file in the data directory is then read back and
 * must hold the same events in the same order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/Script.h"
#include "app/ScriptDriver.h"
#include "platform/core/Scene.h"
#include "platform/runtime/Engine.h"
#include "platform/services/AnalyticsFile.h"
#include "services/FacebookManager.h"
#include "services/FireBaseManager.h"

namespace inkleap {
namespace {

// Logs the first level's events on its first frame and a hint press on its third.
struct PlaysALevel : Component {
  // Raised before it is compared, so the first update counts as 1.
  int frame = 0;
  void Update() override {
    ++frame;
    if (frame == 1) {
      FacebookManager::LogLevel(5, GameMode::normal);
      FireBaseManager::LogLevel(5, GameMode::normal);
    }
    if (frame == 3) FireBaseManager::LogPressHint();
  }
};

TEST(AnalyticsDump, TheDriverListsWhatTheGameLoggedAndTheFileHasItToo) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const std::filesystem::path dataDir =
      std::filesystem::temp_directory_path() / ("inkleap-analytics-dump-" + std::to_string(::getpid()));
  // Clears what an earlier run with the same id may have left, which could otherwise mix into the
  // results.
  std::filesystem::remove_all(dataDir);
  {
    // The inner block destroys the driver and engine before the file is read.
    EngineConfig config;
    config.headless = true;
    config.dataDir = dataDir;
    std::unique_ptr<Engine> engine = std::move(Engine::Create(config)).Value();
    Scene& scene = engine->GetScene();
    scene.CreateObject("FireBaseManager").AddComponent<FireBaseManager>().Init();
    scene.CreateObject("FacebookManager").AddComponent<FacebookManager>();
    scene.CreateObject("Game").AddComponent<PlaysALevel>();

    std::ostringstream out, err;
    ScriptDriver driver(*engine, out, err);
    // The first dump comes before any frame and is empty, the second follows frame 1 with its two
    // level events, and the third follows frame 3, which adds the hint.
    ASSERT_EQ(driver.Run(ParseScript("dump analytics\nframes 1\ndump analytics\nframes 2\ndump analytics").Value()),
              0)
        << err.str();
    EXPECT_EQ(out.str(),
              "[]\n"
              "[\"MODE_normal_LEVEL_5\",\"LEVEL_NORMAL_005\"]\n"
              "[\"MODE_normal_LEVEL_5\",\"LEVEL_NORMAL_005\",\"HINT\"]\n");
  }
  std::ifstream in(dataDir / ANALYTICS_FILE_NAME);
  std::vector<std::string> events;
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json parsed = nlohmann::json::parse(line);
    // Each line is a JSON object of its own, with a time ending in Z, the mark for UTC.
    EXPECT_TRUE(parsed["time"].get<std::string>().ends_with("Z")) << line;
    events.push_back(parsed["event"]);
  }
  EXPECT_EQ(events, (std::vector<std::string>{"MODE_normal_LEVEL_5", "LEVEL_NORMAL_005", "HINT"}));
  std::filesystem::remove_all(dataDir);
}

}  // namespace
}  // namespace inkleap
