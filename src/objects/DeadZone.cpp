#include "objects/DeadZone.h"

#include <cmath>
#include <functional>

#include "drawing/BlockDrawing.h"
#include "objects/Block.h"
#include "objects/ObjectLook_internal.h"
#include "objects/ObjectServices_internal.h"
#include "objects/StarBox.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/core/Scene.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "play/GameLayers.h"
#include "play/LevelMap.h"
#include "theme/ClassLook.h"

namespace inkleap {

namespace {

// A dead zone must not pass for a static draw area (whose hatch runs one way): a net of stripes
// both ways over a deeper fill, a heavy border, and a danger badge (a cross on a white disc)
// beside its class glyph.
constexpr float STRIPE_SPACING = 0.26f;
constexpr float STRIPE_WIDTH = 0.05f;
constexpr float FILL_ALPHA = 0.38f;
constexpr float STRIPE_ALPHA = 0.8f;
constexpr float BORDER_WIDTH = 0.08f;
constexpr float BADGE_FRACTION = 0.55f;
constexpr float BADGE_MAX = 0.5f;

// Keeps the part of a convex polygon where `inside` holds for the signed distance `side`.
std::vector<Vec2> Clip(const std::vector<Vec2>& polygon, const std::function<float(Vec2)>& side) {
  std::vector<Vec2> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const float da = side(a), db = side(b);
    if (da >= 0.0f) kept.push_back(a);
    // An edge whose ends lie on different sides adds its crossing point. With da = 1 and db = -3
    // the fraction is 1 / 4, a quarter of the way from a to b. The differing signs also keep the
    // divisor from being zero.
    if ((da >= 0.0f) != (db >= 0.0f)) kept.push_back(Lerp(a, b, da / (da - db)));
  }
  return kept;
}

// The stripes x + `slope` y in [k, k + w] of a box of `size` centred on the origin (slope 1 or -1),
// each as fractions of the box.
std::vector<std::vector<Vec2>> Stripes(Vec2 size, float slope) {
  const Vec2 half = size * 0.5f;
  const std::vector<Vec2> box{-half, {half.x, -half.y}, half, {-half.x, half.y}};
  const float sqrt2 = std::sqrt(2.0f);
  const float spacing = STRIPE_SPACING * sqrt2, width = STRIPE_WIDTH * sqrt2;
  std::vector<std::vector<Vec2>> stripes;
  for (float k = -half.x - half.y; k < half.x + half.y; k += spacing) {
    std::vector<Vec2> stripe = Clip(box, [k, slope](Vec2 p) { return p.x + slope * p.y - k; });
    stripe = Clip(stripe, [k, width, slope](Vec2 p) { return k + width - (p.x + slope * p.y); });
    if (stripe.size() < 3) continue;
    for (Vec2& p : stripe) p = {(p.x + half.x) / size.x, (p.y + half.y) / size.y};
    stripes.push_back(std::move(stripe));
  }
  return stripes;
}

}  // namespace

