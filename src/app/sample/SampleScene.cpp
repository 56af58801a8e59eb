/*
 * Assembles the sample scene from its parts: the theme is loaded first, then the camera, the set
 * piece, the pen, the interface and the music follow. The set piece decides where the pen may draw
 * and with which ink and glyph. The interface is tied to the pen in both directions: the pen's
 * change handler updates the counter text, and the Clear button empties the pen.
 */
#include "app/sample/SampleScene.h"

#include <string>

#include "app/sample/DemoPen.h"
#include "app/sample/SampleLevel.h"
#include "theme/ThemeColors.h"
#include "app/sample/UiKit.h"
#include "menu/ScreenFit.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/Camera.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"

namespace inkleap {

namespace {

// Where the set piece sits (world units) and how far down its ground reaches (below any screen).
constexpr Vec2 LEVEL_ORIGIN{0.0f, -0.8f};
constexpr float GROUND_BOTTOM = -12.0f;
constexpr float MUSIC_VOLUME = 0.2f;
// The chapter whose background the scene uses (the draw area's class).
constexpr size_t CHAPTER = 0;

void BuildCamera(Scene& scene, const ThemeColors& theme) {
  GameObject& rig = scene.CreateObject("CameraRig");
  Camera& camera = scene.CreateObject("Main Camera", &rig).AddComponent<Camera>();
  camera.SetBackgroundColor(theme.backgrounds[CHAPTER]);
  rig.AddComponent<ScreenFit>();
}

void BuildInterface(Scene& scene, const ThemeColors& theme, DemoPen& pen) {
  scene.CreateObject("EventSystem").AddComponent<UiEventSystem>();
  Canvas& canvas = CreateCanvas(scene, "Canvas");
  GameObject& root = canvas.GetGameObject();

  LabelStyle title;
  title.size = 44;
  title.color = theme.Ui("textDark");
  title.face = FontFace::Heading;
  title.bold = true;
  Text& titleText = AddLabel(root, "Title", "Inkleap", title);
  // The top rows are stacked by hand: the title spans 30 to 86 units below the top edge, the hint
  // 88 to 118, and the counter and button start at 146. A taller title needs the rest moved down.
  Place(titleText.GetGameObject(), {0.5f, 1}, {0.5f, 1}, {0, -30}, {480, 56});

  LabelStyle hint;
  hint.size = 20;
  hint.color = theme.Ui("textMuted");
  Text& hintText = AddLabel(root, "Hint", "Draw in the box: strokes fall and collide", hint);
  Place(hintText.GetGameObject(), {0.5f, 1}, {0.5f, 1}, {0, -88}, {500, 30});

  LabelStyle counter;
  counter.size = 24;
  counter.color = theme.Ui("textDark");
  counter.horizontal = HorizontalAlign::Left;
  Text& counterText = AddLabel(root, "StrokeCount", StrokeCountText(0), counter);
  Place(counterText.GetGameObject(), {0, 1}, {0, 1}, {28, -146}, {240, 60});
  // The pen keeps this handler, so it holds a handle and not a reference: if the label is
  // destroyed first, the count is simply dropped.
  Handle<Text> counterHandle = &counterText;
  pen.AddOnStrokesChanged([counterHandle](int count) {
    if (Text* text = counterHandle.Get()) text->SetText(StrokeCountText(count));
  });

  Button& clear = AddButton(root, "Clear", "Clear", {theme.Ui("buttonSecondary"), theme.Ui("buttonSecondaryShadow")});
  Place(clear.GetGameObject(), {1, 1}, {1, 1}, {-28, -146}, {150, 62});
  Handle<DemoPen> penHandle = &pen;
  clear.AddOnClick([penHandle] {
    if (DemoPen* p = penHandle.Get()) p->Clear();
  });
}

void StartMusic(Scene& scene) {
  AudioMixer* mixer = scene.Services().Find<AudioMixer>();
  const ClipLibrary* clips = scene.Services().Find<ClipLibrary>();
  // Music is optional: without a mixer or a clip library the scene is still built, only silent.
  if (!mixer || !clips) return;
  mixer->SetMusicVolume(MUSIC_VOLUME);
  mixer->PlayMusic(clips->Get("theme"));
}

}  // namespace

std::string StrokeCountText(int count) {
  return std::to_string(count) + (count == 1 ? " stroke" : " strokes");
}

Result<void> BuildSampleScene(Scene& scene) {
  Result<ThemeColors> theme = LoadThemeColors(DefaultThemeDirectory());
  // Loading comes before any object is created, so a failure leaves the scene as it was.
  if (!theme) return Error{theme.ErrorMessage()};
  BuildCamera(scene, *theme);
  const SampleLevel level = BuildSampleLevel(scene, *theme, LEVEL_ORIGIN, GROUND_BOTTOM);
  DemoPen& pen = scene.CreateObject("DemoPen").AddComponent<DemoPen>();
  pen.SetDrawArea(level.drawArea);
  pen.SetInk(level.ink, level.glyph);
  // The pen must exist by now, since the interface registers its handler on it and binds the Clear
  // button to it.
  BuildInterface(scene, *theme, pen);
  StartMusic(scene);
  return {};
}

}  // namespace inkleap
