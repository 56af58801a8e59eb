#pragma once
// A frame's geometry for a render backend: triangles in target pixels (origin top-left, y down),
// batched by texture and clip rectangle. Render components and the UI fill it in draw order;
// a backend only has to draw it. The list is also cut into items, one per thing drawn (a renderer,
// a UI graphic), so that two frames can be compared item by item and only what changed redrawn.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace inkleap {

// Identifies a texture held by a backend's texture store; 0 is "no texture" (flat colour).
using TextureId = uint32_t;
inline constexpr TextureId NO_TEXTURE = 0;

struct DrawVertex {
  Vec2 position;  // target pixels
  Color color;    // premultiplied later by the backend as it needs
  Vec2 uv;        // texture coordinates 0..1 (ignored without a texture)
};

// A run of indices drawn with one texture and one clip rectangle.
struct DrawCommand {
  TextureId texture = NO_TEXTURE;
  std::optional<Rect> clip;  // target pixels; nothing = whole target
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

// The vertices, indices and commands one drawn thing added. Its commands are its own: an item
// starts a new command, so two items never share one.
struct DrawListItem {
  uint32_t firstVertex = 0, vertexCount = 0;
  uint32_t firstIndex = 0, indexCount = 0;
  uint32_t firstCommand = 0, commandCount = 0;
  // Some index points at a vertex outside the item's own (then the item cannot be compared alone).
  bool borrows = false;
  // Target pixels whose centres the item covers with solid colour, hiding whatever came before
  // it there (an opaque panel); empty when it hides nothing for sure.
  Rect solid{};
};

class DrawList {
 public:
  // Empties the list, keeping its memory for the next frame.
  void Clear();

  // Starts (or continues) a batch with this texture and clip; the following indices join it.
  void SetState(TextureId texture, std::optional<Rect> clip);
  // Appends a vertex, returning its index.
  uint32_t AddVertex(const DrawVertex& vertex);
  // Appends one triangle of vertex indices to the current batch.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  // Starts the next item: what follows belongs to it. What is added before the first call forms
  // an item of its own.
  void BeginItem();
  // Notes that the open item covers every pixel centre of `area` (target pixels) with solid
  // colour; within the current clip only. The largest such area of an item is kept.
  void MarkSolid(const Rect& area);

  // The current clip rectangle (for nested clipping by scroll views).
  const std::optional<Rect>& CurrentClip() const { return clip_; }
  TextureId CurrentTexture() const { return texture_; }

  const std::vector<DrawVertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  const std::vector<DrawCommand>& Commands() const { return commands_; }
  // The items in draw order, the last one closed (empty items are left out).
  const std::vector<DrawListItem>& Items() const;

 private:
  std::vector<DrawVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<DrawCommand> commands_;
  // Lists (or updates) the open item as it stands.
  void CloseOpenItem() const;

  // Closed items, plus the open one (closed on demand by Items()).
  mutable std::vector<DrawListItem> items_;
  size_t closed_ = 0;             // items_ before this are closed for good
  mutable size_t checked_ = 0;    // items_ before this have `borrows` worked out
  DrawListItem open_;
  bool itemHasCommand_ = false;  // the open item has begun a command of its own
  TextureId texture_ = NO_TEXTURE;
  std::optional<Rect> clip_;
};

}  // namespace inkleap
