/*
 * Supplies the common parts of the offer panels: access to the HUD and sound, and the builders of
 * the card and the video mark. AddOfferCard lays out everything above the buttons and returns the
 * frame, body text and close button, leaving the caller to add its own buttons and wire them. The
 * HUD and sound helpers do nothing when their target is absent.
 */
#include "hints/HintPanelKit_internal.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "sound/SoundManager.h"

namespace inkleap::hints {

namespace {

// Distances run down from the card's top edge: the disc ends at 30 + 96 = 126, the 44-high heading
// spans 140 to 184 and the body 192 to 288. On a card 460 high that leaves 172 for the buttons.
constexpr float ICON_DISC = 96.0f;
constexpr float ICON_TOP = 30.0f;
constexpr float HEADING_TOP = 140.0f;
constexpr float BODY_TOP = 192.0f;
constexpr float BODY_HEIGHT = 96.0f;
constexpr float SIDE = 28.0f;
constexpr Vec2 CROSS_SIZE{52, 52};
constexpr float MARK_SIZE = 34.0f;

}  // namespace

// May be null even with a controller, when that holds no HUD, so callers must check.
GameUI* Hud() { return GameController::Instance ? GameController::Instance->ui : nullptr; }

void EnableHud() {
  if (GameUI* hud = Hud()) hud->canPress = true;
}

void Play(SFX sfx) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(sfx, 1);
}

OfferCard AddOfferCard(Canvas& canvas, std::string name, std::string icon, Color iconColor, std::string heading,
                       std::string body, const HudPalette& palette, Vec2 size) {
  OfferCard card;
  card.frame = AddPanelFrame(canvas.GetGameObject(), std::move(name), size, palette);
  GameObject& face = *card.frame.card;

  GameObject& disc = AddRect(face, "Icon", {0.5f, 1}, {0.5f, 1}, {0, -ICON_TOP}, {ICON_DISC, ICON_DISC});
  Image& round = disc.AddComponent<Image>();
  round.SetSprite(Sprite::MakeCircle());
  round.SetColor(iconColor);
  round.SetRaycastTarget(false);
  AddIcon(AddFill(disc, "Mark", 20), std::move(icon), Color::White());

  LabelStyle title;
  title.size = 32;
  title.color = palette.textDark;
  title.face = FontFace::Heading;
  title.bold = true;
  AddPlacedLabel(face, "Title", std::move(heading), title, {0.5f, 1}, {0.5f, 1}, {0, -HEADING_TOP},
                 {size.x - 2 * SIDE, 44});
  LabelStyle text;
  text.size = 21;
  text.color = palette.textMuted;
  card.body = &AddPlacedLabel(face, "Body", std::move(body), text, {0.5f, 1}, {0.5f, 1}, {0, -BODY_TOP},
                              {size.x - 2 * SIDE, BODY_HEIGHT});
  card.body->SetWrap(true);
  // Long texts may shrink to 21 * 0.7 = 14.7 to fit the body's box.
  card.body->SetBestFit(true, text.size * 0.7f);

  ButtonLook cross;
  cross.face = palette.quiet;
  cross.lip = palette.quietShade;
  cross.icon = "close";
  cross.content = palette.textDark;
  // Half the side, 26, rounds the square button into a circle.
  cross.corner = CROSS_SIZE.x * 0.5f;
  card.close = &AddLipButton(face, "Close", cross, {1, 1}, {0.5f, 0.5f}, {-14, -14}, CROSS_SIZE);
  AddFrameAnimator(card.frame);
  return card;
}

// The mark is not hidden here; the panel switches the returned object by its stock.
GameObject& AddVideoMark(Button& button, const HudPalette& palette) {
  GameObject& mark = AddRect(button.GetGameObject(), "WatchVideo", {1, 1}, {0.5f, 0.5f}, {-8, -6},
                             {MARK_SIZE, MARK_SIZE});
  Image& disc = mark.AddComponent<Image>();
  disc.SetSprite(Sprite::MakeCircle());
  disc.SetColor(palette.danger);
  // Keeps the disc from taking taps meant for the button under it.
  disc.SetRaycastTarget(false);
  AddIcon(AddFill(mark, "Play", 8), "video", Color::White());
  return mark;
}

}  // namespace inkleap::hints
