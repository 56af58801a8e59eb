#pragma once
// The hint recorder, an authoring aid present only in developer runs (--dev). Key V starts a new
// solution line ("LEVEL N", cloned from the template line under the recorder); every stroke the
// author then draws replaces that line's points, until key C ends the recording. Ending writes the
// lines recorded for the level on screen into its level file, in the order they were started, as
// the level's hint lines (the file's other content is kept). The keys call NewLine and
// StopRecording (scripts press them with `key v` and `key c`).

#include <filesystem>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Result.h"

namespace inkleap {

class GameObject;
class Scene;

// See the top of this file.
class hintmaker : public Component {
 public:
  // The level being recorded (the level on screen when a line starts).
  int currentLevel = 0;
  // The template line (the recorder's first child, hidden) and the line being recorded.
  Handle<GameObject> templateLine;
  Handle<GameObject> current;
  // The last recorded stroke, in the level's coordinates.
  std::vector<Vec2> points;
  // Recording.
  bool start = false;

  // Builds "hintmaker" with its template line and listens to the drawing manager's strokes.
  static hintmaker& Create(Scene& scene);

  // Key V: a new line under the recorder, recorded from the next stroke on.
  void NewLine();
  // Key C: stops recording and writes the level's recorded lines into its file.
  void StopRecording();
  // A finished stroke's points (world units): while recording, the current line's points.
  void SavePoints(const std::vector<Vec2>& strokePoints);
  // Writes the recorded lines of the level on screen into its file; the file written.
  Result<std::filesystem::path> WriteLevel();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace inkleap
