/*
 * Keeps textures as premultiplied words and draws lists of triangles into a pixel buffer, whole or
 * inside given boxes. Both ways first work out the corners that the triangles read, then clear,
 * clip each command and rasterize in list order, since later triangles blend over earlier ones.
 * Corners, reaches and item boxes are members reused from frame to frame, so they describe only
 * the list being drawn. On a large target the work is split into bands of rows; a band writes only
 * its own rows and its own share of the prepared arrays, so the bands need no locks.
 */
#include "platform/render/SoftwareCanvas_internal.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <thread>

#include "platform/render/SoftwareBands_internal.h"
#include "platform/render/SoftwarePixels_internal.h"

namespace inkleap {

namespace {

using software::CeilToInt;
using software::Clamp;
using software::COORDINATE_LIMIT;
using software::Pack;
using software::ToByte;

// The first row whose pixel centre lies at or below y (within the coordinate limit): y + 0.5 >= p
// exactly when y >= p - 0.5, which is exact there. A coordinate that is not a number makes its
// triangles draw nothing, so its row only has to be some integer.
int RowAtOrBelow(float y) { return y == y ? CeilToInt(y - 0.5f) : 0; }

// Scales each colour by its alpha once, at upload, so that filtering and blending need not. For
// example 200 at alpha 128 is stored as 25600 / 255, rounded to 100.
uint32_t Premultiply(const uint8_t* rgba) {
  using software::Div255;
  const uint32_t a = rgba[3];
  return Pack(static_cast<uint8_t>(Div255(rgba[0] * a)), static_cast<uint8_t>(Div255(rgba[1] * a)),
              static_cast<uint8_t>(Div255(rgba[2] * a)), static_cast<uint8_t>(a));
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(int width, int height) : width_(0), height_(0) { Resize(width, height); }

// Defined here because the header only declares BandWorkers, and destroying the unique_ptr needs
// the complete type.
SoftwareCanvas::~SoftwareCanvas() = default;

void SoftwareCanvas::Resize(int width, int height) {
  assert(width > 0 && height > 0 && "canvas size must be positive");
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
}

// Ids are one more than the index. The pointer holds only until the next CreateTexture, which may
// move the vector's elements.
const SoftwareCanvas::Texture* SoftwareCanvas::Find(TextureId id) const {
  if (id == NO_TEXTURE || id > textures_.size() || textures_[id - 1].texels.empty()) return nullptr;
  return &textures_[id - 1];
}

// Reuses the most recently freed id before adding a slot. The texels are sized and zeroed before
// the upload because UpdateTexture ignores an id whose texels are empty. Without pixels the
// texture stays fully clear, which agrees with a colored count of 0.
TextureId SoftwareCanvas::CreateTexture(int width, int height, const uint8_t* rgba) {
  assert(width > 0 && height > 0 && "texture size must be positive");
  TextureId id;
  if (!freeIds_.empty()) {
    id = freeIds_.back();
    freeIds_.pop_back();
  } else {
    textures_.emplace_back();
    id = static_cast<TextureId>(textures_.size());
  }
  Texture& texture = textures_[id - 1];
  texture.width = width;
  texture.height = height;
  texture.texels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  texture.colored = 0;
  if (rgba != nullptr) UpdateTexture(id, 0, 0, width, height, rgba);
  changes_.Note(id);
  return id;
}

void SoftwareCanvas::UpdateTexture(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) {
  assert(Find(id) != nullptr && "UpdateTexture on an unknown texture");
  if (Find(id) == nullptr) return;
  Texture& texture = textures_[id - 1];
  assert(x >= 0 && y >= 0 && x + width <= texture.width && y + height <= texture.height &&
         "UpdateTexture outside the texture");
  changes_.Note(id);
  for (int row = 0; row < height; ++row) {
    uint32_t* out = texture.texels.data() + static_cast<size_t>(y + row) * texture.width + x;
    const uint8_t* in = rgba + static_cast<size_t>(row) * width * 4;
    for (int col = 0; col < width; ++col) {
      const uint32_t texel = Premultiply(in + col * 4);
      // Keeps the count exact without rescanning the texture: the old texel leaves it before the
      // new one enters. Overwriting a red texel with white lowers it by one, and at 0 the whole
      // texture is white times its alpha.
      if (!software::IsCoverage(out[col])) --texture.colored;
      if (!software::IsCoverage(texel)) ++texture.colored;
      out[col] = texel;
    }
  }
}

void SoftwareCanvas::DestroyTexture(TextureId id) {
  if (Find(id) == nullptr) return;
  // Emptying the texels is what marks the slot as free, so destroying the same id again returns
  // above and cannot put it in freeIds_ twice.
  textures_[id - 1] = {};
  freeIds_.push_back(id);
  changes_.Note(id);
}

Vec2 SoftwareCanvas::TextureSize(TextureId id) const {
  const Texture* texture = Find(id);
  return texture != nullptr ? Vec2{static_cast<float>(texture->width), static_cast<float>(texture->height)} : Vec2{};
}

void SoftwareCanvas::CopyStraight(std::vector<uint8_t>& rgba) const {
  rgba.resize(pixels_.size() * 4);
  const uint8_t* in = Pixels();
  for (size_t i = 0; i < pixels_.size() * 4; i += 4) {
    const uint32_t a = in[i + 3];
    for (size_t k = 0; k < 3; ++k) {
      // Divides the alpha back out, rounded; a clear pixel becomes black, avoiding a division by
      // zero, and the cap holds a channel that exceeds its alpha. Rounding can lose a step: 200 at
      // alpha 128 is held as 100 and comes back as 199.
      rgba[i + k] = a == 255 ? in[i + k] : (a == 0 ? 0 : static_cast<uint8_t>(std::min<uint32_t>(255, (in[i + k] * 255 + a / 2) / a)));
    }
    rgba[i + 3] = static_cast<uint8_t>(a);
  }
}

// Writes only corners_[begin, end), so bands can fill their shares at the same time. Colours are
// clamped before the multiplication, which keeps each channel at or below alpha: red 0.5 at alpha
// 0.5 gives 63.75 of 127.5, while its tone byte is 128.
void SoftwareCanvas::PrepareCorners(const std::vector<DrawVertex>& vertices, size_t begin, size_t end) {
  for (size_t i = begin; i < end; ++i) {
    const DrawVertex& v = vertices[i];
    Corner& corner = corners_[i];
    corner.position = {Clamp(v.position.x, -COORDINATE_LIMIT, COORDINATE_LIMIT),
                       Clamp(v.position.y, -COORDINATE_LIMIT, COORDINATE_LIMIT)};
    const float r = Clamp(v.color.r, 0.0f, 1.0f), g = Clamp(v.color.g, 0.0f, 1.0f), b = Clamp(v.color.b, 0.0f, 1.0f);
    const float alpha = Clamp(v.color.a, 0.0f, 1.0f) * 255.0f;
    corner.color[0] = r * alpha;
    corner.color[1] = g * alpha;
    corner.color[2] = b * alpha;
    corner.color[3] = alpha;
    corner.tone = Pack(ToByte(r * 255.0f), ToByte(g * 255.0f), ToByte(b * 255.0f), 255);
    // Row r has its centre at r + 0.5, so a corner at y = 10.5 gives row 10 and one at 10.6 gives
    // row 11.
    corner.row = RowAtOrBelow(corner.position.y);
  }
}

// Reads the vertices rather than corners_, because the corners of a triangle may belong to another
// band's share that is not ready yet. Corners at y = 2, 5.5 and 9 give rows 2, 5 and 9, so the
// reach is [2, 9).
void SoftwareCanvas::PrepareReaches(const DrawList& list, size_t begin, size_t end) {
  const std::vector<DrawVertex>& vertices = list.Vertices();
  const uint32_t* indices = list.Indices().data();
  for (size_t t = begin; t < end; ++t) {
    const uint32_t* index = indices + 3 * t;
    int rows[3];
    for (int k = 0; k < 3; ++k) {
      rows[k] = RowAtOrBelow(Clamp(vertices[index[k]].position.y, -COORDINATE_LIMIT, COORDINATE_LIMIT));
    }
    reaches_[t] = {std::min(std::min(rows[0], rows[1]), rows[2]), std::max(std::max(rows[0], rows[1]), rows[2])};
  }
}

SoftwareCanvas::ClipBox SoftwareCanvas::CommandBox(const DrawCommand& command) const {
  if (!command.clip) return {0, 0, width_, height_, 0};
  const Rect& c = *command.clip;
  // Rounds the edges, not the size, so clips that share an edge meet without a gap or an overlap:
  // x = 10.4 with width 5.2 covers columns 10 to 15. A clip wholly outside the target collapses to
  // an empty box, which the callers skip.
  const float x0 = std::clamp(std::round(c.x), 0.0f, static_cast<float>(width_));
  const float y0 = std::clamp(std::round(c.y), 0.0f, static_cast<float>(height_));
  const float x1 = std::clamp(std::round(c.x + c.width), 0.0f, static_cast<float>(width_));
  const float y1 = std::clamp(std::round(c.y + c.height), 0.0f, static_cast<float>(height_));
  return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x0)};
}

uint32_t SoftwareCanvas::Background(Color clear) {
  return Pack(ToByte(clear.r * clear.a * 255.0f), ToByte(clear.g * clear.a * 255.0f),
              ToByte(clear.b * clear.a * 255.0f), ToByte(clear.a * 255.0f));
}

void SoftwareCanvas::DrawRows(const DrawList& list, int rowBegin, int rowEnd, bool banded) {
  const std::vector<DrawVertex>& vertices = list.Vertices();
  const std::vector<uint32_t>& indices = list.Indices();
  for (const DrawCommand& command : list.Commands()) {
    ClipBox clip = CommandBox(command);
    clip.y0 = std::max(clip.y0, rowBegin);
    clip.y1 = std::min(clip.y1, rowEnd);
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) continue;
    const Texture* texture = nullptr;
    if (command.texture != NO_TEXTURE) {
      texture = Find(command.texture);
      if (texture == nullptr) continue;  // a texture freed while still listed: draw nothing for it
    }
    const uint32_t end = command.firstIndex + command.indexCount;
    assert(end <= indices.size() && "draw command past the index list");
    assert(command.firstIndex % 3 == 0 && "draw command starting inside a triangle");
    for (uint32_t i = command.firstIndex; i + 3 <= end; i += 3) {
      if (banded) {
        // reaches_ is filled only when there are several bands, so an unbanded draw must not read
        // it. Commands start on a multiple of three, which makes i / 3 the triangle's number.
        const Reach& reach = reaches_[i / 3];
        if (reach.bottom <= clip.y0 || reach.top >= clip.y1) continue;  // in other bands
      }
      // Only rows were narrowed here, never the left edge, so runs need no separate anchor.
      DrawTriangle<false>(vertices.data(), &indices[i], texture, clip);
    }
  }
}

