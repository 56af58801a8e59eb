/*
 * Drives the in-play cues: a card for an attempt that ran out of ink or lost its star box, a pill
 * by the finger for strokes outside the drawing area, and a beating retry button. CreatePlayCues
 * builds the card and the pill hidden; afterwards they are only switched on and off. BoxLost and
 * OutsideArea are called from outside, while the out-of-ink case is found by Update, which polls
 * the ink and the physics bodies. Both card messages share one object, so `boxLost_` tells which
 * one is up. Clean resets everything, and Update calls it when the attempt's content changes.
 */
#include "play/PlayCues.h"

#include <algorithm>
#include <cmath>

#include "drawing/DrawingManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "play/GameUIKit.h"
#include "play/LevelMap.h"

namespace inkleap {

namespace {

// Under the top row of the HUD, centred: where the out-of-ink card sits.
constexpr Vec2 INK_CUE_AT{0, -176};
constexpr Vec2 INK_CUE_SIZE{300, 86};
constexpr Vec2 AREA_CUE_SIZE{250, 44};
// The draw-inside pill floats this far above the finger, reference units.
constexpr float AREA_CUE_LIFT = 70.0f;
// The retry button's pulse: how much it grows and how fast it beats.
constexpr float PULSE_GROWTH = 0.14f;
// At 2.2 beats a second one beat lasts about 0.45 s.
constexpr float PULSE_PER_SECOND = 2.2f;
constexpr float TWO_PI = 6.2831853f;

void SetAlpha(const Handle<GameObject>& object, float alpha) {
  if (GameObject* o = object.Get()) {
    if (CanvasGroup* group = o->GetComponent<CanvasGroup>()) group->SetAlpha(alpha);
  }
}

}  // namespace

void PlayCues::Awake() {
  if (!Instance) Instance = this;
}

// Only the registered instance clears the pointer, so destroying a duplicate leaves the first one
// reachable.
void PlayCues::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// The retry button's scale is put back too, because Pulse may have stopped in the middle of a
// beat.
void PlayCues::Clean() {
  still_ = 0.0f;
  areaShown_ = -1.0f;
  pulse_ = 0.0f;
  boxLost_ = false;
  if (GameObject* o = inkCue.Get()) o->SetActive(false);
  if (GameObject* o = areaCue.Get()) o->SetActive(false);
  if (GameObject* retry = retryButton.Get()) retry->GetTransform().SetLocalScale({1, 1});
}

// An active card is not enough: the lost-box message uses the same object.
bool PlayCues::IsOutOfInkShown() const { return !boxLost_ && inkCue && inkCue->ActiveSelf(); }

void PlayCues::ShowCard(const char* title, const char* hint) {
  if (Text* t = cardTitle.Get()) t->SetText(title);
  if (Text* t = cardHint.Get()) t->SetText(hint);
  if (GameObject* o = areaCue.Get()) o->SetActive(false);
  // A negative time means no pill is up, so Update stops fading it.
  areaShown_ = -1.0f;
  if (GameObject* o = inkCue.Get()) o->SetActive(true);
}

void PlayCues::BoxLost() {
  // Holds until Clean; meanwhile Update neither looks for the out-of-ink case nor pulses the
  // button.
  boxLost_ = true;
  ShowCard(BOX_LOST_TEXT, BOX_LOST_HINT);
}

// Each further call moves the pill and restarts its time at full opacity.
void PlayCues::OutsideArea(Vec2 screenPixels) {
  GameObject* cue = areaCue.Get();
  if (!cue || IsOutOfInkShown()) return;
  const Canvas* canvas = cue->GetComponentInParent<Canvas>();
  auto* rect = cue->GetComponent<RectTransform>();
  if (!canvas || !rect) return;
  // The pill is anchored at the canvas' middle; it floats a little above the finger, kept on screen.
  const Vec2 half = canvas->Size() * 0.5f;
  Vec2 at = canvas->ScreenToCanvas(screenPixels) - half + Vec2{0, AREA_CUE_LIFT};
  // The pill's centre stays 125 units (half its width) from the sides and 44 (its full height)
  // from the top and bottom.
  at.x = std::clamp(at.x, -half.x + AREA_CUE_SIZE.x * 0.5f, half.x - AREA_CUE_SIZE.x * 0.5f);
  at.y = std::clamp(at.y, -half.y + AREA_CUE_SIZE.y, half.y - AREA_CUE_SIZE.y);
  rect->SetAnchoredPosition(at);
  cue->SetActive(true);
  SetAlpha(areaCue, 1.0f);
  areaShown_ = 0.0f;
}

// True when the player can press, has no ink and no stroke in progress, and no awake dynamic body
// moves or spins faster than the limits. The body scan comes last, after the cheap checks.
bool PlayCues::StuckWithoutInk() const {
  const GameController* game = GameController::Instance;
  const DrawingManager* drawing = DrawingManager::Instance;
  if (!game || !drawing || !game->ui || !game->ui->canPress) return false;
  const LevelMap* map = game->CurrentLevelMap();
  if (!map || map->IsWon() || !map->content) return false;
  if (drawing->currentInk > 0.0f || drawing->IsDrawing()) return false;
  for (const Rigidbody2D* body : GetScene().FindComponents<Rigidbody2D>()) {
    if (body->Type() != BodyType::Dynamic || !body->IsAwake()) continue;
    if (body->Velocity().Length() > STILL_SPEED || std::fabs(body->AngularVelocity()) > STILL_SPIN) return false;
  }
  return true;
}

void PlayCues::Update() {
  // Unscaled, so the cues keep running while the time scale is 0.
  const float dt = GetTime().UnscaledDeltaTime();
  // A new attempt starts clean.
  const GameController* game = GameController::Instance;
  const LevelMap* map = game ? game->CurrentLevelMap() : nullptr;
  const GameObject* attempt = map ? map->content.Get() : nullptr;
  if (attempt != attempt_) {
    attempt_ = attempt;
    Clean();
  }

  if (areaShown_ >= 0.0f) {
    areaShown_ += dt;
    const float left = AREA_CUE_SECONDS - areaShown_;
    // Clamping keeps the pill opaque until the last FADE_SECONDS, then fades it linearly to 0.
    SetAlpha(areaCue, std::clamp(left / FADE_SECONDS, 0.0f, 1.0f));
    if (left <= 0.0f) {
      areaShown_ = -1.0f;
      if (GameObject* o = areaCue.Get()) o->SetActive(false);
    }
  }

  if (boxLost_) return;
  // Once up, the card stays until a win or a new attempt; stillness is not tested again.
  if (IsOutOfInkShown()) {
    if (map && map->IsWon()) {
      Clean();  // physics won it after all
    } else {
      Pulse();
    }
    return;
  }
  // One frame of movement starts the wait over, so the stillness must be unbroken.
  still_ = StuckWithoutInk() ? still_ + dt : 0.0f;
  if (still_ < STILL_SECONDS) return;
  ShowCard(OUT_OF_INK_TEXT, OUT_OF_INK_HINT);
}

void PlayCues::Pulse() {
  pulse_ += GetTime().UnscaledDeltaTime();
  GameObject* retry = retryButton.Get();
  if (!retry) return;
  // Runs from 0 to 1 and back: the scale is 1 at the start, 1.14 after about 0.23 s and 1 again
  // after about 0.45 s.
  const float beat = 0.5f - 0.5f * std::cos(pulse_ * PULSE_PER_SECOND * TWO_PI);
  const float scale = 1.0f + PULSE_GROWTH * beat;
  retry->GetTransform().SetLocalScale({scale, scale});
}

PlayCues& CreatePlayCues(GameObject& hud) {
  const HudPalette palette = LoadHudPalette();
  GameObject& root = AddFill(hud, "PlayCues");
  PlayCues& cues = root.AddComponent<PlayCues>();

  GameObject& ink = AddRect(root, "OutOfInk", {0.5f, 1}, {0.5f, 1}, INK_CUE_AT, INK_CUE_SIZE);
  // Lets touches pass through the card to what lies under it.
  ink.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  AddRounded(AddFill(ink, "Lip"), palette.dangerShade);
  GameObject& face = AddFill(ink, "Face");
  // Raising the bottom edge by HUD_LIP leaves a strip of the darker lip visible below the face.
  face.GetComponent<RectTransform>()->SetOffsets({0, HUD_LIP}, {0, 0});
  AddRounded(face, palette.danger);
  GameObject& drop = AddRect(face, "InkDrop", {0, 0.5f}, {0, 0.5f}, {16, 0}, {44, 44});
  AddIcon(drop, "ink_drop", Color::White());
  LabelStyle title;
  title.size = 30;
  title.color = Color::White();
  title.face = FontFace::Heading;
  title.bold = true;
  Text& cardTitle =
      AddPlacedLabel(face, "Title", PlayCues::OUT_OF_INK_TEXT, title, {0.5f, 1}, {0.5f, 1}, {26, -8}, {220, 38});
  LabelStyle hint;
  hint.size = 16;
  hint.color = Color::White();
  hint.bold = true;
  Text& cardHint =
      AddPlacedLabel(face, "Hint", PlayCues::OUT_OF_INK_HINT, hint, {0.5f, 0}, {0.5f, 0}, {26, 10}, {230, 22});
  ink.SetActive(false);

  GameObject& area = AddRect(root, "DrawInside", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, AREA_CUE_SIZE);
  area.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  // A radius of half the height, 22, makes the ends fully round.
  AddRounded(area, palette.overlay.WithAlpha(0.82f), AREA_CUE_SIZE.y * 0.5f);
  LabelStyle line;
  line.size = 19;
  line.color = Color::White();
  line.bold = true;
  Text& areaText = AddPlacedLabel(area, "Text", PlayCues::OUTSIDE_AREA_TEXT, line, {0.5f, 0.5f}, {0.5f, 0.5f},
                                  {0, 0}, AREA_CUE_SIZE - Vec2{16, 0});
  area.SetActive(false);

  cues.inkCue = &ink;
  cues.areaCue = &area;
  cues.areaText = &areaText;
  cues.cardTitle = &cardTitle;
  cues.cardHint = &cardHint;
  // The button must already be in `hud` here; without it Pulse changes nothing on screen.
  cues.retryButton = hud.Find("Retry");
  return cues;
}

}  // namespace inkleap
