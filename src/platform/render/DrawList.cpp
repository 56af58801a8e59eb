/*
 * Collects vertices and indices in flat arrays and splits the indices into commands, opening a new
 * one only when a triangle arrives under a different texture or clip.
 */
#include "platform/render/DrawList.h"

namespace inkleap {

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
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
  // Compares with the last command rather than the last SetState, so state changes without
  // triangles leave no empty commands.
  if (commands_.empty() || commands_.back().texture != texture_ || commands_.back().clip != clip_) {
    commands_.push_back({texture_, clip_, static_cast<uint32_t>(indices_.size()), 0});
  }
  indices_.insert(indices_.end(), {a, b, c});
  commands_.back().indexCount += 3;
}

}  // namespace inkleap
