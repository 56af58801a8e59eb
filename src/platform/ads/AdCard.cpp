#include "platform/ads/AdCard_internal.h"

#include <cmath>

#include "platform/ads/AdLook_internal.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace inkleap {

namespace {

constexpr float CARD_CORNER = 28.0f;
constexpr Vec2 HERO_SIZE{432, 290};
constexpr float HERO_INSET = 12.0f;
constexpr float HERO_CORNER = 20.0f;
constexpr float ICON_SIZE = 104.0f;
constexpr float ICON_BORDER = 6.0f;
// Left edge of the name, slogan and rating, right of the icon.
constexpr float TITLE_LEFT = 148.0f;
constexpr float FOOTER_BOTTOM = 26.0f;

// The illustration, in units from the hero's centre: the ink line from its start to the pen's nib,
// where along it the ball sits, and the star it rolls to (clear of the app icon over the hero's
// lower left corner).
constexpr Vec2 STROKE_START{-120, -60};
constexpr Vec2 STROKE_END{125, 10};
constexpr float STROKE_WIDTH = 22.0f;
constexpr float RIM = 4.0f;
constexpr float BALL_AT = 0.62f;
constexpr float BALL_SIZE = 60.0f;
constexpr Vec2 STAR_AT{-170, -36};
constexpr float STAR_SIZE = 56.0f;
constexpr float PEN_SIZE = 96.0f;
// The pen icon's nib (26, 102 on its 128 grid, y down) as a pivot fraction, y up.
constexpr Vec2 PEN_NIB{26.0f / 128.0f, 1.0f - 102.0f / 128.0f};

Image& AddShape(GameObject& parent, std::string name, Sprite sprite, Color color, Vec2 at, Vec2 size) {
  Image& image = AdLook::AddImage(parent, std::move(name), std::move(sprite), color);
  AdLook::Place(image.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
  image.SetRaycastTarget(false);
  return image;
}

// A capsule from `from` to `to`, `width` across.
void AddBand(GameObject& parent, std::string name, Vec2 from, Vec2 to, float width, Color color) {
  const Vec2 along = to - from;
  Image& band = AddShape(parent, std::move(name), Sprite::MakeCapsule({1, 1}), color, (from + to) * 0.5f,
                         {along.Length() + width, width});
  band.GetTransform().SetLocalRotation(std::atan2(along.y, along.x) * RAD2DEG);
}

// A ball dropped onto a line just drawn, rolling down it to the star.
void BuildHeroArt(GameObject& hero) {
  AddShape(hero, "Glow", Sprite::MakeCircle(), AdLook::PANEL.WithAlpha(0.6f), {-140, 60}, {150, 150});
  AddShape(hero, "Bubble", Sprite::MakeCircle(), AdLook::PINK.WithAlpha(0.1f), {150, -85}, {90, 90});

  AddShape(hero, "StarGlow", Sprite::MakeCircle(), AdLook::MEDAL_GOLD.WithAlpha(0.28f), STAR_AT, {76, 76});
  AddShape(hero, "Star", Sprite::MakeIcon("star"), AdLook::MEDAL_GOLD, STAR_AT, {STAR_SIZE, STAR_SIZE});
  AddShape(hero, "Twinkle", Sprite::MakeStar(4, 0.35f), AdLook::MEDAL_GOLD, STAR_AT + Vec2{-34, 40}, {16, 16});
  AddShape(hero, "Twinkle", Sprite::MakeStar(4, 0.35f), AdLook::MEDAL_GOLD, STAR_AT + Vec2{38, 30}, {12, 12});

  AddBand(hero, "StrokeRim", STROKE_START, STROKE_END, STROKE_WIDTH + 2 * RIM, AdLook::Shade(AdLook::INK_BLUE));
  AddBand(hero, "Stroke", STROKE_START, STROKE_END, STROKE_WIDTH, AdLook::INK_BLUE);

  // The ball rests on the line: off it along its normal by its radius and half the line.
  const Vec2 along = STROKE_END - STROKE_START;
  const Vec2 normal = Vec2{-along.y, along.x} / along.Length();
  const Vec2 ball = STROKE_START + along * BALL_AT + normal * (BALL_SIZE * 0.5f + STROKE_WIDTH * 0.5f + RIM);
  const Vec2 fall{10, 48};  // where it was a moment ago, and before that
  AddShape(hero, "Trail", Sprite::MakeCircle(), AdLook::BALL_ORANGE.WithAlpha(0.12f), ball + fall * 2.0f, {44, 44});
  AddShape(hero, "Trail", Sprite::MakeCircle(), AdLook::BALL_ORANGE.WithAlpha(0.28f), ball + fall, {52, 52});
  AddShape(hero, "BallRim", Sprite::MakeCircle(), AdLook::Shade(AdLook::BALL_ORANGE), ball, {BALL_SIZE, BALL_SIZE});
  AddShape(hero, "Ball", Sprite::MakeCircle(), AdLook::BALL_ORANGE, ball,
           {BALL_SIZE - 2 * RIM, BALL_SIZE - 2 * RIM});
  AddShape(hero, "Shine", Sprite::MakeCircle(), AdLook::PANEL.WithAlpha(0.45f), ball + Vec2{-10, 10}, {14, 14});

  Image& pen = AddShape(hero, "Pen", Sprite::MakeIcon("pen"), Color::White(), STROKE_END, {PEN_SIZE, PEN_SIZE});
  pen.GetRectTransform().SetPivot(PEN_NIB);
}

// A text child at a top-left anchored box of the card.
Text& AddCardText(GameObject& card, std::string name, std::string text, Vec2 topLeft, Vec2 size,
                  const AdLook::Label& style) {
  GameObject& holder = CreateUiObject(card, name + "Box");
  AdLook::Place(holder, {0, 1}, {0, 1}, topLeft, size);
  return AdLook::AddLabel(holder, std::move(name), std::move(text), style);
}

}  // namespace

void BuildIconTile(GameObject& object, const std::string& icon, float corner) {
  Image& face = AdLook::AddLippedBox(object, AdLook::BUTTON_VIDEO, AdLook::BUTTON_VIDEO_SHADOW, corner);
  Image& drop = AdLook::AddImage(face.GetGameObject(), "Glyph", Sprite::MakeIcon(icon), Color::White());
  drop.GetRectTransform().Stretch(corner * 0.7f);
  drop.SetRaycastTarget(false);
}

GameObject& BuildAdCard(GameObject& parent, const HouseCreative& creative) {
  GameObject& card = CreateUiObject(parent, "AdCard");
  AdLook::Place(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, AD_CARD_SIZE);
  AdLook::AddLippedBox(card, AdLook::PANEL, AdLook::PANEL_SHADOW, CARD_CORNER);

  Image& hero = AdLook::AddImage(card, "Hero", Sprite::MakeRoundedRect({1, 1}, HERO_CORNER), AdLook::HERO_BACKGROUND);
  AdLook::Place(hero.GetGameObject(), {0.5f, 1}, {0.5f, 1}, {0, -HERO_INSET}, HERO_SIZE);
  hero.SetRaycastTarget(false);
  BuildHeroArt(hero.GetGameObject());

  // The icon sits on the hero's lower edge, in a white frame, like a store page's.
  const float iconTop = -(HERO_INSET + HERO_SIZE.y) + 52;
  Image& frame = AdLook::AddImage(card, "IconFrame", Sprite::MakeRoundedRect({1, 1}, 28), AdLook::PANEL);
  AdLook::Place(frame.GetGameObject(), {0, 1}, {0, 1}, {28, iconTop}, {ICON_SIZE, ICON_SIZE});
  GameObject& icon = CreateUiObject(frame.GetGameObject(), "Icon");
  icon.GetComponent<RectTransform>()->Stretch(ICON_BORDER);
  BuildIconTile(icon, creative.icon, 22);

  AddCardText(card, "Headline", creative.headline, {TITLE_LEFT, -318}, {300, 40},
              {.size = 30, .face = FontFace::Heading, .bold = true, .horizontal = HorizontalAlign::Left});
  AddCardText(card, "Tagline", creative.tagline, {TITLE_LEFT, -364}, {280, 26},
              {.size = 20, .color = AdLook::TEXT_MUTED, .horizontal = HorizontalAlign::Left});

  GameObject& about = CreateUiObject(card, "AboutBox");
  AdLook::Place(about, {0.5f, 1}, {0.5f, 1}, {0, -428}, {400, 84});
  Text& line = AdLook::AddLabel(about, "About", creative.about, {.size = 21});
  line.SetLineSpacing(1.1f);

  GameObject& footer = CreateUiObject(card, "Footer");
  AdLook::Place(footer, {0.5f, 0}, {0.5f, 0}, {0, FOOTER_BOTTOM}, AD_FOOTER_SIZE);
  return card;
}

}  // namespace inkleap
