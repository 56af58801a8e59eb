/*
 * Turns two draw lists into the pixel boxes that must be redrawn to get from one picture to the
 * other. Compare walks both item lists in step; Contribute notes boxes of changed pixels with
 * their place, and unchanged items with a solid area are noted beside them. Only once the walk is
 * over does AddUnhidden cut later solids out of each box and hand the rest to Add, which keeps the
 * damage disjoint and few. The noted lists and place_ start afresh in each Compare.
 */
#include "platform/render/FrameDiff_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace inkleap {

// An empty box counts as nothing, so a default box can seed a union; taking its zeros as corners
// would stretch the result to the origin.
PixelBox PixelBox::United(const PixelBox& o) const {
  if (Empty()) return o;
  if (o.Empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

// Boxes that do not meet give an inverted range, such as [0, 4) and [6, 9) giving [6, 4), which
// Empty() reports as empty.
PixelBox PixelBox::Intersected(const PixelBox& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

void TextureChanges::Note(TextureId id) {
  if (id >= flags_.size()) flags_.resize(id + 1, 0);
  // Each id is listed once however often it is noted, so Forget resets just the flags that were
  // set instead of the whole table.
  if (flags_[id] == 0) noted_.push_back(id);
  flags_[id] = 1;
}

void TextureChanges::Forget() {
  for (TextureId id : noted_) flags_[id] = 0;
  noted_.clear();
}

PixelBox ItemBox(const DrawList& list, const DrawListItem& item, const PixelBox& target) {
  if (item.borrows) return target;
  float minX = std::numeric_limits<float>::infinity(), minY = minX;
  float maxX = -minX, maxY = -minX;
  const DrawVertex* v = list.Vertices().data() + item.firstVertex;
  for (uint32_t i = 0; i < item.vertexCount; ++i) {
    minX = std::min(minX, v[i].position.x);
    maxX = std::max(maxX, v[i].position.x);
    minY = std::min(minY, v[i].position.y);
    maxY = std::max(maxY, v[i].position.y);
  }
  // The bounds above cannot reveal a NaN: std::min and std::max keep their first argument when the
  // comparison fails, so a bad coordinate drops out unnoticed. It needs this check of its own.
  for (uint32_t i = 0; i < item.vertexCount; ++i) {
    if (std::isnan(v[i].position.x) || std::isnan(v[i].position.y)) return target;
  }
  // Without vertices the bounds stay at infinity and minus infinity, and the item touches nothing.
  if (!(minX <= maxX && minY <= maxY)) return {};
  // Each command's clip bounds what it writes; an unclipped command leaves the whole target.
  PixelBox clips;
  // With no commands this stays true while `clips` stays empty, so vertices that no triangle uses
  // give an empty box.
  bool clipped = true;
  const DrawCommand* commands = list.Commands().data() + item.firstCommand;
  for (uint32_t c = 0; c < item.commandCount && clipped; ++c) {
    if (!commands[c].clip) {
      clipped = false;
      break;
    }
    const Rect& r = *commands[c].clip;
    clips = clips.United({static_cast<int>(std::floor(r.x)) - 1, static_cast<int>(std::floor(r.y)) - 1,
                          static_cast<int>(std::ceil(r.x + r.width)) + 1, static_cast<int>(std::ceil(r.y + r.height)) + 1});
  }
  // Clamped before the cast, because converting a float outside the range of int is undefined.
  // Bounds of 10.2 to 20.5 become [9, 22): rounded outward, then grown by one.
  auto toInt = [](float f) { return static_cast<int>(std::clamp(f, -1.0e6f, 1.0e6f)); };
  PixelBox box{toInt(std::floor(minX)) - 1, toInt(std::floor(minY)) - 1, toInt(std::ceil(maxX)) + 1,
               toInt(std::ceil(maxY)) + 1};
  if (clipped) box = box.Intersected(clips);
  return box.Intersected(target);
}

namespace {

// A triangle's pixels: its corners' bounds grown by a pixel, within the target.
PixelBox TriangleBox(const DrawVertex* vertices, const uint32_t* index, const PixelBox& target) {
  float minX = vertices[index[0]].position.x, maxX = minX;
  float minY = vertices[index[0]].position.y, maxY = minY;
  for (int k = 1; k < 3; ++k) {
    const Vec2 p = vertices[index[k]].position;
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  if (!(minX <= maxX && minY <= maxY)) return target;  // not a number
  auto toInt = [](float f) { return static_cast<int>(std::clamp(f, -1.0e6f, 1.0e6f)); };
  return PixelBox{toInt(std::floor(minX)) - 1, toInt(std::floor(minY)) - 1, toInt(std::ceil(maxX)) + 1,
                  toInt(std::ceil(maxY)) + 1}
      .Intersected(target);
}

}  // namespace

bool FrameDiff::Alike(const DrawList& last, const DrawListItem& a, const DrawList& next, const DrawListItem& b,
                      const TextureChanges& changes) const {
  // The first vertex, index and command are left out of the comparison, since an item added
  // earlier in the list shifts them without changing the picture. Borrowing items never match, as
  // their own vertex range does not hold all they draw.
  if (a.vertexCount != b.vertexCount || a.indexCount != b.indexCount || a.commandCount != b.commandCount ||
      a.borrows || b.borrows) {
    return false;
  }
  const DrawCommand* ca = last.Commands().data() + a.firstCommand;
  const DrawCommand* cb = next.Commands().data() + b.firstCommand;
  for (uint32_t c = 0; c < a.commandCount; ++c) {
    if (ca[c].texture != cb[c].texture || ca[c].indexCount != cb[c].indexCount || ca[c].clip != cb[c].clip ||
        changes.Changed(cb[c].texture)) {
      return false;
    }
  }
  return true;
}

void FrameDiff::AddChangedTriangles(const DrawList& last, const DrawListItem& a, const DrawList& next,
                                    const DrawListItem& b, const PixelBox& target) {
  const DrawVertex* va = last.Vertices().data();
  const DrawVertex* vb = next.Vertices().data();
  const uint32_t* ia = last.Indices().data() + a.firstIndex;
  const uint32_t* ib = next.Indices().data() + b.firstIndex;
  // Clipped commands keep their changes inside their clips.
  PixelBox clips;
  bool clipped = true;
  for (uint32_t c = 0; c < b.commandCount; ++c) {
    const DrawCommand& command = next.Commands()[b.firstCommand + c];
    if (!command.clip) {
      clipped = false;
      break;
    }
    const Rect& r = *command.clip;
    clips = clips.United({static_cast<int>(std::floor(r.x)) - 1, static_cast<int>(std::floor(r.y)) - 1,
                          static_cast<int>(std::ceil(r.x + r.width)) + 1, static_cast<int>(std::ceil(r.y + r.height)) + 1});
  }
  // The clips of `b` serve for both items, because Alike has already found those of `a` equal.
  const PixelBox within = clipped ? clips.Intersected(target) : target;
  PixelBox run;  // the changed triangles in a row so far
  for (uint32_t t = 0; t < a.indexCount; t += 3) {
    bool same = true;
    for (int k = 0; k < 3 && same; ++k) {
      // Indices are compared relative to their item: 42 in an item starting at vertex 40 equals 46
      // in one starting at 44, both being its vertex 2.
      same = ia[t + k] - a.firstVertex == ib[t + k] - b.firstVertex &&
             std::memcmp(&va[ia[t + k]], &vb[ib[t + k]], sizeof(DrawVertex)) == 0;
    }
    // An unchanged triangle ends the run, so changes far apart in the index order get separate
    // boxes rather than one that spans everything between them.
    if (same) {
      Contribute(run);
      run = {};
      continue;
    }
    // Both positions count: the old one must be cleared of the triangle and the new one must show
    // it.
    run = run.United(TriangleBox(va, ia + t, within)).United(TriangleBox(vb, ib + t, within));
  }
  Contribute(run);
}

bool FrameDiff::Same(const DrawList& last, const DrawListItem& a, const DrawList& next, const DrawListItem& b,
                     const TextureChanges& changes) const {
  if (!Alike(last, a, next, b, changes)) return false;
  if (std::memcmp(last.Vertices().data() + a.firstVertex, next.Vertices().data() + b.firstVertex,
                  sizeof(DrawVertex) * a.vertexCount) != 0) {
    return false;
  }
  const uint32_t* ia = last.Indices().data() + a.firstIndex;
  const uint32_t* ib = next.Indices().data() + b.firstIndex;
  // With equal first vertices the raw indices can be compared as one block; otherwise each is made
  // relative first.
  if (a.firstVertex == b.firstVertex) return std::memcmp(ia, ib, sizeof(uint32_t) * a.indexCount) == 0;
  for (uint32_t i = 0; i < a.indexCount; ++i) {
    if (ia[i] - a.firstVertex != ib[i] - b.firstVertex) return false;
  }
  return true;
}

void FrameDiff::Add(const PixelBox& added, const PixelBox& target, Damage& damage) {
  if (damage.full || added.Empty()) return;
  // Boxes that overlap merge until none do; past MAX_BOXES the cheapest pair merges.
  PixelBox box = added;
  for (size_t i = 0; i < damage.boxes.size();) {
    if (damage.boxes[i].Overlaps(box)) {
      box = box.United(damage.boxes[i]);
      damage.boxes[i] = damage.boxes.back();
      damage.boxes.pop_back();
      // The grown box may now overlap boxes already passed over, so the scan starts again.
      i = 0;
    } else {
      ++i;
    }
  }
  damage.boxes.push_back(box);
  while (damage.boxes.size() > MAX_BOXES) {
    size_t bestA = 0, bestB = 1;
    int64_t bestGrowth = std::numeric_limits<int64_t>::max();
    for (size_t a = 0; a < damage.boxes.size(); ++a) {
      for (size_t b = a + 1; b < damage.boxes.size(); ++b) {
        const PixelBox& p = damage.boxes[a];
        const PixelBox& q = damage.boxes[b];
        // The pixels the union would redraw needlessly. For [0, 10) and [12, 22), both 10 high,
        // that is 220 - 100 - 100 = 20.
        const int64_t growth = p.United(q).Area() - p.Area() - q.Area();
        if (growth < bestGrowth) {
          bestGrowth = growth;
          bestA = a;
          bestB = b;
        }
      }
    }
    const PixelBox merged = damage.boxes[bestA].United(damage.boxes[bestB]);
    // bestB goes first: it is the higher index, so filling its slot from the back and shrinking
    // the list leaves bestA valid.
    damage.boxes[bestB] = damage.boxes.back();
    damage.boxes.pop_back();
    damage.boxes[bestA] = damage.boxes.back();
    damage.boxes.pop_back();
    // The merged box may overlap others, so it goes through Add again. Two boxes were removed and
    // at most one comes back, so this ends.
    Add(merged, target, damage);
  }
  // Most of the target: one full redraw is cheaper than many boxes.
  int64_t area = 0;
  for (const PixelBox& b : damage.boxes) area += b.Area();
  // Three quarters is the limit: on a 100 x 100 target, 7500 damaged pixels give 30000 >= 30000
  // and a full redraw.
  if (area * 4 >= target.Area() * 3) {
    damage.full = true;
    damage.boxes.clear();
  }
}

void FrameDiff::Contribute(const PixelBox& box) {
  if (!box.Empty()) changed_.push_back({box, place_});
}

namespace {

// The pixels whose centres lie inside a rectangle, within the target.
PixelBox InsidePixels(const Rect& r, const PixelBox& target) {
  auto toInt = [](float f) { return static_cast<int>(std::clamp(f, -1.0e6f, 1.0e6f)); };
  // Pixel p has its centre at p + 0.5, so a span from 10.6 to 20.7 gives [11, 21). Rounding
  // outward as in ItemBox would claim pixels the solid does not cover and leave them out of the
  // redraw.
  return PixelBox{toInt(std::ceil(r.x - 0.5f)), toInt(std::ceil(r.y - 0.5f)), toInt(std::floor(r.x + r.width + 0.5f)),
                  toInt(std::floor(r.y + r.height + 0.5f))}
      .Intersected(target);
}

// Appends the parts of `box` outside `hole` (up to four).
void AppendOutside(const PixelBox& box, const PixelBox& hole, std::vector<PixelBox>& out) {
  if (!box.Overlaps(hole)) {
    out.push_back(box);
    return;
  }
  // The strips above and below take the full width and the side strips only the rows between, so
  // the parts never overlap. Cutting [3, 6) x [4, 8) from a 10 x 10 box leaves 40 + 20 + 12 + 16 =
  // 88 pixels.
  if (hole.y0 > box.y0) out.push_back({box.x0, box.y0, box.x1, hole.y0});
  if (hole.y1 < box.y1) out.push_back({box.x0, hole.y1, box.x1, box.y1});
  const int y0 = std::max(box.y0, hole.y0), y1 = std::min(box.y1, hole.y1);
  if (hole.x0 > box.x0) out.push_back({box.x0, y0, hole.x0, y1});
  if (hole.x1 < box.x1) out.push_back({hole.x1, y0, box.x1, y1});
}

}  // namespace

void FrameDiff::AddUnhidden(const PixelBox& target, Damage& damage) {
  for (const Placed& change : changed_) {
    pieces_.clear();
    pieces_.push_back(change.box);
    for (const Placed& solid : solid_) {
      if (solid.place <= change.place) continue;  // drawn before the change: it hides nothing
      cut_.clear();
      for (const PixelBox& piece : pieces_) AppendOutside(piece, solid.box, cut_);
      std::swap(pieces_, cut_);
      // Later solids hide the whole change, so it adds no damage.
      if (pieces_.empty()) break;
    }
    for (const PixelBox& piece : pieces_) Add(piece, target, damage);
    if (damage.full) return;
  }
}

void FrameDiff::Compare(const DrawList& last, const DrawList& next, const TextureChanges& changes,
                        const PixelBox& target, Damage& damage) {
  damage.full = false;
  damage.boxes.clear();
  changed_.clear();
  solid_.clear();
  place_ = 0;
  const std::vector<DrawListItem>& a = last.Items();
  const std::vector<DrawListItem>& b = next.Items();
  auto gone = [&](size_t i) { Contribute(ItemBox(last, a[i], target)); };
  auto came = [&](size_t j) { Contribute(ItemBox(next, b[j], target)); };
  size_t i = 0, j = 0;
  for (; i < a.size() && j < b.size(); ++place_) {
    if (Same(last, a[i], next, b[j], changes)) {
      // Only unchanged items are noted as solid: they showed the same pixels in the last frame, so
      // what changed beneath them was hidden then and still is.
      if (b[j].solid.width > 0.0f) {
        const PixelBox solid = InsidePixels(b[j].solid, target);
        if (!solid.Empty()) solid_.push_back({solid, place_});
      }
      ++i;
      ++j;
      continue;
    }
    // The nearest place where the lists agree again: items added, or items removed.
    bool resynced = false;
    // The shortest skip wins, and at equal distance an addition is tried before a removal. With P
    // Q before and P X Q now, Q meets X, k = 1 finds Q again, and only X is damaged. The matching
    // pair itself is left for the next pass, which also notes its solid area.
    for (size_t k = 1; k <= LOOKAHEAD && !resynced; ++k) {
      if (j + k < b.size() && Same(last, a[i], next, b[j + k], changes)) {
        for (size_t n = j; n < j + k; ++n) came(n);
        j += k;
        resynced = true;
      } else if (i + k < a.size() && Same(last, a[i + k], next, b[j], changes)) {
        for (size_t n = i; n < i + k; ++n) gone(n);
        i += k;
        resynced = true;
      }
    }
    if (!resynced) {  // changed in place
      // Alike items are narrowed down to their changed triangles; others damage their whole old
      // and new boxes.
      if (Alike(last, a[i], next, b[j], changes)) {
        AddChangedTriangles(last, a[i], next, b[j], target);
      } else {
        gone(i);
        came(j);
      }
      ++i;
      ++j;
    }
  }
  // At most one list has items left. place_ is now past every noted solid, so nothing hides these.
  for (; i < a.size(); ++i) gone(i);
  for (; j < b.size(); ++j) came(j);
  AddUnhidden(target, damage);
}

}  // namespace inkleap
