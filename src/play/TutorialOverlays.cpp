/*
 * Builds the tutorial cards and the daily ribbon under the HUD and hands them to the game
 * controller. CreateTutorialOverlays makes one hidden card per row of the caption table and files
 * it by level, so it has to run before ShowFor can find anything. ShowFor picks the card for an
 * attempt and restarts its clock; Update then ages that card each frame, fades it and hides it.
 * The two share the handle of the shown card and its age.
 */
#include "play/TutorialOverlays.h"

#include <algorithm>
#include <array>

#include "drawing/DrawingManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "play/GameUIKit.h"

namespace inkleap {

namespace {

// Under the HUD's two top rows, across the screen.
constexpr Vec2 CARD_AT{0, -124};
constexpr Vec2 CARD_SIZE{500, 58};
constexpr float ICON_SIZE = 40.0f;
// The daily ribbon: behind the HUD's top row.
constexpr float RIBBON_HEIGHT = 120.0f;
constexpr Color DAILY_RIBBON = Color::FromRgb(0xFFE3A8);

// The array size must match the rows: with fewer rows the rest would be filled with level 0 and
// null texts. Levels must be unique, because the cards are stored by level and a second row would
// replace the first.
constexpr std::array<TutorialCaption, 17> CAPTIONS{{
    {4, "next", "Strokes drawn in an upward area fall up"},
    {7, "lock", "A striped area keeps its strokes where you draw them"},
    {10, "star", "A star takes only a stroke of its own colour"},
    {14, "close", "A dead zone destroys what has its colour"},
    {18, "star_box", "Push the star box into the zone of its colour"},
    {25, "star_box", "The star box takes the stars it rolls through"},
    {29, "next", "Drop the blocks of the colour shown out of the level"},
    {33, "next", "Some blocks fall sideways or up: their arrow says which"},
    {35, "ink_drop", "Water: metal sinks, wood rises, plastic floats"},
    {38, "exclamation", "A crate explodes when something hits it hard"},
    {41, "star_box", "A still stroke is a mirror: hold the beam on the box"},
    {44, "next", "A fan blows everything along its column"},
    {46, "ghost", "A ghost is caught only by a block of its colour"},
    {49, "unlock", "A button opens the door of its colour"},
    {51, "star_box", "A hook catches a box that falls through it"},
    {52, "star_box", "A rope swings: knock the box to set it moving"},
    {54, "next", "A spring pad throws back what lands on it"},
}};

// An object without a CanvasGroup is left as it is, so a card relies on the group BuildCard adds;
// without it the card would not fade.
void SetAlpha(GameObject& object, float alpha) {
  if (CanvasGroup* group = object.GetComponent<CanvasGroup>()) group->SetAlpha(alpha);
}

GameObject& BuildCard(GameObject& parent, const TutorialCaption& caption, const HudPalette& palette) {
  GameObject& card = AddRect(parent, "Tutorial " + std::to_string(caption.level), {0.5f, 1}, {0.5f, 1}, CARD_AT,
                             CARD_SIZE);
  // This group also carries the fade. Blocking is off so that a stroke can start beneath the card.
  card.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  AddRounded(AddFill(card, "Lip"), palette.panelShadow);
  GameObject& face = AddFill(card, "Face");
  face.GetComponent<RectTransform>()->SetOffsets({0, HUD_LIP}, {0, 0});
  AddRounded(face, palette.panel);
  GameObject& icon = AddRect(face, "Icon", {0, 0.5f}, {0, 0.5f}, {14, 0}, {ICON_SIZE, ICON_SIZE});
  AddIcon(icon, caption.icon, palette.secondary);
  LabelStyle line;
  line.size = 18;
  line.color = palette.textDark;
  line.bold = true;
  // The text box is 500 - 40 - 44 = 416 wide and sits 28 right of the middle, which leaves room
  // for the icon on the left.
  AddPlacedLabel(face, "Text", caption.text, line, {0.5f, 0.5f}, {0.5f, 0.5f}, {ICON_SIZE * 0.5f + 8, 0},
                 {CARD_SIZE.x - ICON_SIZE - 44, CARD_SIZE.y - 12});
  card.SetActive(false);
  return card;
}

}  // namespace

std::span<const TutorialCaption> TutorialCaptions() { return CAPTIONS; }

// Hides every card before choosing, so a change of level or mode leaves no old card behind, and a
// new attempt at the same level starts its card afresh.
void TutorialCards::ShowFor(int level, bool normalMode) {
  for (auto& [cardLevel, card] : cards) {
    if (GameObject* o = card.Get()) o->SetActive(false);
  }
  shown_ = nullptr;
  if (!normalMode) return;
  const auto it = cards.find(level);
  if (it == cards.end() || !it->second) return;
  shown_ = it->second;
  shown_->SetActive(true);
  // An earlier fade may have left this card at alpha 0.
  SetAlpha(*shown_.Get(), 1.0f);
  age_ = 0.0f;
}

GameObject* TutorialCards::Shown() const { return shown_.Get(); }

void TutorialCards::Update() {
  GameObject* card = shown_.Get();
  if (!card) return;
  // The clock stands while a panel holds the level (a tutorial message over it).
  const GameController* game = GameController::Instance;
  // Unscaled time keeps the card's clock independent of the game's time scale. Without a
  // controller or HUD the clock simply runs.
  if (!game || !game->ui || game->ui->canPress) age_ += GetTime().UnscaledDeltaTime();
  // The player's first stroke: the card has been read.
  if (const DrawingManager* drawing = DrawingManager::Instance; drawing && drawing->IsDrawing()) {
    // Jumps to the start of the fade; the maximum keeps a card that is already fading from turning
    // opaque again.
    age_ = std::max(age_, SHOW_SECONDS);
  }
  const float left = SHOW_SECONDS + FADE_SECONDS - age_;
  // At age 3 the quotient is 1.5 / 0.5 = 3, clamped to 1; at age 4.25 it is 0.5, and at 4.5 it
  // reaches 0.
  SetAlpha(*card, std::clamp(left / FADE_SECONDS, 0.0f, 1.0f));
  if (left <= 0.0f) {
    card->SetActive(false);
    shown_ = nullptr;
  }
}

void CreateTutorialOverlays(GameObject& hud, GameController& game) {
  const HudPalette palette = LoadHudPalette();
  // The daily ribbon sits behind everything of the HUD.
  GameObject& ribbon = AddRect(hud, "TopPanel", {0.5f, 1}, {0.5f, 1}, {0, 0}, {0, RIBBON_HEIGHT});
  // Replaces the point anchors with ones that span the parent's width, so the size delta of 0
  // below means full width.
  ribbon.GetComponent<RectTransform>()->SetAnchors({0, 1}, {1, 1});
  ribbon.GetComponent<RectTransform>()->SetSizeDelta({0, RIBBON_HEIGHT});
  Image& band = AddRounded(ribbon, DAILY_RIBBON, 0.0f);
  band.SetRaycastTarget(false);
  GameObject& calendar = AddRect(ribbon, "Calendar", {0.5f, 0}, {0.5f, 0}, {0, 6}, {26, 26});
  AddIcon(calendar, "calendar", palette.medalGoldShade);
  ribbon.SetSiblingIndex(0);
  ribbon.SetActive(false);
  game.topPanelImage = &ribbon;

  GameObject& tut = AddFill(hud, "Tutorials");
  tut.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  TutorialCards& cards = tut.AddComponent<TutorialCards>();
  for (const TutorialCaption& caption : CAPTIONS) cards.cards[caption.level] = &BuildCard(tut, caption, palette);
  game.tut = &tut;
  // The subscript would add an empty handle for a level without a caption, so ask only for levels
  // in the table.
  auto card = [&cards](int level) { return cards.cards[level]; };
  game.tutLv4 = card(4);
  game.tutLv7 = card(7);
  game.tutLv10 = card(10);
  game.tutLv14 = card(14);
  game.tutLv18 = card(18);
  game.tutLv25 = card(25);
}

}  // namespace inkleap
