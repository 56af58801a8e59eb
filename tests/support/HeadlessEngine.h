#pragma once
// A headless engine in a scratch data directory, and a way to run a driver script on it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>

#include "app/Script.h"
#include "app/ScriptDriver.h"
#include "platform/runtime/Engine.h"
#include "support/TestSupport.h"

namespace inkleap::test {

class HeadlessEngine {
 public:
  // `screenshots`: where the driver's screenshots go (default: the data directory).
  explicit HeadlessEngine(std::optional<std::filesystem::path> screenshots = std::nullopt) {
    EngineConfig config;
    config.headless = true;
    config.dataDir = dir_.Path();
    config.screenshotsDir = screenshots ? *screenshots : dir_.Path();
    engine_ = std::move(Engine::Create(config)).Value();
  }
  Engine& operator*() { return *engine_; }
  Engine* operator->() { return engine_.get(); }
  const std::filesystem::path& DataDir() const { return dir_.Path(); }

  // Runs a script; its output and errors collect in `out` and `err`.
  int Run(const char* text, std::ostringstream& out, std::ostringstream& err) {
    ScriptDriver driver(*engine_, out, err);
    return driver.Run(ParseScript(text).Value());
  }

 private:
  ScratchDirectory dir_{"inkleap-engine"};  // outlives the engine
  std::unique_ptr<Engine> engine_;
};

}  // namespace inkleap::test
