/*
 * Builds the object tree of a hint line and animates it. Create attaches the data, the badge and,
 * on a tutorial line, the hand; Init then copies the points out of HintLine, readies both
 * renderers and leaves the line shown. From there Update advances count, and ShowPoints hands the
 * first count points to the line and its halo alike. Visibility goes through isShown, which
 * ShowLook applies to the badge, the renderers and the hand.
 */
#include "hints/Hint.h"

#include <algorithm>
#include <string>

#include "drawing/DrawingManager.h"
#include "hints/HintLine.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TextMesh.h"
#include "play/format/LevelObjects.h"

namespace inkleap {

namespace {

// Hint lines sit above the level's objects, under the effects of play.
constexpr const char* HINT_LAYER = "Effects";
// The default look: the game's ink colour, faint, in short dashes whose round caps read as dots.
constexpr Color LINE_COLOR{0x33 / 255.0f, 0x30 / 255.0f, 0x4D / 255.0f, 0.45f};
constexpr float DOT_LENGTH = 0.06f;
constexpr float DOT_GAP = 0.17f;
// The badge: a disc with the number on it.
constexpr Color BADGE_COLOR{0x33 / 255.0f, 0x30 / 255.0f, 0x4D / 255.0f, 0.85f};
constexpr float BADGE_SIZE = 0.42f;
constexpr float BADGE_FONT_SIZE = 0.26f;
constexpr float BADGE_MARGIN = 0.08f;
// The halo's colour, and the distance from the first point that gives the line's heading.
constexpr Color HALO_COLOR = Color::White().WithAlpha(0.8f);
constexpr float MIN_HEADING = 0.15f;
// The hand: its icon's fingertip is near the top, left of centre; the icon is moved so that the
// fingertip sits on the hand object's origin (the tip of the line).
constexpr float HAND_SIZE = 0.9f;
constexpr Vec2 HAND_FINGERTIP{0.38f, 0.95f};
// One above BADGE_TEXT_ORDER, so the hand draws over the badge it starts beside.
constexpr int HAND_ORDER = 7;
// Step times by the line's length in points.
constexpr int LONG_LINE_POINTS = 31;
constexpr int SHORT_LINE_POINTS = 10;
constexpr float LONG_LINE_SECONDS = 3.0f;
constexpr float MIDDLE_STEP = 0.1f;
constexpr float SHORT_STEP = 0.2f;

}  // namespace

Hint& Hint::Create(GameObject& parent, const HintLineDef& def) {
  Scene& scene = parent.GetScene();
  GameObject& object = scene.CreateObject("Hint " + std::to_string(def.number), &parent);
  // The data goes on before the Hint component because Init, which Awake runs, reads the points
  // from it.
  object.AddComponent<HintLine>().points = def.points;
  object.AddComponent<LineRenderer>();

  // The badge first, then the hand: the children the line expects.
  GameObject& badge = scene.CreateObject("Badge", &object);
  SpriteRenderer& disc = badge.AddComponent<SpriteRenderer>();
  disc.sprite = Sprite::MakeCircle(BADGE_SIZE);
  disc.color = BADGE_COLOR;
  disc.SetSortingLayerName(HINT_LAYER);
  GameObject& number = scene.CreateObject("Number", &badge);
  TextMesh& label = number.AddComponent<TextMesh>();
  label.fontSize = BADGE_FONT_SIZE;
  label.bold = true;
  label.SetSortingLayerName(HINT_LAYER);

  Hint* made = nullptr;
  if (def.isTutorial) {
    GameObject& handObject = scene.CreateObject("Hand", &object);
    GameObject& icon = scene.CreateObject("Icon", &handObject);
    // The icon's centre lands 0.108 right of the hand's origin, (0.5 - 0.38) * 0.9, and 0.405
    // below it, (0.5 - 0.95) * 0.9.
    icon.GetTransform().SetLocalPosition(
        {(0.5f - HAND_FINGERTIP.x) * HAND_SIZE, (0.5f - HAND_FINGERTIP.y) * HAND_SIZE});
    SpriteRenderer& sprite = icon.AddComponent<SpriteRenderer>();
    sprite.sprite = Sprite::MakeIcon("hand_pointer", HAND_SIZE);
    sprite.SetSortingLayerName(HINT_LAYER);
    sprite.sortingOrder = HAND_ORDER;
    made = &object.AddComponent<Hint>();
    made->hand = &handObject;
  } else {
    made = &object.AddComponent<Hint>();
  }
  made->number = def.number;
  made->isTutorial = def.isTutorial;
  made->points = def.points;
  return *made;
}

// The heading comes from the first point more than MIN_HEADING away, so jitter at the start of the
// stroke does not turn the badge. With points at x = 0, 0.1 and 0.2 on one level, the 0.1 is
// passed over, the heading is (1, 0) and the badge sits at x = -0.34. A line that never gets that
// far keeps the default heading, which puts the badge to its left.
Vec2 Hint::BadgePlace() const {
  if (points.empty()) return {};
  const Vec2 start = points.front();
  Vec2 heading{1, 0};
  for (const Vec2& p : points) {
    if (Distance(p, start) > MIN_HEADING) {
      heading = (p - start).Normalized();
      break;
    }
  }
  return start - heading * BADGE_GAP;
}

// The span trusts count not to exceed the number of points; Init and Update keep it so. A count of
// 0 passes an empty span to both renderers.
void Hint::ShowPoints() {
  const std::span<const Vec2> shown(points.data(), static_cast<size_t>(std::max(0, count)));
  if (LineRenderer* renderer = lineRenderer.Get()) renderer->SetPositions(shown);
  if (LineRenderer* halo = haloRenderer.Get()) halo->SetPositions(shown);
}

// A line of 60 points gets 3 / 60 = 0.05 a step, while 30 points still get 0.1. The division is
// reached only from 31 points up, so an empty line cannot divide by zero.
float Hint::StepTime(int pointCount) {
  if (pointCount >= LONG_LINE_POINTS) return LONG_LINE_SECONDS / static_cast<float>(pointCount);
  if (pointCount > SHORT_LINE_POINTS) return MIDDLE_STEP;
  return SHORT_STEP;
}

Material Hint::DefaultMaterial() {
  Material material;
  material.color = LINE_COLOR;
  material.dashLength = DOT_LENGTH;
  material.gapLength = DOT_GAP;
  return material;
}

// An Init called before Awake is not repeated.
void Hint::Awake() {
  if (!isInit) Init();
}

void Hint::Init() {
  GameObject& object = GetGameObject();
  line = &object;
  // Without a parent the index keeps its value, 0 by default.
  if (object.Parent()) index = static_cast<int>(object.SiblingIndex());
  if (const HintLine* data = object.GetComponent<HintLine>()) points = data->points;

  LineRenderer* renderer = object.GetComponent<LineRenderer>();
  if (!renderer) renderer = &object.AddComponent<LineRenderer>();
  lineRenderer = renderer;
  // Points are in the holder's frame, which the line object shares.
  renderer->useWorldSpace = false;
  renderer->SetWidth(WIDTH);
  renderer->SetColor(Color::White());
  renderer->material = DrawingManager::Instance ? DrawingManager::Instance->hintMaterial : DefaultMaterial();
  renderer->SetSortingLayerName(HINT_LAYER);
  renderer->sortingOrder = LINE_ORDER;
  // A count left from a longer set of points would make ShowPoints read past the end.
  if (count > static_cast<int>(points.size())) count = 0;
  // The halo: the same dots, wider and white, just under the line.
  if (!haloRenderer) {
    GameObject& halo = GetScene().CreateObject("Halo", &object);
    LineRenderer& haloLine = halo.AddComponent<LineRenderer>();
    haloLine.useWorldSpace = false;
    haloLine.SetWidth(HALO_WIDTH);
    haloLine.SetColor(HALO_COLOR);
    haloLine.SetSortingLayerName(HINT_LAYER);
    haloLine.sortingOrder = LINE_ORDER - 1;
    haloRenderer = &haloLine;
  }
  if (LineRenderer* halo = haloRenderer.Get()) {
    // Taking the line's material gives the halo the same dash pattern, so its dots fall under the
    // line's; only the colour differs.
    halo->material = renderer->material;
    halo->material.color = Color::White();
  }
  ShowPoints();

  if (GameObject* h = hand.Get()) {
    h->SetActive(isTutorial);
    if (!points.empty()) h->GetTransform().SetLocalPosition(points.front());
  }
  // A full step passes before the next point appears.
  timer = StepTime(static_cast<int>(points.size()));

  if (GameObject* badge = Badge()) {
    if (!points.empty()) badge->GetTransform().SetLocalPosition(BadgePlace());
    if (SpriteRenderer* disc = badge->GetComponent<SpriteRenderer>()) disc->sortingOrder = BADGE_ORDER;
    if (TextMesh* label = badge->GetComponentInChildren<TextMesh>(true)) {
      label->text = std::to_string(index + 1);
      label->sortingOrder = BADGE_TEXT_ORDER;
    }
  }
  camera_ = GetScene().FindComponent<Camera>();
  isShown = true;
  isInit = true;
  // Runs last, once the handles and isShown are set, and has the final say on whether the hand is
  // active.
  ShowLook();
}

// Leaves count and isShown alone: a line stopped by Hide stays hidden even when its holder comes
// back.
void Hint::Active() {
  GameObject& object = GetGameObject();
  object.SetActive(true);
  if (GameObject* holder = object.Parent()) holder->SetActive(true);
  timer = StepTime(static_cast<int>(points.size()));
}

void Hint::Deactive() {
  GameObject& object = GetGameObject();
  GameObject* holder = object.Parent();
  (holder ? *holder : object).SetActive(false);
}

// The drawing goes on from the count at which Hide stopped it.
void Hint::Show() {
  if (isShown) return;
  isShown = true;
  ShowLook();
}

void Hint::Hide() {
  if (!isShown) return;
  isShown = false;
  ShowLook();
}

bool Hint::IsShown() const { return isShown && GetGameObject().ActiveInHierarchy(); }

void Hint::Update() {
  const int n = static_cast<int>(points.size());
  if (isShown && n > 0) {
    timer -= SPEED * GetTime().DeltaTime();
    // At most one point is added a frame and the overshoot is dropped. At 60 frames a second the
    // timer loses about 0.067 a frame, so a 60-point line with its step of 0.05 grows by one point
    // every frame and takes a second. The full line holds for one step before count wraps to 0.
    if (timer <= 0.0f) {
      count += 1;
      timer = StepTime(n);
      if (count > n) count = 0;
      ShowPoints();
    }
  }
  KeepBadgeOnScreen();
  // Below two points the hand stays where it was: at the first point after Init, or at the line's
  // end while the drawing starts over.
  if (isTutorial && count >= 2) {
    if (GameObject* h = hand.Get()) h->GetTransform().SetLocalPosition(points[static_cast<size_t>(count - 1)]);
  }
}

// Switches the renderers, not the line object, so hiding one line leaves its holder and the other
// lines alone.
void Hint::ShowLook() {
  if (GameObject* badge = Badge()) badge->SetActive(isShown);
  if (LineRenderer* renderer = lineRenderer.Get()) renderer->SetEnabled(isShown);
  if (LineRenderer* halo = haloRenderer.Get()) halo->SetEnabled(isShown);
  if (GameObject* h = hand.Get()) h->SetActive(isShown && isTutorial);
}

void Hint::KeepBadgeOnScreen() {
  GameObject* badge = Badge();
  const Camera* camera = camera_.Get();
  if (!badge || !camera || points.empty() || !badge->ActiveSelf()) return;
  // Starting again from the natural place each frame lets the badge slide back once there is room;
  // otherwise an earlier shift would stick.
  badge->GetTransform().SetLocalPosition(BadgePlace());
  const float centre = camera->GetTransform().Position().x;
  // With a half width of 3 the centre may lie up to 3 - 0.21 - 0.08 = 2.71 from the camera's.
  // std::clamp needs this not to be negative, so the half width must be at least 0.29.
  const float reach = camera->HalfWidth() - BADGE_SIZE * 0.5f - BADGE_MARGIN;
  Vec2 at = badge->GetTransform().Position();
  at.x = std::clamp(at.x, centre - reach, centre + reach);
  badge->GetTransform().SetPosition(at);
}

// The name check matters on a line built without a badge, where the halo could be the first child.
GameObject* Hint::Badge() const {
  GameObject* first = GetGameObject().Child(0);
  return first && first->Name() == "Badge" ? first : nullptr;
}

}  // namespace inkleap
