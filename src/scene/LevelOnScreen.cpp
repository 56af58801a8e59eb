/*
 * Answers questions about the level being played by reading the live controller, map and drawing
 * manager at the moment of the call; nothing is cached here. The report, the stroke check and the
 * hint lines share one lookup of the visible map, so when it finds none they return nothing, false
 * and an empty list.
 */
#include "scene/LevelOnScreen.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "drawing/DrawingManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "play/LevelMap.h"
#include "services/AnalyticsNames.h"
#include "ui/MessagePanel.h"

namespace inkleap {

namespace {

// The level map on screen, or null.
LevelMap* ShownLevelMap() {
  // Existence is not enough: the controller or its map can be present but hidden, and a hidden one
  // counts as no level. The hierarchy check also catches an inactive parent.
  GameController* game = GameController::Instance;
  if (!game || !game->GetGameObject().ActiveInHierarchy()) return nullptr;
  LevelMap* map = game->CurrentLevelMap();
  return map && map->GetGameObject().ActiveInHierarchy() ? map : nullptr;
}

// Dumps keep two decimals of ink, enough to tell strokes apart and steady across builds.
double Hundredths(float value) { return std::round(static_cast<double>(value) * 100.0) / 100.0; }

}  // namespace

std::string_view ModeWord(GameMode mode) { return ModeName(mode).value_or("unknown"); }

std::optional<LevelReport> CurrentLevelReport() {
  LevelMap* map = ShownLevelMap();
  if (!map) return std::nullopt;
  LevelReport report;
  report.mode = map->levelData.mode;
  report.level = map->levelData.level;
  report.maxInk = map->maxInk;
  report.won = map->IsWon();
  report.medals = report.won ? map->totalEarnedStar : 0;
  // Without a drawing manager, ink and strokes keep their zero defaults and the rest of the report
  // is still valid.
  if (const DrawingManager* drawing = DrawingManager::Instance) {
    report.ink = drawing->currentInk;
    report.strokes = drawing->StrokeCount();
  }
  return report;
}

std::string LevelReportJson(const std::optional<LevelReport>& report) {
  if (!report) return "null";
  // The ordered type writes keys in insertion order; the plain JSON type would sort them by name.
  nlohmann::ordered_json line;
  line["mode"] = ModeWord(report->mode);
  line["level"] = report->level;
  // Ink of 12.3456 is written as 12.35.
  line["ink"] = Hundredths(report->ink);
  line["maxInk"] = report->maxInk;
  line["won"] = report->won;
  line["medals"] = report->medals;
  line["strokes"] = report->strokes;
  return line.dump();
}

bool MessageBoxShown() { return MessagePanel::Instance && MessagePanel::Instance->IsActive(); }

bool LevelTakesStrokes(const Scene& scene) {
  // This check also guarantees that the controller instance dereferenced next is not null.
  if (!ShownLevelMap()) return false;
  const GameController& game = *GameController::Instance;
  // The controller slides in from the right and lands exactly on x = 0.
  if (game.GetTransform().LocalPosition().x != 0.0f) return false;
  if (scene.GetTime().TimeScale() <= 0.0f) return false;  // the start pause
  // A controller without a HUD counts as open for input.
  if (game.ui && !game.ui->canPress) return false;
  return !MessageBoxShown();
}

std::vector<std::vector<Vec2>> CurrentHintLines() {
  LevelMap* map = ShownLevelMap();
  if (!map || !map->tempMap) return {};
  // A copy, so that sorting leaves the map's own hints in their stored order.
  std::vector<HintLineDef> hints = map->tempMap->content.hints;
  // Hints sharing a number keep their stored order, so the drawing sequence is the same on each
  // call.
  std::stable_sort(hints.begin(), hints.end(),
                   [](const HintLineDef& a, const HintLineDef& b) { return a.number < b.number; });
  // Hint points are level coordinates: the working copy sits where the level does.
  const GameObject* content = map->content.Get();
  // Falls back to the map's own transform when there is no working copy.
  const Transform& frame = content ? content->GetTransform() : map->GetTransform();
  std::vector<std::vector<Vec2>> lines;
  lines.reserve(hints.size());
  for (const HintLineDef& hint : hints) {
    std::vector<Vec2>& line = lines.emplace_back();
    line.reserve(hint.points.size());
    for (Vec2 p : hint.points) line.push_back(frame.TransformPoint(p));
  }
  return lines;
}

}  // namespace inkleap
