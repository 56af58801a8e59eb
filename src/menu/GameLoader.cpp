/*
 * Builds the loading screen and runs two routines on it: Caption cycles the text, while Loading
 * calls load, measures it, moves the bar and pen for the rest of minSeconds, then calls activate
 * and removes the screen. CreateLoadingScreen wires up the objects but leaves load, activate and
 * onFailure empty; an empty one is skipped.
 */
#include "menu/GameLoader.h"

#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace inkleap {

namespace {

// The dots go 0, 1, 2, 3, 2, 1, so wrapping from the last entry to the first continues the same
// movement. At 0.15 s each, a full cycle takes 0.9 s.
constexpr std::array<const char*, 6> CAPTIONS{"LOADING", "LOADING.", "LOADING..", "LOADING...", "LOADING..",
                                              "LOADING."};
// Over every other canvas.
constexpr int LOADER_ORDER = 10000;
constexpr Color BACKGROUND = Color::FromRgb(0xF4F1FB);
constexpr Color INK = Color::FromRgb(0x33304D);
constexpr Color BAR_BACK = Color::FromRgb(0xE6E8EF);
constexpr Color BAR_FILL = Color::FromRgb(0x4D8DF7);
constexpr Vec2 BAR_SIZE{300, 14};

// Both anchors sit at the parent's centre, so position is an offset from that centre and size is
// the object's real size.
GameObject& Placed(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
  GameObject& object = CreateUiObject(parent, std::move(name));
  RectTransform& rect = *object.GetComponent<RectTransform>();
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return object;
}

}  // namespace

void GameLoader::Start() {
  StartRoutine(Caption());
  StartRoutine(Loading());
}

void GameLoader::LoadScene() { StartRoutine(Loading()); }

Routine GameLoader::Caption() {
  for (size_t i = 0; IsEnabled(); i = (i + 1) % CAPTIONS.size()) {
    if (Text* caption = text.Get()) caption->SetText(CAPTIONS[i]);
    co_await RealSeconds(CAPTION_SECONDS);
  }
}

Routine GameLoader::Loading() {
  // The first picture is on screen before the game's scene is built.
  co_await NextFrame();
  const double loadStart = GetTime().RealtimeSinceStartup();
  // load runs in one go, so the bar cannot move until it returns. On failure the routine ends
  // here: activate is not called, Done stays false and the screen is not removed.
  if (load) {
    Result<void> loaded = load();
    if (!loaded) {
      if (onFailure) onFailure(loaded.ErrorMessage());
      co_return;
    }
  }
  timer = static_cast<float>(GetTime().RealtimeSinceStartup() - loadStart);
  co_await NextFrame();
  timer += GetTime().UnscaledDeltaTime();
  // With minSeconds at 2.5, a load of 1.8 s and a following frame of 0.02 s leave 0.68 s for the
  // bar. A slower load gives zero or less, which skips the loop below and so also its division by
  // duration.
  duration = minSeconds - timer;
  const GameObject* from = start.Get();
  const GameObject* to = end.Get();
  // The pen travels the x distance between the two markers, 300 as built below; with either one
  // missing it stays in place.
  distance = from && to ? to->GetTransform().LocalPosition().x - from->GetTransform().LocalPosition().x : 0.0f;
  GameObject* penObject = pen.Get();
  const Vec2 penStart = penObject ? penObject->GetTransform().LocalPosition() : Vec2{};
  // From here timer measures the bar's own run, no longer the load. Half way through, the pen is
  // at -150 + 0.5 * 300 = 0.
  timer = 0;
  while (timer < duration) {
    if (Image* bar = progress.Get()) bar->SetFillAmount(timer / duration);
    if (penObject) penObject->GetTransform().SetLocalPosition({penStart.x + timer / duration * distance, penStart.y});
    co_await NextFrame();
    timer += GetTime().UnscaledDeltaTime();
  }
  // Set before activate, so whatever that calls already sees Done as true.
  done_ = true;
  if (activate) activate();
  // The game's scene replaces the loading screen.
  if (Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>()) {
    GetScene().Destroy(canvas->GetGameObject());
  } else {
    // Without a canvas above it, only the loader's own object is removed.
    GetScene().Destroy(GetGameObject());
  }
}

GameLoader& CreateLoadingScreen(Scene& scene) {
  Canvas& canvas = CreateCanvas(scene, "LoadingCanvas", LOADER_ORDER);
  GameObject& screen = CreateUiObject(canvas.GetGameObject(), "LoadingScreen");
  screen.GetComponent<RectTransform>()->Stretch();
  Image& background = screen.AddComponent<Image>();
  background.SetColor(BACKGROUND);
  GameLoader& loader = screen.AddComponent<GameLoader>();

  LabelStyle title;
  title.size = 64;
  title.color = INK;
  title.face = FontFace::Heading;
  title.bold = true;
  Text& logo = AddLabel(Placed(screen, "Logo", {0, 90}, {460, 90}), "Text", "INKLEAP", title);
  (void)logo;

  GameObject& bar = Placed(screen, "Bar", {0, -40}, BAR_SIZE);
  Image& back = bar.AddComponent<Image>();
  back.SetSprite(Sprite::MakeRoundedRect({1, 1}, BAR_SIZE.y / 2));
  back.SetColor(BAR_BACK);
  GameObject& fillObject = CreateUiObject(bar, "Fill");
  fillObject.GetComponent<RectTransform>()->Stretch();
  Image& fill = fillObject.AddComponent<Image>();
  // The same radius as the back, half the bar's height, so the two outlines match.
  fill.SetSprite(Sprite::MakeRoundedRect({1, 1}, BAR_SIZE.y / 2));
  fill.SetColor(BAR_FILL);
  fill.SetFillMethod(FillMethod::Horizontal);
  fill.SetFillAmount(0);
  loader.progress = &fill;
  // Start and End are invisible markers. They share the pen's parent, which lets Loading compare
  // their local positions and apply the difference to the pen.
  loader.start = &Placed(screen, "Start", {-BAR_SIZE.x / 2, -40}, {1, 1});
  loader.end = &Placed(screen, "End", {BAR_SIZE.x / 2, -40}, {1, 1});
  // The pen is an ink drop drawn as a shape: no icon has to be rasterized for the first picture.
  GameObject& penObject = Placed(screen, "Pen", {-BAR_SIZE.x / 2, -40}, {26, 26});
  Image& drop = penObject.AddComponent<Image>();
  drop.SetSprite(Sprite::MakeCircle());
  drop.SetColor(INK);
  loader.pen = &penObject;

  LabelStyle caption;
  caption.size = 22;
  caption.color = INK;
  caption.face = FontFace::Heading;
  caption.bold = true;
  // Left alignment keeps the word still while dots come and go.
  caption.horizontal = HorizontalAlign::Left;
  GameObject& captionObject = Placed(screen, "Caption", {-58, -90}, {160, 34});
  loader.text = &AddLabel(captionObject, "Text", CAPTIONS[0], caption);
  return loader;
}

}  // namespace inkleap
