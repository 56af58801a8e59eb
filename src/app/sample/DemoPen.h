#pragma once
// The sample scene's pen, a demo of the engine (the game's own drawing comes with its play scene):
// while the pointer is held after a press inside the draw area (and not on the UI), it lays a point
// every 0.1 world units into an ink stroke; on release the stroke becomes a falling body with a
// collider of the same points and width. Finishing a stroke plays "pop". At most MAX_STROKES
// strokes stay: the oldest goes first.

#include <deque>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace inkleap {

class GameObject;
class InkStroke;

class DemoPen : public Component {
 public:
  // Distance between the points of a stroke, world units.
  static constexpr float POINT_SPACING = 0.1f;
  // Finished strokes kept.
  static constexpr int MAX_STROKES = 30;
  // Volume of the "pop" of a finished stroke.
  static constexpr float POP_VOLUME = 0.8f;
  // A stroke that has fallen this far from where it was drawn is removed (world units).
  static constexpr float FALL_LIMIT = 20.0f;

  // Where strokes start and stay (world units); points outside are pulled to its edge.
  void SetDrawArea(Rect world) { area_ = world; }
  Rect DrawArea() const { return area_; }
  // Ink colour and class glyph of the strokes drawn from now on.
  void SetInk(Color ink, std::string glyph);

  // Finished strokes alive.
  int StrokeCount() const { return static_cast<int>(strokes_.size()); }
  // A stroke is being drawn.
  bool IsDrawing() const;
  // Makes a finished, falling stroke through `worldPoints` at once (as if drawn).
  void AddStroke(std::span<const Vec2> worldPoints);
  // Removes every stroke, the one being drawn included.
  void Clear();
  // Adds a handler told the number of strokes whenever it changes.
  void AddOnStrokesChanged(std::function<void(int)> handler) { onChanged_.push_back(std::move(handler)); }

 protected:
  void Update() override;

 private:
  InkStroke& BeginStroke(Vec2 world);
  // Adds points every POINT_SPACING from the last one towards `world`.
  void Extend(InkStroke& stroke, Vec2 world);
  void FinishStroke();
  void MakeSolid(InkStroke& stroke);
  // Forgets strokes destroyed elsewhere and removes those that fell out of the world.
  void DropFallen();
  Vec2 ClampToArea(Vec2 world) const;
  void Notify();

  Rect area_{-2, -2, 4, 4};
  Color ink_ = Color::Black();
  std::string glyph_;
  Handle<InkStroke> open_;
  std::deque<Handle<GameObject>> strokes_;
  int strokeNumber_ = 0;
  std::vector<std::function<void(int)>> onChanged_;
};

}  // namespace inkleap
