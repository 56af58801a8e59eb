#pragma once
// The house ads' look: the game's interface colours (the values of assets/theme/ui.json and of the
// palette, kept here because the engine does not read the game's theme files) and small builders
// for placed rects, images and labels.

#include <string>

#include "platform/core/Math.h"
#include "platform/graphics/Sprite.h"
#include "platform/text/TextLayout.h"

namespace inkleap {

class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;

struct AdLook {
  static constexpr Color PANEL = Color::FromRgb(0xFFFFFF);
  static constexpr Color PANEL_SHADOW = Color::FromRgb(0xD9DCE8);
  static constexpr Color TEXT_DARK = Color::FromRgb(0x33304D);
  static constexpr Color TEXT_LIGHT = Color::FromRgb(0xFFFFFF);
  static constexpr Color TEXT_MUTED = Color::FromRgb(0x878787);
  static constexpr Color BUTTON_PRIMARY = Color::FromRgb(0x37C26E);
  static constexpr Color BUTTON_PRIMARY_SHADOW = Color::FromRgb(0x25985A);
  static constexpr Color BUTTON_VIDEO = Color::FromRgb(0x8A4FE0);
  static constexpr Color BUTTON_VIDEO_SHADOW = Color::FromRgb(0x6A35B8);
  static constexpr Color DISABLED = Color::FromRgb(0x878787);
  static constexpr Color DISABLED_SHADOW = Color::FromRgb(0x6B6B6B);
  static constexpr Color MEDAL_GOLD = Color::FromRgb(0xFFC83D);
  static constexpr Color OVERLAY = Color::FromRgb(0x1E1B2E);
  // A full-screen ad hides the game more than a panel's dim (0.6) does.
  static constexpr float OVERLAY_ALPHA = 0.88f;
  // Palette entries the illustration uses (Blue, Orange, Pink) and the Purple chapter's background.
  static constexpr Color INK_BLUE = Color::FromRgb(0x3D7BF2);
  static constexpr Color BALL_ORANGE = Color::FromRgb(0xF26B1D);
  static constexpr Color PINK = Color::FromRgb(0xEC4F9A);
  static constexpr Color HERO_BACKGROUND = Color::FromRgb(0xF2EDFD);

  // Bottom lip of buttons and panels, and their corner radius, reference units.
  static constexpr float LIP = 6.0f;
  static constexpr float CORNER = 14.0f;

  // The rim of a drawn shape: its own colour darkened (each channel x 0.72).
  static constexpr Color Shade(Color c) { return {c.r * 0.72f, c.g * 0.72f, c.b * 0.72f, c.a}; }

  // Keeps the whole reference layout on screen: the canvas matches the screen's width on a screen
  // taller than the reference one, its height on a wider one (a landscape window).
  static void FitInside(Canvas& canvas);
  // Places a rect: anchored at `anchor` (fractions of the parent), its `pivot` at `position` units
  // from there.
  static RectTransform& Place(GameObject& object, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size);
  // A new child showing `sprite` in `color`; it catches the pointer unless told otherwise.
  static Image& AddImage(GameObject& parent, std::string name, Sprite sprite, Color color);
  // A rounded box over a darker lip (a button's or a panel's body) filling `object`; returns the face.
  static Image& AddLippedBox(GameObject& object, Color face, Color lip, float corner = CORNER);

  // How a label is set.
  struct Label {
    float size = 22.0f;
    Color color = TEXT_DARK;
    FontFace face = FontFace::Body;
    bool bold = false;
    HorizontalAlign horizontal = HorizontalAlign::Center;
  };
  // A text child filling `parent` that lets the pointer through.
  static Text& AddLabel(GameObject& parent, std::string name, std::string text, const Label& style);
};

}  // namespace inkleap
