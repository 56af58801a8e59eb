#include "platform/render/DrawList.h"

namespace inkleap {

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  items_.clear();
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
  if (a < open_.firstVertex || b < open_.firstVertex || c < open_.firstVertex) open_.borrows = true;
  indices_.insert(indices_.end(), {a, b, c});
  commands_.back().indexCount += 3;
}

void DrawList::BeginItem() {
  (void)Items();
  open_ = {static_cast<uint32_t>(vertices_.size()), 0, static_cast<uint32_t>(indices_.size()), 0,
           static_cast<uint32_t>(commands_.size()), 0, false};
  itemHasCommand_ = false;
}

const std::vector<DrawListItem>& DrawList::Items() const {
  // Closes the open item over what was added since it began; it stays open for more.
  DrawListItem item = open_;
  item.vertexCount = static_cast<uint32_t>(vertices_.size()) - item.firstVertex;
  item.indexCount = static_cast<uint32_t>(indices_.size()) - item.firstIndex;
  item.commandCount = static_cast<uint32_t>(commands_.size()) - item.firstCommand;
  const bool empty = item.vertexCount == 0 && item.indexCount == 0;
  const bool listed = !items_.empty() && items_.back().firstVertex == item.firstVertex &&
                      items_.back().firstIndex == item.firstIndex && items_.back().firstCommand == item.firstCommand;
  if (listed) {
    if (empty) items_.pop_back();
    else items_.back() = item;
  } else if (!empty) {
    items_.push_back(item);
  }
  return items_;
}

}  // namespace inkleap
