#pragma once
// What a sprite looks like: an SVG icon (rasterized at the size it is shown, then cached), a texture
// region, or a procedural shape drawn as anti-aliased geometry. A plain value: copy it, compare it,
// keep it in data tables. Shapes are laid out in a box of the sprite's size (units of whoever draws
// it: world units for world renderers, reference units for the UI), y up, origin at the bottom left.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <span>

#include "platform/core/Math.h"
#include "platform/geometry/Triangulate.h"
#include "platform/render/DrawList.h"

namespace inkleap {

struct RenderContext;

// The kinds of sprite.
enum class SpriteShape : uint8_t {
  Rect,         // the whole box
  RoundedRect,  // the box with corners rounded by cornerRadius
  Circle,       // the ellipse inscribed in the box
  Capsule,      // the box with its shorter sides fully round (a stadium)
  Triangle,     // base along the bottom, apex at the top centre
  Star,         // starPoints points, first one straight up, inscribed in the box
  Polygon,      // `points`, as fractions of the box (0..1 on each axis); concave allowed
  Icon,         // the SVG icon `icon` from the icon directory, fitted into the box
  Texture,      // the `uv` region of `texture`
};

struct Sprite {
  SpriteShape shape = SpriteShape::Rect;
  // Icon name without extension ("star" for assets/icons/star.svg), for SpriteShape::Icon.
  std::string icon;
  // Texture and its region (0..1), for SpriteShape::Texture.
  TextureId texture = NO_TEXTURE;
  Rect uv{0, 0, 1, 1};
  // Corner radius of a RoundedRect, in the box's units (clamped to half the shorter side).
  float cornerRadius = 0.0f;
  // Number of points of a Star, and its inner radius as a fraction of the outer one.
  int starPoints = 5;
  float starInnerRatio = 0.5f;
  // Outline of a Polygon, fractions of the box (y up).
  std::vector<Vec2> points;
  // Natural size of the box, in the drawer's units; renderers use it unless they set their own.
  Vec2 size{1, 1};
  // Where the drawer's origin sits in the box, as fractions (0.5, 0.5: the centre).
  Vec2 pivot{0.5f, 0.5f};
  // Icons and textures keep their aspect, centred in the box, instead of stretching to it.
  bool preserveAspect = true;

  bool operator==(const Sprite&) const = default;

  // Named constructors for the common cases.
  static Sprite MakeRect(Vec2 size = {1, 1});
  static Sprite MakeRoundedRect(Vec2 size, float cornerRadius);
  static Sprite MakeCircle(float diameter = 1.0f);
  static Sprite MakeCapsule(Vec2 size);
  static Sprite MakeTriangle(Vec2 size = {1, 1});
  static Sprite MakeStar(int points = 5, float innerRatio = 0.5f, float diameter = 1.0f);
  static Sprite MakePolygon(std::vector<Vec2> unitPoints, Vec2 size = {1, 1});
  static Sprite MakeIcon(std::string name, float size = 1.0f);
  static Sprite MakeTexture(TextureId texture, Rect uv = {0, 0, 1, 1}, Vec2 size = {1, 1});
};

// How a sprite is placed when drawn.
struct SpritePlacement {
  // Maps the drawer's units (y up, origin at the sprite's pivot) to target pixels.
  Mat23 toScreen{};
  // Size of the box in the drawer's units.
  Vec2 size{1, 1};
  Color tint = Color::White();
  bool flipX = false;
  bool flipY = false;
  // Texture offset added to the sprite's uv (scrolling textures); textures only.
  Vec2 uvOffset{};
  // A triangulation of a Polygon sprite's points kept by the caller (points without repeats);
  // empty: a concave polygon is triangulated on every draw.
  std::span<const TriangleIndices> polygonTriangles;
};

// Draws a sprite into the context's draw list.
void DrawSprite(RenderContext& context, const Sprite& sprite, const SpritePlacement& placement);

// Draws a sprite filling an axis-aligned rectangle of target pixels (y down), for screen-space
// drawing such as the UI; `unitsToPixels` scales the sprite's corner radius from its units to pixels.
void DrawSpriteInRect(RenderContext& context, const Sprite& sprite, const Rect& pixels, Color tint,
                      float unitsToPixels = 1.0f);

// The texture that shows an Icon or Texture sprite `pixelSize` pixels across (icons are rasterized
// on first use at a size rounded up to a few steps, so animated sizes reuse textures); nothing for
// shapes and for icons that fail to load.
std::optional<TextureId> SpriteTexture(RenderContext& context, const Sprite& sprite, float pixelSize);

// The icon `name` as a texture for showing it `pixelSize` pixels across (same rounding as above).
std::optional<TextureId> IconTexture(RenderContext& context, std::string_view name, float pixelSize);

}  // namespace inkleap
