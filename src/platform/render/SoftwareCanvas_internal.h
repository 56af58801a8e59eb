#pragma once
// Draws DrawLists into memory on the CPU and keeps textures as pixels: the offscreen backend, and
// the window's fallback when the machine has no hardware renderer.
//
// It is our own rasterizer rather than SDL's software renderer because that one snaps triangle
// corners to whole pixels, which undoes the tessellator's half-pixel fringes (stepped edges and
// pinholes between triangles). Here triangles are sampled at pixel centres with a consistent fill
// rule (no gaps, no double hits along shared edges), colours and texture coordinates are
// interpolated across them, textures are filtered bilinearly, and blending is premultiplied.
// A large target is drawn in bands of rows on a few worker threads; the picture is the same bit for
// bit as drawn on one.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/FrameDiff_internal.h"
#include "platform/render/TextureStore.h"

namespace inkleap {

namespace software {
class BandWorkers;
}

class SoftwareCanvas final : public TextureStore {
 public:
  // A target of `width` x `height` pixels.
  SoftwareCanvas(int width, int height);
  ~SoftwareCanvas() override;
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  TextureId CreateTexture(int width, int height, const uint8_t* rgba) override;
  void UpdateTexture(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) override;
  void DestroyTexture(TextureId id) override;
  Vec2 TextureSize(TextureId id) const override;

  // Changes the target size (the content is lost).
  void Resize(int width, int height);
  // Clears the target to `clear` and draws the list's commands in order.
  void Draw(const DrawList& list, Color clear);
  // The same inside `boxes` only (disjoint, within the target), leaving the other pixels as they
  // are: each redrawn pixel comes out exactly as Draw would make it.
  void DrawRegions(const DrawList& list, Color clear, std::span<const PixelBox> boxes);
  // The textures created, changed or freed since the caller last forgot them.
  TextureChanges& Changes() { return changes_; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The target: premultiplied RGBA bytes (R, G, B, A in memory), rows top first, no padding.
  const uint8_t* Pixels() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }
  // Copies the target as straight-alpha RGBA rows.
  void CopyStraight(std::vector<uint8_t>& rgba) const;

 private:
  struct Texture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> texels;  // premultiplied, R, G, B, A in memory
    size_t colored = 0;            // texels that are not white times their alpha
  };
  // The pixels a command may touch: [x0, x1) x [y0, y1). Runs cut at x0 by a redrawn region
  // rather than by the command's own clip interpolate from anchorX0, the command's left edge.
  struct ClipBox {
    int x0, y0, x1, y1;
    int anchorX0;
  };
  // A vertex as its triangles read it, worked out once a frame rather than by each triangle
  // sharing it.
  struct Corner {
    Vec2 position;   // within the coordinate limit
    float color[4];  // premultiplied, 0..255
    uint32_t tone;   // the straight colour as bytes, alpha 255 (for fringes)
    int row;         // the first row whose pixel centres lie at or below the vertex
  };
  // The rows a triangle may cover, [top, bottom), from its corners alone.
  struct Reach {
    int top, bottom;
  };
  // Targets this large draw in bands of BAND_ROWS rows on worker threads, MAX_THREADS at most
  // (the caller's included); smaller ones on the caller alone.
  static constexpr size_t THREADED_PIXELS = 256 * 256;
  static constexpr int MAX_THREADS = 4;
  static constexpr int BAND_ROWS = 64;
  // A redrawn region this large is drawn in bands too; smaller ones on the caller alone, which
  // costs less CPU than waking the workers (and an animation's box is seldom this large).
  static constexpr size_t THREADED_REGION_PIXELS = 512 * 512;

  const Texture* Find(TextureId id) const;
  // Starts the band workers once the target is large enough for them.
  void StartWorkers();
  // Fills corners_[begin, end) from the vertices.
  void PrepareCorners(const std::vector<DrawVertex>& vertices, size_t begin, size_t end);
  // Fills reaches_[begin, end) for the list's triangles.
  void PrepareReaches(const DrawList& list, size_t begin, size_t end);
  // Draws the list's commands into the rows [rowBegin, rowEnd) only; a band skips the triangles
  // whose reach lies outside it.
  void DrawRows(const DrawList& list, int rowBegin, int rowEnd, bool banded);
  // The pixels a command may touch on the whole target.
  ClipBox CommandBox(const DrawCommand& command) const;
  // The background word of a clear colour.
  static uint32_t Background(Color clear);
  // Draws the items that reach into `box` there (the corners ready).
  void DrawItemsIn(const DrawList& list, const PixelBox& box);
  // Draws the triangle of the three indices at `index` within the clip box. CUT when the box may
  // cut runs short of the command's own clip (a redrawn region): runs then interpolate from their
  // anchor; a full frame (CUT false) pays nothing for that.
  template <bool CUT>
  void DrawTriangle(const DrawVertex* vertices, const uint32_t* index, const Texture* texture, const ClipBox& clip);

  int width_;
  int height_;
  std::vector<uint32_t> pixels_;
  std::vector<Texture> textures_;  // texture id - 1; empty texels when free
  std::vector<TextureId> freeIds_;
  std::vector<Corner> corners_;  // one per vertex of the list being drawn
  std::vector<Reach> reaches_;   // one per triangle of the list being drawn
  std::vector<PixelBox> itemBoxes_;  // one per item of the list being drawn in regions
  TextureChanges changes_;
  std::unique_ptr<software::BandWorkers> workers_;  // none for small targets or a single core
};

}  // namespace inkleap
