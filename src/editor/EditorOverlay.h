#pragma once
// What the editor draws over the level: the grid and the field's edge, a thin outline of every
// object (so zones, the collector and hint lines show even where the game draws nothing), paths
// and button-door links, the selection with its handles, alignment guides, the ground being drawn,
// and the object the loader's check objects to, in red.

#include "editor/ObjectRef.h"
#include "platform/graphics/Renderer.h"

namespace inkleap {

class LevelEditor;

// Sizes of the handles, pixels.
inline constexpr float HANDLE_PIXELS = 11.0f;
// How far above the selection the turning handle sits, pixels.
inline constexpr float ROTATE_HANDLE_OFFSET = 28.0f;

// Where the handles of the one selected object are (level units), for drawing and picking.
struct SelectionHandles {
  std::vector<Vec2> corners;  // scale handles: bottom-left, bottom-right, top-right, top-left
  std::optional<Vec2> rotate;  // the turning handle, for kinds that turn
  std::vector<Vec2> points;   // outline corners, line points and path corners that can be dragged
};
SelectionHandles HandlesOf(const LevelEditor& editor, ObjectRef ref);

class EditorOverlay : public Renderer {
 public:
  LevelEditor* editor = nullptr;

  Rect WorldBounds() const override;
  void Draw(RenderContext& context) override;
};

}  // namespace inkleap