void SoftwareCanvas::StartWorkers() {
  if (workers_ == nullptr && static_cast<size_t>(width_) * static_cast<size_t>(height_) >= THREADED_PIXELS) {
    // The caller draws too, hence one less: eight cores give three helpers. An unknown core count
    // is reported as 0, which gives -1 and starts none. Once started, the workers stay even if the
    // target shrinks.
    const int threads = std::min(MAX_THREADS, static_cast<int>(std::thread::hardware_concurrency())) - 1;
    if (threads > 0) workers_ = std::make_unique<software::BandWorkers>(threads);
  }
}

void SoftwareCanvas::Draw(const DrawList& list, Color clear) {
  const uint32_t background = Background(clear);
  StartWorkers();
  const int bands = workers_ != nullptr ? (height_ + BAND_ROWS - 1) / BAND_ROWS : 1;
  const std::vector<DrawVertex>& vertices = list.Vertices();
  const size_t triangles = bands > 1 ? list.Indices().size() / 3 : 0;  // reaches only sort out bands
  corners_.resize(vertices.size());
  reaches_.resize(triangles);
  // The end of one band's share is the start of the next, so nothing is missed or done twice even
  // when the total does not divide evenly: 10 vertices over 4 bands split at 0, 2, 5, 7 and 10.
  auto share = [bands](size_t total, int band) {
    return total * static_cast<size_t>(band) / static_cast<size_t>(bands);
  };
  const size_t stride = static_cast<size_t>(width_), rows = static_cast<size_t>(height_);
  // First each band clears its rows and prepares its share of the corners and reaches; once all
  // are ready, each draws the whole list into its rows.
  auto prepare = [&](int band) {
    std::fill(pixels_.begin() + static_cast<ptrdiff_t>(share(rows, band) * stride),
              pixels_.begin() + static_cast<ptrdiff_t>(share(rows, band + 1) * stride), background);
    PrepareCorners(vertices, share(vertices.size(), band), share(vertices.size(), band + 1));
    PrepareReaches(list, share(triangles, band), share(triangles, band + 1));
  };
  auto draw = [&](int band) {
    DrawRows(list, static_cast<int>(share(rows, band)), static_cast<int>(share(rows, band + 1)), bands > 1);
  };
  if (workers_ == nullptr) {
    prepare(0);
    draw(0);
    return;
  }
  // Two separate rounds, because a triangle drawn in one band may use corners prepared by another.
  // Run returns only when the whole round is finished.
  workers_->Run(bands, prepare);
  workers_->Run(bands, draw);
}

}  // namespace inkleap