DeadZone& DeadZone::Create(GameObject& parent, const DeadZoneDef& def) {
  GameObject& object = CreatePiece(parent, std::string(DeadZoneDef::KIND), def.position, def.rotation);
  object.SetLayer(layers::GOAL);
  object.AddComponent<BoxCollider2D>(def.size).SetIsTrigger(true);
  DeadZone& zone = object.AddComponent<DeadZone>();
  zone.type = def.type;

  auto addPicture = [&](Sprite sprite, float alpha, int order) {
    SpriteRenderer& picture = object.AddComponent<SpriteRenderer>();
    picture.sprite = std::move(sprite);
    picture.color = Color::White().WithAlpha(alpha);
    picture.SetSortingLayerName(LEVEL_LAYER);
    picture.sortingOrder = order;
    zone.sr.push_back(&picture);
  };
  addPicture(Sprite::MakeRect(def.size), FILL_ALPHA, ZONE_ORDER);
  for (const float slope : {1.0f, -1.0f}) {
    for (std::vector<Vec2>& stripe : Stripes(def.size, slope)) {
      addPicture(Sprite::MakePolygon(std::move(stripe), def.size), STRIPE_ALPHA, ZONE_ORDER + 1);
    }
  }
  const Vec2 half = def.size * 0.5f;
  const Vec2 corners[] = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
  LineRenderer& border = object.AddComponent<LineRenderer>();
  border.useWorldSpace = false;
  border.loop = true;
  border.SetWidth(BORDER_WIDTH);
  border.SetPositions(corners);
  border.SetSortingLayerName(LEVEL_LAYER);
  border.sortingOrder = ZONE_ORDER + 2;
  // The badge and the glyph side by side along the zone's longer side (the glyph alone for class
  // None, which has none).
  const float badge = std::min(BADGE_MAX, BADGE_FRACTION * std::min(def.size.x, def.size.y));
  const float glyphSize = GlyphSizeFor({-half.x, -half.y, def.size.x, def.size.y});
  const bool hasGlyph = !ClassGlyphOf(def.type).empty();
  const Vec2 apart = def.size.x >= def.size.y ? Vec2{0.55f * badge, 0} : Vec2{0, 0.55f * badge};
  GameObject& mark = object.GetScene().CreateObject("Danger", &object);
  mark.GetTransform().SetLocalPosition(hasGlyph ? -apart : Vec2{});
  SpriteRenderer& disc = mark.AddComponent<SpriteRenderer>();
  disc.sprite = Sprite::MakeCircle(badge);
  disc.color = Color::White().WithAlpha(0.92f);
  disc.SetSortingLayerName(LEVEL_LAYER);
  disc.sortingOrder = ZONE_ORDER + 3;
  zone.dangerCross = &AddIconChild(mark, "Cross", "close", 0.7f * badge, ZONE_ORDER + 4);
  AddClassGlyph(object, def.type, NO_THEME_COLOR, std::min(glyphSize, badge), hasGlyph ? apart : Vec2{},
                ZONE_ORDER + 3);
  object.SetActive(true);
  return zone;
}

void DeadZone::Init() {
  if (type == BlockType::None) {
    const LevelMap* levelMap = GetGameObject().GetComponentInParent<LevelMap>();
    mainColor = levelMap ? ThemeMaterialColorOf(levelMap->themeId) : NO_THEME_COLOR;
  } else {
    mainColor = ClassColorOf(type, NO_THEME_COLOR);
  }
  for (SpriteRenderer* picture : sr) {
    if (picture) picture->color = mainColor.WithAlpha(picture->color.a);
  }
  // The border and the glyph are drawn on top of the tinted pictures.
  if (LineRenderer* border = GetGameObject().GetComponent<LineRenderer>()) border->SetColor(ShadeOf(mainColor));
  for (SpriteRenderer* glyph : GetGameObject().GetComponentsInChildren<SpriteRenderer>(true)) {
    if (&glyph->GetGameObject() != &GetGameObject() && glyph->GetGameObject().Name() != "Danger") {
      glyph->color = GlyphTint(mainColor);
    }
  }
  if (SpriteRenderer* cross = dangerCross.Get()) cross->color = ShadeOf(mainColor);
}

void DeadZone::OnTriggerEnter2D(Collider2D& other) {
  GameObject& object = other.GetGameObject();
  if (object.CompareTag(tags::BLOCK)) {
    // Level blocks and drawn strokes share one tag, so the component found decides which kind of
    // Destroy is called.
    if (Block* block = object.GetComponent<Block>()) {
      if (block->type == type) block->Destroy();
    } else if (BlockDrawing* stroke = object.GetComponent<BlockDrawing>()) {
      // The stroke's explosion shows at the zone.
      if (stroke->type == type) stroke->Destroy(GetTransform().Position());
    }
  } else if (object.CompareTag(tags::STAR_BOX)) {
    StarBox* box = object.GetComponent<StarBox>();
    if (box && box->type == type) box->Destroy();
  }
}

}  // namespace inkleap
