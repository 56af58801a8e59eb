// Every value of the full fixture, one at a time, replaced by something it should not be: the
// loader must refuse the file with a message, or accept it as a level that builds and runs. Run
// under the sanitizers, this finds the values that slip through the checks into undefined
// behaviour (a negative count, a float too big for an int, an empty list indexed).

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/objects/ObjectScene.h"
#include "objects/LevelContent.h"
#include "platform/core/Log.h"
#include "play/format/LevelFileIO.h"

namespace inkleap {
namespace {

using nlohmann::json;

json ReadFixture(const std::string& name) {
  std::ifstream in(std::string(INKLEAP_LEVEL_FIXTURES) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str());
}

// Calls `visit` with every node of `root` (containers and leaves), by pointer into it.
void EachNode(json& node, const std::function<void(json&)>& visit) {
  visit(node);
  if (node.is_structured()) {
    for (json& child : node) EachNode(child, visit);
  }
}

TEST(LevelMutation, EveryValueReplacedIsRefusedOrBuildsAndRuns) {
  const json original = ReadFixture("full.json");
  const json replacements[] = {nullptr, "Blue", -1, 0, 1e30, -1e30, 7.5, true, json::array(), json::object()};
  int nodes = 0;
  {
    json probe = original;
    EachNode(probe, [&](json&) { ++nodes; });
  }
  int accepted = 0;
  int refused = 0;
  // Thousands of refusals, a log line each: counted, not printed.
  int logLines = 0;
  const LogSink previous = SetLogSink([&logLines](std::string_view) { ++logLines; });
  for (int target = 1; target < nodes; ++target) {  // the root itself stays an object
    for (const json& replacement : replacements) {
      json mutated = original;
      int index = 0;
      EachNode(mutated, [&](json& node) {
        if (index++ == target) node = replacement;
      });
      const std::string text = mutated.dump();
      Result<LevelFile> file = ParseLevelFile(text, "mutated.json");
      if (!file) {
        ++refused;
        EXPECT_NE(file.ErrorMessage().find("mutated.json"), std::string::npos) << file.ErrorMessage();
        continue;
      }
      ++accepted;
      test::ObjectScene level(GoalModeNumber(file->goal));
      BuildLevelContent(level.map->GetGameObject(), *file, "map0");
      level.Frames(3);
    }
  }
  SetLogSink(previous);
  // Both happen: the mutations reach the checks, and some values are legitimately free.
  EXPECT_GT(refused, 0);
  EXPECT_GT(accepted, 0);
  EXPECT_GE(logLines, refused);
}

}  // namespace
}  // namespace inkleap