namespace inkleap {

// Needs itemBoxes_ for every item and corners_ for those that overlap the box. It only reads
// these, so several bands of a region can run it at once.
void SoftwareCanvas::DrawItemsIn(const DrawList& list, const PixelBox& box) {
  const std::vector<DrawListItem>& items = list.Items();
  const DrawVertex* vertices = list.Vertices().data();
  const uint32_t* indices = list.Indices().data();
  const std::vector<DrawCommand>& commands = list.Commands();
  for (size_t i = 0; i < items.size(); ++i) {
    if (!itemBoxes_[i].Overlaps(box)) continue;
    const DrawListItem& item = items[i];
    for (uint32_t c = item.firstCommand; c < item.firstCommand + item.commandCount; ++c) {
      const DrawCommand& command = commands[c];
      ClipBox clip = CommandBox(command);
      // Moves x0 but leaves anchorX0 at the command's own left edge. With a command from column 10
      // and a box from column 40, runs are written from 40 but still interpolate from 10, matching
      // a full draw.
      clip.x0 = std::max(clip.x0, box.x0);
      clip.y0 = std::max(clip.y0, box.y0);
      clip.x1 = std::min(clip.x1, box.x1);
      clip.y1 = std::min(clip.y1, box.y1);
      if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) continue;
      const Texture* texture = nullptr;
      if (command.texture != NO_TEXTURE) {
        texture = Find(command.texture);
        if (texture == nullptr) continue;
      }
      const uint32_t end = command.firstIndex + command.indexCount;
      for (uint32_t k = command.firstIndex; k + 3 <= end; k += 3) DrawTriangle<true>(vertices, indices + k, texture, clip);
    }
  }
}

