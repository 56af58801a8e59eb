#pragma once
// What changed between two frames' draw lists, as boxes of target pixels to redraw. Items are
// matched in order (an item is unchanged when its commands, vertices and relative indices are the
// same and none of its textures changed); the boxes of every unmatched item, old and new, make up
// the damage, less what an unchanged item drawn after it covers with solid colour (a panel over an
// animation). Outside the damage each pixel comes out of the same items in the same order as
// before, or of the same solid item and those after it, so redrawing only inside gives the picture
// a full redraw would.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/DrawList.h"

namespace inkleap {

// Pixels [x0, x1) x [y0, y1) of a target.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return x0 >= x1 || y0 >= y1; }
  int64_t Area() const { return Empty() ? 0 : static_cast<int64_t>(x1 - x0) * (y1 - y0); }
  bool Overlaps(const PixelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  PixelBox United(const PixelBox& o) const;
  PixelBox Intersected(const PixelBox& o) const;
  bool operator==(const PixelBox&) const = default;
};

// Which textures a store created, changed or freed since it last forgot.
class TextureChanges {
 public:
  void Note(TextureId id);
  bool Changed(TextureId id) const { return id < flags_.size() && flags_[id] != 0; }
  void Forget();

 private:
  std::vector<uint8_t> flags_;  // by texture id
  std::vector<TextureId> noted_;
};

// The pixels an item may touch: its vertices' bounds, grown by a pixel, within its clips and the
// target (`target` when it borrows vertices or has a coordinate that is not a number).
PixelBox ItemBox(const DrawList& list, const DrawListItem& item, const PixelBox& target);

// The damage of one frame: the whole target, nothing at all, or a few boxes.
struct Damage {
  bool full = false;
  std::vector<PixelBox> boxes;  // disjoint; empty and not full: the frame is unchanged
  bool Unchanged() const { return !full && boxes.empty(); }
};

class FrameDiff {
 public:
  // More boxes than this are merged, the pair whose union grows least first.
  static constexpr size_t MAX_BOXES = 6;
  // Items looked ahead for a match after a mismatch.
  static constexpr size_t LOOKAHEAD = 24;

  // Sets `damage` to where `next` draws differently from `last` on `target`.
  void Compare(const DrawList& last, const DrawList& next, const TextureChanges& changes, const PixelBox& target,
               Damage& damage);

 private:
  bool Same(const DrawList& last, const DrawListItem& a, const DrawList& next, const DrawListItem& b,
            const TextureChanges& changes) const;
  // Same commands (textures, clips, sizes) and vertex count: the items can be compared triangle
  // by triangle.
  bool Alike(const DrawList& last, const DrawListItem& a, const DrawList& next, const DrawListItem& b,
             const TextureChanges& changes) const;
  // Adds the boxes of the runs of triangles that differ between two alike items (an animated
  // part of a bigger drawing damages only itself).
  void AddChangedTriangles(const DrawList& last, const DrawListItem& a, const DrawList& next, const DrawListItem& b,
                           const PixelBox& target);
  void Add(const PixelBox& box, const PixelBox& target, Damage& damage);
  // Notes a box of changed pixels at the current place in the lists.
  void Contribute(const PixelBox& box);
  // Adds each noted box, less the solid items drawn after it, to the damage.
  void AddUnhidden(const PixelBox& target, Damage& damage);

  // A box and its place in the lists (items compared before a higher place are drawn earlier).
  struct Placed {
    PixelBox box;
    uint32_t place;
  };
  uint32_t place_ = 0;
  std::vector<Placed> changed_;  // boxes of changed pixels
  std::vector<Placed> solid_;    // the solid pixels of unchanged items
  std::vector<PixelBox> pieces_, cut_;
};

}  // namespace inkleap
