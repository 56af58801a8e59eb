#pragma once
// Turns the finger into strokes. While the finger moves inside a draw area it samples points,
// draws them as a line, charges ink for the distance covered and refuses to draw through
// obstacles; when the finger lifts, the line becomes a solid body (a band around the line, a mass
// that grows with its length, a centre of mass at its centroid) pulled in its area's direction
// by a BlockDrawing. It owns every stroke of the current level until the level is cleared.
// There is one, on an object named "DrawingManager".

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/graphics/Material.h"
#include "play/format/LevelEnums.h"

namespace inkleap {

class GameObject;

// See the top of this file.
class DrawingManager : public Component {
 public:
  // The scene's one manager; null before it starts and after it is destroyed.
  inline static DrawingManager* Instance = nullptr;
  // Running number in stroke names ("Drawing0", "Drawing1", ...); reset when the manager starts.
  inline static int cloneNumber = 0;

  // Stroke constants (forced when the manager starts).
  static constexpr float widthStart = 0.15f;
  static constexpr float widthEnd = 0.15f;
  static constexpr float verticesDistance = 0.1f;
  static constexpr float massCenterPrecision = 100.0f;
  static constexpr float massScale = 1.0f;
  static constexpr float gravityScale = 1.0f;
  // Ink a tap (no accepted point) costs.
  static constexpr float TAP_INK = 0.2f;
  // Radius of the finger's pointer collider and of a stroke's end caps.
  static constexpr float POINTER_RADIUS = 0.076f;

  // Hint lines are drawn with this.
  Material hintMaterial;
  // Ink left in the current level, world units of stroke length.
  float currentInk = 0.0f;
  // The strokes of the current level, in drawing order.
  std::vector<Handle<GameObject>> lineList;

  // Destroys every stroke and forgets the open one.
  void ClearLineList();
  // Abandons the open stroke (it stays, still kinematic and a trigger) without touching finished ones.
  void RenewList();
  bool CandrawL() const { return canDraw_; }
  void CandrawL(bool value) { canDraw_ = value; }
  // A stroke is open (being drawn).
  bool IsDrawing() const { return isInitLine_; }
  // Finished strokes of this level (taps included).
  int StrokeCount() const;

  // The rest of the state (the open stroke, its point lists, bounds and colour) is private.
 private:
  bool canDraw_ = true;
  bool isInitLine_ = false;
};

}  // namespace inkleap
