/*
 * Keeps SDL textures in a table of slots and turns a DrawList into SDL geometry calls. Texels are
 * premultiplied on upload, so Draw prepares each vertex colour both ways and picks the
 * premultiplied set for textured commands and the straight set for flat ones. Creating, updating
 * and destroying a texture each note its id in changes_, which tells whoever compares frames that
 * the same id may now show something else. Draw does not present; that is left to the caller.
 */
#include "platform/render/SdlCanvas_internal.h"

#include <SDL.h>

#include <cassert>
#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace inkleap {

namespace {

// Rounds to nearest after clamping: 0.5 becomes 127.5 and then 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

// Textures are kept premultiplied so bilinear filtering never bleeds the colour of clear texels
// into edges; they blend with this mode, and their vertex colours are premultiplied to match.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// A null rect means the whole texture, and null rgba uploads fully transparent texels. The source
// rows must be tightly packed.
void UploadPremultiplied(SDL_Texture* texture, const SDL_Rect* rect, int width, int height, const uint8_t* rgba) {
  std::vector<uint8_t> texels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  if (rgba != nullptr) {
    for (size_t i = 0; i < texels.size(); i += 4) {
      const uint32_t a = rgba[i + 3];
      // Adding 127 rounds to nearest: 200 at alpha 128 is (25600 + 127) / 255 = 100.
      for (size_t k = 0; k < 3; ++k) texels[i + k] = static_cast<uint8_t>((rgba[i + k] * a + 127) / 255);
      texels[i + 3] = static_cast<uint8_t>(a);
    }
  }
  SDL_UpdateTexture(texture, rect, texels.data(), width * 4);
}

}  // namespace

SdlCanvas::~SdlCanvas() {
  for (Entry& entry : entries_) {
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  }
}

// Ids are slot numbers plus one, and a freed slot has a null texture. The checks run in this order
// so that no slot is read for an id outside the table. The result points into entries_, so it must
// not be kept across a CreateTexture that may grow the table.
const SdlCanvas::Entry* SdlCanvas::Find(TextureId id) const {
  if (id == NO_TEXTURE || id > entries_.size() || entries_[id - 1].texture == nullptr) return nullptr;
  return &entries_[id - 1];
}

TextureId SdlCanvas::CreateTexture(int width, int height, const uint8_t* rgba) {
  assert(width > 0 && height > 0 && "texture size must be positive");
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (texture == nullptr) {
    DebugLog("render: cannot create a " + std::to_string(width) + "x" + std::to_string(height) +
             " texture: " + SDL_GetError());
    return NO_TEXTURE;
  }
  SDL_SetTextureBlendMode(texture, PremultipliedBlend());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  UploadPremultiplied(texture, nullptr, width, height, rgba);
  TextureId id;
  // The id freed last is handed out first, and the table grows only when none is free. An id kept
  // after DestroyTexture can therefore come to name another texture.
  if (!freeIds_.empty()) {
    id = freeIds_.back();
    freeIds_.pop_back();
  } else {
    entries_.emplace_back();
    id = static_cast<TextureId>(entries_.size());
  }
  entries_[id - 1] = {texture, width, height};
  changes_.Note(id);
  return id;
}

void SdlCanvas::UpdateTexture(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) {
  const Entry* entry = Find(id);
  assert(entry != nullptr && "UpdateTexture on an unknown texture");
  // With asserts compiled out, an unknown id is ignored instead of dereferencing null.
  if (entry == nullptr) return;
  assert(x >= 0 && y >= 0 && x + width <= entry->width && y + height <= entry->height &&
         "UpdateTexture outside the texture");
  const SDL_Rect rect{x, y, width, height};
  changes_.Note(id);
  UploadPremultiplied(entry->texture, &rect, width, height, rgba);
}

void SdlCanvas::DestroyTexture(TextureId id) {
  // An id freed twice must stop here: listed twice in freeIds_, it would give two later textures
  // the same slot.
  if (Find(id) == nullptr) return;
  SDL_DestroyTexture(entries_[id - 1].texture);
  entries_[id - 1] = {};
  freeIds_.push_back(id);
  changes_.Note(id);
}

Vec2 SdlCanvas::TextureSize(TextureId id) const {
  const Entry* entry = Find(id);
  return entry != nullptr ? Vec2{static_cast<float>(entry->width), static_cast<float>(entry->height)} : Vec2{};
}

