#include "platform/render/DrawList.h"

#include <algorithm>
#include <cstdint>

namespace inkleap {

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  items_.clear();
  closed_ = 0;
  checked_ = 0;
  open_ = {};
  itemHasCommand_ = false;
  texture_ = NO_TEXTURE;
  clip_.reset();
}

void DrawList::SetState(TextureId texture, std::optional<Rect> clip) {
  texture_ = texture;
  clip_ = clip;
}

uint32_t DrawList::AddVertex(const DrawVertex& vertex) {
  vertices_.push_back(vertex);
  return static_cast<uint32_t>(vertices_.size() - 1);
}

void DrawList::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  if (!itemHasCommand_ || commands_.back().texture != texture_ || commands_.back().clip != clip_) {
    commands_.push_back({texture_, clip_, static_cast<uint32_t>(indices_.size()), 0});
    itemHasCommand_ = true;
  }
  indices_.insert(indices_.end(), {a, b, c});
  commands_.back().indexCount += 3;
}

void DrawList::BeginItem() {
  CloseOpenItem();
  closed_ = items_.size();
  open_ = {static_cast<uint32_t>(vertices_.size()), 0, static_cast<uint32_t>(indices_.size()), 0,
           static_cast<uint32_t>(commands_.size()), 0, false};
  itemHasCommand_ = false;
}

void DrawList::MarkSolid(const Rect& area) {
  float x0 = area.x, y0 = area.y, x1 = area.x + area.width, y1 = area.y + area.height;
  if (clip_) {
    x0 = std::max(x0, clip_->x);
    y0 = std::max(y0, clip_->y);
    x1 = std::min(x1, clip_->x + clip_->width);
    y1 = std::min(y1, clip_->y + clip_->height);
  }
  if (!(x0 < x1 && y0 < y1)) return;  // empty, or not a number
  if ((x1 - x0) * (y1 - y0) > open_.solid.width * open_.solid.height) open_.solid = {x0, y0, x1 - x0, y1 - y0};
}

void DrawList::CloseOpenItem() const {
  DrawListItem item = open_;
  item.vertexCount = static_cast<uint32_t>(vertices_.size()) - item.firstVertex;
  item.indexCount = static_cast<uint32_t>(indices_.size()) - item.firstIndex;
  item.commandCount = static_cast<uint32_t>(commands_.size()) - item.firstCommand;
  const bool empty = item.vertexCount == 0 && item.indexCount == 0;
  const bool listed = items_.size() > closed_;
  if (listed) {
    if (empty) items_.pop_back();
    else items_.back() = item;
  } else if (!empty) {
    items_.push_back(item);
  }
}

const std::vector<DrawListItem>& DrawList::Items() const {
  // Closes the open item over what was added since it began (it stays open for more), and finds
  // the items that point at vertices outside their own: worked out here, not as triangles are
  // added, so that a list only drawn in full pays nothing for it.
  CloseOpenItem();
  for (size_t i = checked_; i < items_.size(); ++i) {
    DrawListItem& item = items_[i];
    const uint32_t* index = indices_.data() + item.firstIndex;
    uint32_t low = UINT32_MAX, high = 0;
    for (uint32_t k = 0; k < item.indexCount; ++k) {
      low = std::min(low, index[k]);
      high = std::max(high, index[k]);
    }
    item.borrows = item.indexCount > 0 && (low < item.firstVertex || high >= item.firstVertex + item.vertexCount);
  }
  checked_ = closed_;  // the open item may still grow
  return items_;
}

}  // namespace inkleap
