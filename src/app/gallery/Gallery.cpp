/*
 * Lays out one tall scrolling page and, for headless runs, photographs it screen by screen.
 * BuildGallery loads the colours, sets up the camera, event system and canvas, then passes one
 * GalleryCanvas from section to section; each returns the y it reached, and the last y fixes the
 * content's height. Interface pieces hang in that content while world pieces stand in the scene,
 * so a GalleryCamera keeps the two aligned as the content moves. ShootGallery needs a scene built
 * this way: it runs some frames, then moves the content itself and syncs the camera before each
 * picture.
 */
#include "app/gallery/Gallery.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/gallery/GalleryCamera.h"
#include "app/gallery/Gallery_internal.h"
#include "theme/ThemeColors.h"
#include "app/sample/UiKit.h"
#include "platform/core/Camera.h"
#include "platform/core/Scene.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"

namespace inkleap {

namespace {

constexpr float TITLE_TOP = 24.0f;
constexpr float SECTION_TITLE_HEIGHT = 34.0f;
constexpr float BOTTOM_MARGIN = 24.0f;
// Headless: how long the gallery runs before its pictures (seconds): the stroke dropped at 0.5 s
// has fallen a little and every effect has particles alive.
constexpr float SHOT_AFTER_SECONDS = 1.0f;
// The palette entry whose pale background the gallery sits on.
constexpr const char* BACKGROUND_OF = "Slate";

// Falls back to 0, the first entry, when no material has the name. The result also indexes
// theme.backgrounds, so that list must run parallel to the materials.
size_t IndexOf(const ThemeColors& theme, std::string_view name) {
  for (size_t i = 0; i < theme.materials.size(); ++i) {
    if (theme.materials[i].name == name) return i;
  }
  return 0;
}

// The title box spans 24 to 74 and the subtitle 76 to 98, so the returned 104 leaves 6 units
// clear.
float AddTitle(GalleryCanvas& gallery) {
  const float width = GalleryCamera::COLUMN_WIDTH - 2 * GALLERY_MARGIN;
  GameObject& holder = PlaceInColumn(gallery, "Title", {GALLERY_MARGIN, TITLE_TOP}, {width, 50});
  LabelStyle style;
  style.size = 40;
  style.color = gallery.theme.Ui("textDark");
  style.face = FontFace::Heading;
  style.bold = true;
  AddLabel(holder, "Text", "Inkleap gallery", style);
  AddCaption(gallery, "Subtitle", "icons, palette, text, controls, effects and play; drag to scroll",
             {GALLERY_MARGIN, TITLE_TOP + 52}, {width, 22}, 15);
  return TITLE_TOP + 80;
}

}  // namespace

GameObject& PlaceInColumn(GalleryCanvas& gallery, std::string name, Vec2 topLeft, Vec2 size) {
  GameObject& object = CreateUiObject(gallery.content, std::move(name));
  // Anchor and pivot are both the top-left corner, and y grows upwards there, so the column's
  // downward y is negated: {20, 132} is placed at {20, -132}.
  Place(object, {0, 1}, {0, 1}, {topLeft.x, -topLeft.y}, size);
  return object;
}

float AddSectionTitle(GalleryCanvas& gallery, const std::string& title, float top) {
  const float width = GalleryCamera::COLUMN_WIDTH - 2 * GALLERY_MARGIN;
  GameObject& holder = PlaceInColumn(gallery, "Section " + title, {GALLERY_MARGIN, top}, {width, SECTION_TITLE_HEIGHT});
  LabelStyle style;
  style.size = 24;
  style.color = gallery.theme.Ui("textDark");
  style.face = FontFace::Heading;
  style.bold = true;
  style.horizontal = HorizontalAlign::Left;
  AddLabel(holder, "Text", title, style);
  return top + SECTION_TITLE_HEIGHT + 8;
}

Text& AddCaption(GalleryCanvas& gallery, std::string name, std::string text, Vec2 topLeft, Vec2 size, float fontSize) {
  GameObject& holder = PlaceInColumn(gallery, std::move(name), topLeft, size);
  LabelStyle style;
  style.size = fontSize;
  style.color = gallery.theme.Ui("textMuted");
  Text& caption = AddLabel(holder, "Text", std::move(text), style);
  // Markup is shown as typed; the rich text sample's caption needs this to spell out its tags.
  caption.SetRichText(false);
  return caption;
}

Result<void> BuildGallery(Scene& scene) {
  Result<ThemeColors> theme = LoadThemeColors(DefaultThemeDirectory());
  // Nothing has been created yet, so a theme that fails to load leaves the scene as it was.
  if (!theme) return Error{theme.ErrorMessage()};

  GameObject& rig = scene.CreateObject("CameraRig");
  Camera& camera = scene.CreateObject("Main Camera", &rig).AddComponent<Camera>();
  const Color background = theme->backgrounds[IndexOf(*theme, BACKGROUND_OF)];
  camera.SetBackgroundColor(background);
  scene.CreateObject("EventSystem").AddComponent<UiEventSystem>();

  Canvas& canvas = CreateCanvas(scene, "Canvas");
  GameObject& view = CreateUiObject(canvas.GetGameObject(), "Gallery");
  view.GetComponent<RectTransform>()->Stretch();
  view.AddComponent<Image>().SetColor(Color::Clear());  // catches the drags that scroll
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  GameObject& content = CreateUiObject(view, "Content");
  RectTransform& contentRect = *content.GetComponent<RectTransform>();
  // Spans the view's width and hangs from its top edge. With the pivot at the top too, a taller
  // size delta extends the content downwards and a positive anchored y scrolls down by that many
  // units.
  contentRect.SetAnchors({0, 1}, {1, 1});
  contentRect.SetPivot({0.5f, 1});
  contentRect.SetAnchoredPosition({0, 0});
  scroll.SetContent(&contentRect);

  // Refers to the theme held by this function, which is gone after the return: sections must copy
  // the colours they need.
  GalleryCanvas gallery{scene, *theme, content, background};
  float y = AddTitle(gallery);
  for (auto section : {BuildIconSection, BuildPaletteSection, BuildTextSection, BuildControlSection,
                       BuildEffectSection, BuildPlaySection}) {
    y = section(gallery, y + SECTION_GAP);
  }
  contentRect.SetSizeDelta({0, y + BOTTOM_MARGIN});

  // Added last, so it follows the scroll view after it moved this frame.
  rig.AddComponent<GalleryCamera>().Follow(contentRect, canvas);
  return {};
}

Result<void> ShootGallery(Engine& engine) {
  Scene& scene = engine.GetScene();
  const int frames = static_cast<int>(std::lround(SHOT_AFTER_SECONDS / Time::HEADLESS_FRAME_SECONDS));
  for (int i = 0; i < frames; ++i) engine.Frame(Time::HEADLESS_FRAME_SECONDS);

  GalleryCamera* follow = scene.FindComponent<GalleryCamera>();
  ScrollRect* scroll = scene.FindComponent<ScrollRect>();
  Canvas* canvas = scene.FindComponent<Canvas>();
  if (!follow || !scroll || !scroll->Content() || !canvas) return Error{"the scene is not the gallery"};
  RectTransform& content = *scroll->Content();
  const float page = canvas->Size().y;
  const float end = std::max(0.0f, content.Size().y - page);
  // A page of 960 and content of 2500 give end 1540 and ceil(1.603) + 1 = 3 pages, at 0, 960 and
  // 1540; the last is clamped and overlaps the second. The small subtraction stops rounding noise
  // on an exact multiple from adding a page, and content shorter than a page still gives one.
  const int pages = static_cast<int>(std::ceil(end / page - 1e-3f)) + 1;
  // Every page shows the same moment: the pictures are taken without running frames in between.
  for (int i = 0; i < pages; ++i) {
    scroll->StopMovement();
    content.SetAnchoredPosition({0, std::min(end, i * page)});
    // No frame runs here, so LateUpdate does not move the camera; without this call the world
    // pieces would stay at the previous page's place.
    follow->Sync();
    const std::string name = i == 0 ? "gallery.png" : "gallery-" + std::to_string(i + 1) + ".png";
    if (Result<void> saved = engine.Screenshot(name); !saved) return saved;
  }
  content.SetAnchoredPosition({0, 0});
  return {};
}

}  // namespace inkleap
