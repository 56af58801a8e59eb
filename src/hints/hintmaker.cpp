/*
 * Records hint lines by drawing them in the running level and writes them into that level's file.
 * The V key adds a line object, a finished stroke fills the newest one, and C ends recording and
 * saves. Recorded lines live as children of this object, named after their level, and WriteLevel
 * gathers them by that name. A stroke drawn before V, or after C, is ignored.
 */
#include "hints/hintmaker.h"

#include <fstream>
#include <string>
#include <system_error>

#include "drawing/DrawingManager.h"
#include "hints/Hint.h"
#include "hints/HintLine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputState.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/graphics/LineRenderer.h"
#include "play/GameController.h"
#include "play/LevelMap.h"
#include "play/format/LevelCatalogue.h"
#include "play/format/LevelFileIO.h"

namespace inkleap {

namespace {

// NewLine names its objects with this prefix and WriteLevel finds them by it, so both must build
// the name the same way.
constexpr const char* LINE_PREFIX = "LEVEL ";
// Recorded lines show bright, so the author tells them from the level's own hint lines.
constexpr Color RECORDED_COLOR{0.98f, 0.35f, 0.25f, 0.8f};

LevelMap* CurrentMap() { return GameController::Instance ? GameController::Instance->CurrentLevelMap() : nullptr; }

std::string ModeFolder(GameMode mode) {
  const int m = ModeValue(mode);
  // The range is checked while the value is still signed; a negative one cast to size_t would
  // become a huge index.
  if (m < 0 || m >= static_cast<int>(LevelCatalogue::MODES.size())) return {};
  return std::string(LevelCatalogue::MODES[static_cast<size_t>(m)]);
}

// Writes `text` to `file` through a temporary beside it, so a failed write leaves the old file.
Result<void> WriteWhole(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::path temporary = file;
  // Appends to the whole file name, keeping the temporary in the same folder so the rename does
  // not cross file systems.
  temporary += ".recording";
  {
    // The inner block closes the stream, flushing its buffer, before the file is renamed.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) return Error{"cannot write " + temporary.string()};
  }
  // With an error code, rename reports a failure here instead of throwing.
  std::error_code error;
  std::filesystem::rename(temporary, file, error);
  if (error) return Error{"cannot replace " + file.string() + ": " + error.message()};
  return {};
}

}  // namespace

hintmaker& hintmaker::Create(Scene& scene) {
  GameObject& object = scene.CreateObject("hintmaker");
  GameObject& line = scene.CreateObject("Line", &object);
  LineRenderer& renderer = line.AddComponent<LineRenderer>();
  renderer.SetWidth(Hint::WIDTH);
  renderer.SetColor(RECORDED_COLOR);
  renderer.SetSortingLayerName("Effects");
  line.AddComponent<HintLine>();
  line.SetActive(false);
  return object.AddComponent<hintmaker>();
}

void hintmaker::Start() {
  // Relies on Create having made the template the first child; anything inserted before it would
  // be taken as the template.
  templateLine = GetGameObject().Child(0);
  if (const LevelMap* map = CurrentMap()) currentLevel = map->levelData.level;
  if (DrawingManager::Instance) {
    const Handle<hintmaker> self(this);
    DrawingManager::Instance->onStrokeFinished = [self](const std::vector<Vec2>& stroke) {
      if (self) self->SavePoints(stroke);
    };
  }
}

void hintmaker::Update() {
  const InputState* input = GetScene().Services().Find<InputState>();
  if (!input) return;
  // If both keys go down in one frame, the new line is added first and recording then stops,
  // leaving that line empty and out of the file.
  if (input->KeyPressed('v')) NewLine();
  if (input->KeyPressed('c')) StopRecording();
}

void hintmaker::OnDestroy() {
  if (DrawingManager::Instance) DrawingManager::Instance->onStrokeFinished = nullptr;
}

void hintmaker::NewLine() {
  const GameObject* source = templateLine.Get();
  if (!source) return;
  // The level may have changed since Start; with no map the last known number stays.
  if (const LevelMap* map = CurrentMap()) currentLevel = map->levelData.level;
  GameObject& line = GetScene().CreateObject(LINE_PREFIX + std::to_string(currentLevel), &GetGameObject());
  LineRenderer& renderer = line.AddComponent<LineRenderer>();
  if (const LineRenderer* look = source->GetComponent<LineRenderer>()) {
    renderer.SetWidth(look->startWidth);
    renderer.SetColor(look->startColor);
    renderer.SetSortingLayerName("Effects");
  }
  line.AddComponent<HintLine>();
  // Earlier lines remain as children and are still saved; only the target of the next stroke moves
  // on.
  current = &line;
  start = true;
}

void hintmaker::StopRecording() {
  // Recording ends even if the write fails. The lines stay on their objects, so pressing C again
  // retries.
  start = false;
  Result<std::filesystem::path> written = WriteLevel();
  if (written) {
    DebugLog("hintmaker: wrote the hint lines of level " + std::to_string(currentLevel) + " to " +
             written->string());
  } else {
    DebugLog("hintmaker: " + written.ErrorMessage());
  }
}

void hintmaker::SavePoints(const std::vector<Vec2>& strokePoints) {
  // The flag stays set after a stroke, so drawing again before the next V replaces the line's
  // points.
  if (!start) return;
  GameObject* line = current.Get();
  const LevelMap* map = CurrentMap();
  if (!line || !map) return;
  // Hint points are the level's own coordinates: those of its working copy.
  const GameObject* content = map->content.Get();
  // Stored points are relative to the level, so they follow it wherever it is placed: with content
  // at (2, 0), unrotated and unscaled, a stroke point (5, 1) is saved as (3, 1). The renderer
  // below gets the stroke unconverted.
  const Transform& frame = content ? content->GetTransform() : map->GetTransform();
  points.clear();
  for (Vec2 p : strokePoints) points.push_back(frame.InverseTransformPoint(p));
  if (HintLine* data = line->GetComponent<HintLine>()) data->points = points;
  if (LineRenderer* renderer = line->GetComponent<LineRenderer>()) renderer->SetPositions(strokePoints);
}

Result<std::filesystem::path> hintmaker::WriteLevel() {
  const LevelMap* map = CurrentMap();
  if (!map || !map->tempMap) return Error{"no level on screen to write hint lines into"};
  LevelCatalogue* catalogue = GetScene().Services().Find<LevelCatalogue>();
  if (!catalogue) return Error{"no level catalogue in this scene"};
  const LevelData& data = map->levelData;
  Result<LevelEntry> entry = catalogue->Find(ModeFolder(data.mode) + "/" + std::to_string(data.level));
  if (!entry) return Error{entry.ErrorMessage()};

  // Works on a copy, so the loaded level is untouched and everything but the hints is carried
  // over.
  LevelFile file = *map->tempMap;
  std::vector<HintLineDef> lines;
  const std::string name = LINE_PREFIX + std::to_string(data.level);
  for (const auto& child : GetGameObject().Children()) {
    const HintLine* recorded = child->GetComponent<HintLine>();
    // Skips the template, lines of other level numbers and lines too short to draw. Numbers count
    // kept lines only: if the second of three has one point, the third becomes number 2.
    if (child->Name() != name || !recorded || recorded->points.size() < 2) continue;
    HintLineDef line;
    line.number = static_cast<int>(lines.size()) + 1;
    // A tutorial level keeps its hand on the line at the same place.
    const size_t at = lines.size();
    // The position is zero-based, one less than the number. Lines beyond the level's former hints
    // are not tutorial lines.
    line.isTutorial = at < file.content.hints.size() && file.content.hints[at].isTutorial;
    line.points = recorded->points;
    lines.push_back(std::move(line));
  }
  // Stops before the file's existing hints could be replaced by an empty list.
  if (lines.empty()) return Error{"no recorded line of level " + std::to_string(data.level) + " to write"};
  // Replaces the whole list: two recorded lines on a level with five leave two.
  file.content.hints = std::move(lines);
  // Validation comes before writing, so a rejected level leaves the file as it was.
  if (Result<void> valid = ValidateLevelFile(file, entry->file.string()); !valid) return Error{valid.ErrorMessage()};
  if (Result<void> written = WriteWhole(entry->file, SerializeLevelFile(file)); !written) {
    return Error{written.ErrorMessage()};
  }
  return entry->file;
}

}  // namespace inkleap
