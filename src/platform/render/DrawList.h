#pragma once
// A frame's geometry for a render backend: triangles in target pixels (origin top-left, y down),
// batched by texture and clip rectangle. Render components and the UI fill it in draw order;
// a backend only has to draw it.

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

  // The current clip rectangle (for nested clipping by scroll views).
  const std::optional<Rect>& CurrentClip() const { return clip_; }
  TextureId CurrentTexture() const { return texture_; }

  const std::vector<DrawVertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  const std::vector<DrawCommand>& Commands() const { return commands_; }

 private:
  std::vector<DrawVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<DrawCommand> commands_;
  TextureId texture_ = NO_TEXTURE;
  std::optional<Rect> clip_;
};

}  // namespace inkleap