void SdlCanvas::Draw(const DrawList& list, Color clear) {
  // The last clipped command of the frame before may have left its clip set, and `clipping` below
  // starts out false on the strength of this reset.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  const std::vector<DrawVertex>& vertices = list.Vertices();
  if (vertices.empty()) return;
  // Straight colours for flat triangles, premultiplied ones for textured triangles.
  const size_t premultiplied = vertices.size() * 4;
  // Two sets of four bytes per vertex, one after the other: for 3 vertices the straight colours
  // take bytes 0 to 11 and the premultiplied ones start at byte 12.
  colors_.resize(vertices.size() * 8);
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Color& c = vertices[i].color;
    const float a = Clamp01(c.a);
    colors_[4 * i] = ToByte(c.r);
    colors_[4 * i + 1] = ToByte(c.g);
    colors_[4 * i + 2] = ToByte(c.b);
    colors_[4 * i + 3] = ToByte(a);
    // Multiplied as floats and rounded once, rather than multiplying bytes that are already
    // rounded.
    colors_[premultiplied + 4 * i] = ToByte(c.r * a);
    colors_[premultiplied + 4 * i + 1] = ToByte(c.g * a);
    colors_[premultiplied + 4 * i + 2] = ToByte(c.b * a);
    colors_[premultiplied + 4 * i + 3] = ToByte(a);
  }
  // Positions and texture coordinates are read in place from the vertices; the sizeof(DrawVertex)
  // strides passed below step from one vertex to the next.
  const float* xy = &vertices[0].position.x;
  const float* uv = &vertices[0].uv.x;
  const auto* straightColors = reinterpret_cast<const SDL_Color*>(colors_.data());
  const auto* premultipliedColors = reinterpret_cast<const SDL_Color*>(colors_.data() + premultiplied);
  const int vertexCount = static_cast<int>(vertices.size());

  bool clipping = false;
  const std::vector<DrawCommand>& commands = list.Commands();
  for (size_t c = 0; c < commands.size(); ++c) {
    // A copy, because merging grows its index count.
    DrawCommand command = commands[c];
    if (command.indexCount == 0) continue;
    // Items begin commands of their own; neighbours with one texture and clip go in one call.
    while (c + 1 < commands.size() && commands[c + 1].texture == command.texture &&
           commands[c + 1].clip == command.clip && commands[c + 1].firstIndex == command.firstIndex + command.indexCount) {
      // Indices 0 to 5 followed by a command of 12 starting at 6 become one call of 18; advancing
      // c keeps the merged command from being drawn again.
      command.indexCount += commands[++c].indexCount;
    }
    if (command.clip) {
      const Rect& c = *command.clip;
      // Both edges are rounded, not the width, so clips that share an edge meet without a gap.
      // With x 10.4 and width 5.2 the edges are 10 and 16, a width of 6; rounding the width alone
      // would end at 15.
      const int x0 = static_cast<int>(std::lround(c.x)), y0 = static_cast<int>(std::lround(c.y));
      const SDL_Rect rect{x0, y0, static_cast<int>(std::lround(c.x + c.width)) - x0,
                          static_cast<int>(std::lround(c.y + c.height)) - y0};
      if (rect.w <= 0 || rect.h <= 0) continue;  // everything clipped away
      SDL_RenderSetClipRect(renderer_, &rect);
      clipping = true;
    } else if (clipping) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      clipping = false;
    }
    SDL_Texture* texture = nullptr;
    if (command.texture != NO_TEXTURE) {
      const Entry* entry = Find(command.texture);
      if (entry == nullptr) continue;  // a texture freed while still listed: draw nothing for it
      texture = entry->texture;
    }
    const SDL_Color* colors = texture != nullptr ? premultipliedColors : straightColors;
    // Indices count from the start of the whole vertex array, so each call gets all vertices and
    // only the index range differs.
    SDL_RenderGeometryRaw(renderer_, texture, xy, sizeof(DrawVertex), colors, sizeof(SDL_Color), uv,
                          sizeof(DrawVertex), vertexCount, list.Indices().data() + command.firstIndex,
                          static_cast<int>(command.indexCount), sizeof(uint32_t));
  }
}

}  // namespace inkleap
