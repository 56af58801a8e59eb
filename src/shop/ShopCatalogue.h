#pragma once
// The shop's catalogues: the pens and the stroke effects, in list order (index = id), read from
// assets/shop/pens.json and assets/shop/effects.json. Prices come from here and nowhere else.
//
// A pen is the drawing tool's picture and the way its ink lies on a stroke: layers drawn over the
// stroke's own colour (a sheen, bristle streaks, graphite grain, wax specks), each a line along the
// stroke, narrower than it so the stroke's outline is still the shape that collides. An effect is
// the trail of particles the pen leaves while drawing; effect 0 is no trail.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Result.h"
#include "platform/graphics/ParticleSystem.h"

namespace inkleap {

// One line a pen lays along its stroke, over the stroke's colour.
struct StrokeLayer {
  // Width as a share of the stroke's width (0 .. 1].
  float width = 0.3f;
  // Distance from the centre line as a share of the stroke's width, to the left (-) or right (+)
  // of the drawing direction; the layer stays inside the stroke.
  float offset = 0.0f;
  // Mixes the stroke's colour toward white (+) or black (-), -1 .. 1.
  float shade = 0.5f;
  float alpha = 1.0f;
  // Dashes along it, world units; 0: a solid line.
  float dash = 0.0f;
  float gap = 0.0f;

  friend bool operator==(const StrokeLayer&, const StrokeLayer&) = default;
};

struct Pen {
  int id = 0;
  std::string name;
  // The picture in the shop and on screen while drawing (an icon of assets/icons).
  std::string icon;
  int coinPrice = 0;
  std::vector<StrokeLayer> layers;

  int GetID() const { return id; }
  const std::string& GetSprite() const { return icon; }
};

// How an effect's particles look and move.
struct TrailLook {
  ParticleShape shape = ParticleShape::Circle;
  // The icon of ParticleShape::Icon.
  std::string icon;
  // A second colour: each particle a blend of the two (or one of them when `pick`).
  Color color2 = Color::White();
  bool pick = false;
  float rate = 40.0f;           // particles per second while drawing
  FloatRange size{0.1f, 0.18f};  // world units
  FloatRange lifetime{0.5f, 0.8f};
  FloatRange speed{0.2f, 0.6f};
  float gravity = 0.0f;          // x 9.81, negative rises
  float endSize = 0.5f;          // size at the end of life, x start size
  FloatRange spin{0.0f};         // degrees per second
};

struct Effect {
  int id = 0;
  std::string name;
  // The shop's picture, tinted with `color`.
  std::string icon;
  int coinPrice = 0;
  // Tints the trail and the shop's picture.
  Color color = Color::White();
  TrailLook trail;

  int GetID() const { return id; }
  const std::string& GetSprite() const { return icon; }
};

struct ShopCatalogue {
  std::vector<Pen> pens;
  std::vector<Effect> effects;

  // The catalogue in `penText` and `effectText` (the two files' contents); a file that breaks a
  // rule is refused with the entry and the rule named.
  static Result<ShopCatalogue> Parse(std::string_view penText, std::string_view effectText);
  // The catalogue of the two files in `folder`.
  static Result<ShopCatalogue> Load(const std::filesystem::path& folder);
  // The shipped catalogue (assets/shop).
  static std::filesystem::path DefaultFolder();
};

}  // namespace inkleap
