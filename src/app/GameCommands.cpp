#include "app/GameCommands.h"

#include <ostream>
#include <vector>

#include "app/ScriptDriver.h"
#include "platform/core/Camera.h"
#include "platform/runtime/Engine.h"
#include "retention/DailySpin.h"
#include "scene/LevelOnScreen.h"
#include "scene/Controller.h"
#include "shop/ShopManager.h"
#include "shop/upgradePanel.h"

namespace inkleap {

void RegisterGameCommands(ScriptDriver& driver, SceneBuilder build) {
  // Each hint line is one stroke: finger down at its first point, one point per frame through the
  // rest, up after the last; the next line starts the frame after. The camera is read as each line
  // starts, so a camera that moves between lines is followed. A message box over the level keeps
  // its hold on the input: the script closes it first, as a player would.
  driver.Register("draw-hint", 0, 0, "draw-hint", [](ScriptDriver& d, const auto&) {
    const std::vector<std::vector<Vec2>> lines = CurrentHintLines();
    if (lines.empty()) return ScriptDriver::ScriptError("draw-hint: no level with hint lines on screen");
    for (const std::vector<Vec2>& line : lines) {
      const Camera* camera = Camera::Main(d.GetEngine().GetScene());
      std::vector<Vec2> screen;
      screen.reserve(line.size());
      for (Vec2 p : line) screen.push_back(camera ? camera->WorldToScreen(p) : p);
      d.DrawStroke(screen);
    }
    return ScriptDriver::Ok();
  });
  driver.Register("dump level", 0, 0, "dump level", [](ScriptDriver& d, const auto&) {
    d.Out() << LevelReportJson(CurrentLevelReport()) << "\n";
    return ScriptDriver::Ok();
  });
  // Opens a panel of the menu directly (development and tests): the wheel, the shop (on its coins
  // tab with shop-coins).
  driver.Register("open", 1, 1, "open spin|shop|shop-coins|upgrade", [](ScriptDriver& d, const auto& args) {
    const std::string& panel = args[0];
    upgradePanel* upgrade = d.GetEngine().GetScene().FindComponent<upgradePanel>(true);
    if (panel == "upgrade" && upgrade) {
      upgrade->SetUp(Controller::versionCode + 1);
      upgrade->Active();
    } else if (panel == "spin" && DailySpin::Instance) {
      DailySpin::Instance->Active();
    } else if (panel == "shop" && ShopManager::Instance) {
      ShopManager::Instance->Active();
    } else if (panel == "shop-coins" && ShopManager::Instance) {
      ShopManager::Instance->CoinHome();
    } else {
      return ScriptDriver::ScriptError("open: no panel " + panel + " (spin, shop, shop-coins, upgrade)");
    }
    return ScriptDriver::Ok();
  });
  // As a player closing the game and launching it again: the game hears that it quits, every
  // object goes, and the scene is built as at a launch; the store, the clock and the network stay.
  driver.Register("restart", 0, 0, "restart", [build](ScriptDriver& d, const auto&) {
    Scene& scene = d.GetEngine().GetScene();
    scene.SendApplicationQuit();
    scene.Clear();
    if (Result<void> built = build(); !built) return ScriptDriver::ScriptError("restart: " + built.ErrorMessage());
    return ScriptDriver::Ok();
  });
}

}  // namespace inkleap