void SoftwareCanvas::DrawRegions(const DrawList& list, Color clear, std::span<const PixelBox> boxes) {
  const uint32_t background = Background(clear);
  StartWorkers();
  const std::vector<DrawVertex>& vertices = list.Vertices();
  // Resizing does not refresh old entries: corners of items outside the regions may be left from
  // an earlier list, and DrawItemsIn must not reach them.
  corners_.resize(vertices.size());
  const std::vector<DrawListItem>& items = list.Items();
  const PixelBox target{0, 0, width_, height_};
  itemBoxes_.resize(items.size());
  // Only the items that reach into a region are drawn: only their corners are worked out (all of
  // them when such an item points at vertices of others).
  bool borrowed = false;
  for (size_t i = 0; i < items.size(); ++i) {
    itemBoxes_[i] = ItemBox(list, items[i], target);
    const bool reached = std::any_of(boxes.begin(), boxes.end(),
                                     [&](const PixelBox& box) { return itemBoxes_[i].Overlaps(box); });
    if (!reached) continue;
    if (items[i].borrows) borrowed = true;
    else PrepareCorners(vertices, items[i].firstVertex, items[i].firstVertex + items[i].vertexCount);
  }
  // Done once after the loop, however many items borrow, since their indices may lead to any
  // vertex in the list.
  if (borrowed) PrepareCorners(vertices, 0, vertices.size());
  for (const PixelBox& region : boxes) {
    const PixelBox box = region.Intersected(target);
    if (box.Empty()) continue;
    // The box is cleared before anything is drawn because translucent pixels blend with what is
    // there, and the last frame would show through.
    for (int y = box.y0; y < box.y1; ++y) {
      uint32_t* row = pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
      std::fill(row + box.x0, row + box.x1, background);
    }
    if (workers_ == nullptr || static_cast<size_t>(box.Area()) < THREADED_REGION_PIXELS) {
      DrawItemsIn(list, box);
      continue;
    }
    // A large region in bands of its rows, as a full frame is drawn.
    const int bands = (box.y1 - box.y0 + BAND_ROWS - 1) / BAND_ROWS;
    workers_->Run(bands, [&](int band) {
      PixelBox rows = box;
      // Bands here have a fixed height and the last takes the remainder: 150 rows become 64, 64
      // and 22.
      rows.y0 = box.y0 + band * BAND_ROWS;
      rows.y1 = std::min(box.y1, rows.y0 + BAND_ROWS);
      DrawItemsIn(list, rows);
    });
  }
}

}  // namespace inkleap
