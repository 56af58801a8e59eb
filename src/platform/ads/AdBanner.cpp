/*
 * Lays out the banner as one strip image with its icon tile, two lines of text, a badge and an
 * action picture as children. Create makes the canvas, attaches the component and builds the
 * contents once; after that Update only refits the canvas. The strip is left catching touches,
 * while the decorations that would compete with it are mostly told to let them through.
 */
#include "platform/ads/AdBanner.h"

#include "platform/ads/AdCard_internal.h"
#include "platform/ads/AdLook_internal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace inkleap {

namespace {
constexpr float PADDING = 12.0f;
constexpr float TILE = 58.0f;
constexpr float HAIRLINE = 2.0f;
constexpr Vec2 ACTION_SIZE{92, 50};
}  // namespace

AdBanner& AdBanner::Create(Scene& scene, int sortingOrder, const HouseCreative& creative) {
  Canvas& canvas = CreateCanvas(scene, "BannerAd", sortingOrder);
  AdLook::FitInside(canvas);
  AdBanner& banner = canvas.GetGameObject().AddComponent<AdBanner>();
  banner.Build(creative);
  return banner;
}

// The canvas is on the banner's own object because Create adds the component there; this lookup
// depends on that.
void AdBanner::Update() { AdLook::FitInside(*GetGameObject().GetComponent<Canvas>()); }

void AdBanner::Build(const HouseCreative& creative) {
  Image& strip = AdLook::AddImage(GetGameObject(), "Strip", Sprite::MakeRect(), AdLook::PANEL);
  RectTransform& rect = strip.GetRectTransform();
  // Anchored to both bottom corners with a width delta of 0, the strip is as wide as its parent at
  // any screen shape.
  rect.SetAnchors({0, 0}, {1, 0});
  rect.SetPivot({0.5f, 0});
  rect.SetAnchoredPosition({0, 0});
  rect.SetSizeDelta({0, HEIGHT});
  GameObject& body = strip.GetGameObject();

  Image& line = AdLook::AddImage(body, "Hairline", Sprite::MakeRect(), AdLook::PANEL_SHADOW);
  RectTransform& lineRect = line.GetRectTransform();
  lineRect.SetAnchors({0, 1}, {1, 1});
  lineRect.SetPivot({0.5f, 1});
  lineRect.SetAnchoredPosition({0, 0});
  lineRect.SetSizeDelta({0, HAIRLINE});
  line.SetRaycastTarget(false);

  GameObject& tile = CreateUiObject(body, "Icon");
  // Half a hairline down centres the tile in the area below the line: that area is 84 - 2 = 82
  // high, so its middle is at 41, one unit under the strip's middle at 42.
  AdLook::Place(tile, {0, 0.5f}, {0, 0.5f}, {PADDING + 4, -HAIRLINE * 0.5f}, {TILE, TILE});
  BuildIconTile(tile, creative.icon, 14);

  // The tile ends at 12 + 4 + 58 = 74, and a gap of 14 puts the text at 88.
  const float textLeft = PADDING + 4 + TILE + 14;
  GameObject& nameBox = CreateUiObject(body, "HeadlineBox");
  // The headline's box stands on the strip's middle line and the tagline's hangs 2 units below it,
  // so the two cannot overlap whatever their heights.
  AdLook::Place(nameBox, {0, 0.5f}, {0, 0}, {textLeft, 0}, {260, 32});
  AdLook::AddLabel(nameBox, "Headline", creative.headline,
                   {.size = 26, .face = FontFace::Heading, .bold = true, .horizontal = HorizontalAlign::Left});
  GameObject& sloganBox = CreateUiObject(body, "TaglineBox");
  AdLook::Place(sloganBox, {0, 0.5f}, {0, 1}, {textLeft, -2}, {260, 24});
  AdLook::AddLabel(sloganBox, "Tagline", creative.tagline,
                   {.size = 17, .color = AdLook::TEXT_MUTED, .horizontal = HorizontalAlign::Left});

  Image& badge = AdLook::AddImage(body, "AdBadge", Sprite::MakeRoundedRect({1, 1}, 5), AdLook::MEDAL_GOLD);
  AdLook::Place(badge.GetGameObject(), {0, 1}, {0, 1}, {0, -HAIRLINE}, {30, 18});
  badge.SetRaycastTarget(false);
  AdLook::AddLabel(badge.GetGameObject(), "Label", "Ad", {.size = 12, .bold = true});

  GameObject& action = CreateUiObject(body, "Action");
  AdLook::Place(action, {1, 0.5f}, {1, 0.5f}, {-PADDING - 4, -HAIRLINE * 0.5f}, ACTION_SIZE);
  // Radius 25 is half of the action's height of 50, which gives it a pill shape. No Button is
  // added, so a tap here triggers nothing.
  Image& face = AdLook::AddLippedBox(action, AdLook::BUTTON_PRIMARY, AdLook::BUTTON_PRIMARY_SHADOW, 25);
  Image& arrow = AdLook::AddImage(face.GetGameObject(), "Icon", Sprite::MakeIcon("next"), AdLook::TEXT_LIGHT);
  AdLook::Place(arrow.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {32, 32});
  arrow.SetRaycastTarget(false);
}

}  // namespace inkleap
