// The interface pieces: the text styles and the controls (buttons in each state, toggles).

#include <string>

#include "app/gallery/GalleryCamera.h"
#include "app/gallery/Gallery_internal.h"
#include "theme/ThemeColors.h"
#include "app/sample/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace inkleap {

namespace {

constexpr float CAPTION_HEIGHT = 18.0f;
constexpr float BUTTON_WIDTH = 150.0f;
constexpr float BUTTON_HEIGHT = 64.0f;
constexpr float TOGGLE_WIDTH = 200.0f;
constexpr float TOGGLE_HEIGHT = 44.0f;

// One text style: a caption naming it above a sample.
float AddTextSample(GalleryCanvas& gallery, const std::string& caption, const std::string& sample,
                    const LabelStyle& style, float height, float top) {
  // The caption takes the first 18 units, the sample the next `height`, and 8 units of space
  // follow, so a 52-high sample moves the next one down by 78.
  const float width = GalleryCamera::COLUMN_WIDTH - 2 * GALLERY_MARGIN;
  Text& captionText = AddCaption(gallery, "Caption " + caption, caption, {GALLERY_MARGIN, top}, {width, CAPTION_HEIGHT});
  // AddCaption centres its text; here it is moved left to line up with the sample below.
  captionText.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
  GameObject& holder = PlaceInColumn(gallery, "Sample " + caption, {GALLERY_MARGIN, top + CAPTION_HEIGHT}, {width, height});
  AddLabel(holder, "Text", sample, style);
  return top + CAPTION_HEIGHT + height + 8;
}

// Makes a button look held down, as the event system shows a press.
void ShowPressed(Button& button, const ThemeColors& theme) {
  // Scale and tint come from Selectable's own constants, so the picture follows any change to the
  // real pressed look.
  button.GetTransform().SetLocalScale({Selectable::PRESSED_SCALE, Selectable::PRESSED_SCALE});
  // Relies on the child named "Face" that AddButton is expected to make: the result of Find is
  // used unchecked, and only a missing Image is tolerated.
  if (Image* face = button.GetGameObject().Find("Face")->GetComponent<Image>()) {
    // The tint multiplies the secondary face colour, so this suits only a button built with the
    // secondary colours.
    face->SetColor(theme.Ui("buttonSecondary") * Selectable::PRESSED_TINT);
  }
}

}  // namespace

// Runs each style through AddTextSample, handing on the y it returns. The four samples take 78,
// 58, 84 and 52 units, which with the 42 of the section title makes the section 314 high.
float BuildTextSection(GalleryCanvas& gallery, float top) {
  const ThemeColors& theme = gallery.theme;
  float y = AddSectionTitle(gallery, "Text", top);
  LabelStyle heading;
  heading.size = 40;
  heading.color = theme.Ui("textDark");
  heading.face = FontFace::Heading;
  heading.bold = true;
  heading.horizontal = HorizontalAlign::Left;
  y = AddTextSample(gallery, "heading: Comfortaa bold 40", "Level Complete!", heading, 52, y);

  LabelStyle body;
  body.size = 22;
  body.color = theme.Ui("textDark");
  body.horizontal = HorizontalAlign::Left;
  y = AddTextSample(gallery, "body: DejaVu Sans 22", "Draw a line and watch it fall into place.", body, 32, y);

  // Copies the heading style, so a change to its face, colour or weight shows here as well;
  // `muted` below copies the body style in the same way.
  LabelStyle counter = heading;
  counter.size = 48;
  // The same markup appears twice: the caption prints the tags literally, and the sample shows
  // their effect.
  y = AddTextSample(gallery, "rich text: <color=#878787>00</color>7", "<color=#878787>00</color>7", counter, 58, y);

  LabelStyle muted = body;
  muted.size = 18;
  muted.color = theme.Ui("textMuted");
  return AddTextSample(gallery, "muted: DejaVu Sans 18", "Tap a level to play it again.", muted, 26, y);
}

// Draws one row of three buttons and one of two toggles. Every control sits in a holder of fixed
// size and is stretched to fill it, so the holder alone decides its place and dimensions.
float BuildControlSection(GalleryCanvas& gallery, float top) {
  const ThemeColors& theme = gallery.theme;
  const float y = AddSectionTitle(gallery, "Controls", top);
  const ButtonColors secondary{theme.Ui("buttonSecondary"), theme.Ui("buttonSecondaryShadow")};
  // Shares what three buttons leave of the 500 units: (500 - 450) / 2 = 25. The buttons then start
  // at 20, 195 and 370, and the last ends exactly at the right margin.
  const float gap = (GalleryCamera::COLUMN_WIDTH - 2 * GALLERY_MARGIN - 3 * BUTTON_WIDTH) / 2;
  struct Shown {
    const char* name;
    const char* caption;
  };
  // The first text names the object and labels the button, the second is the caption under it. The
  // loop picks the pressed and disabled looks by index, so the order matters.
  const Shown shown[] = {{"Play", "normal"}, {"Pressed", "pressed"}, {"Disabled", "disabled"}};
  for (int i = 0; i < 3; ++i) {
    const Vec2 topLeft{GALLERY_MARGIN + i * (BUTTON_WIDTH + gap), y};
    const bool disabled = i == 2;
    const ButtonColors colors = disabled ? ButtonColors{theme.Ui("disabled"), theme.Ui("disabledShadow")} : secondary;
    GameObject& holder = PlaceInColumn(gallery, std::string(shown[i].name) + " Holder", topLeft, {BUTTON_WIDTH, BUTTON_HEIGHT});
    Button& button = AddButton(holder, shown[i].name, shown[i].name, colors);
    button.GetGameObject().GetComponent<RectTransform>()->Stretch();
    if (i == 1) ShowPressed(button, theme);
    if (disabled) {
      // The label shows the disabled state; the face keeps the disabled colour.
      button.SetInteractable(false);
      // The path must match the children AddButton makes, as the result of Find is used without a
      // check.
      button.SetTargetGraphic(button.GetGameObject().Find("Face/Label")->GetComponent<Text>());
    }
    AddCaption(gallery, std::string("Caption ") + shown[i].caption, shown[i].caption,
               {topLeft.x, topLeft.y + BUTTON_HEIGHT + 4}, {BUTTON_WIDTH, CAPTION_HEIGHT});
  }
  // Captions end at y + 86 and the toggles begin at y + 98, leaving 12 units between the rows.
  const float toggles = y + BUTTON_HEIGHT + CAPTION_HEIGHT + 16;
  GameObject& on = PlaceInColumn(gallery, "Sound Holder", {GALLERY_MARGIN, toggles}, {TOGGLE_WIDTH, TOGGLE_HEIGHT});
  // The "(on)" and "(off)" are part of the fixed label text, so they must agree with the starting
  // state passed beside them.
  AddCheckToggle(on, "Sound", "Sound (on)", true, theme).GetGameObject().GetComponent<RectTransform>()->Stretch();
  GameObject& off = PlaceInColumn(gallery, "Music Holder", {GalleryCamera::COLUMN_WIDTH * 0.5f, toggles},
                                  {TOGGLE_WIDTH, TOGGLE_HEIGHT});
  AddCheckToggle(off, "Music", "Music (off)", false, theme).GetGameObject().GetComponent<RectTransform>()->Stretch();
  return toggles + TOGGLE_HEIGHT;
}

}  // namespace inkleap
