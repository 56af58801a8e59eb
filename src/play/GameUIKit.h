#pragma once
// Builders shared by the HUD and the panels shown over a level: placed rects, rounded cards,
// buttons with a lip, count badges, and a panel frame (a dimmed backdrop and a white card) whose
// animator pops the card in and whose "Close" clip shrinks it and fades the backdrop away.

#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Label.h"

namespace inkleap {

class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;

// The interface colours of the HUD and its panels: the theme's (assets/theme/ui.json) where it
// can be read, these defaults otherwise.
struct HudPalette {
  Color panel = Color::FromRgb(0xFFFFFF);
  Color panelShadow = Color::FromRgb(0xD9DCE8);
  Color textDark = Color::FromRgb(0x33304D);
  Color textMuted = Color::FromRgb(0x878787);
  Color primary = Color::FromRgb(0x37C26E);
  Color primaryShadow = Color::FromRgb(0x25985A);
  Color secondary = Color::FromRgb(0x4D8DF7);
  Color secondaryShadow = Color::FromRgb(0x3568D0);
  Color medalGold = Color::FromRgb(0xFFC83D);
  Color medalGoldShade = Color::FromRgb(0xF0A020);
  Color medalLost = Color::FromRgb(0xDADDE5);
  Color danger = Color::FromRgb(0xF94141);
  Color dangerShade = Color::FromRgb(0xC7343F);
  Color iconInk = Color::FromRgb(0x33304D);
  Color overlay = Color::FromRgb(0x1E1B2E);
  // The face and lip of a quiet button on a white card (retry, later).
  Color quiet = Color::FromRgb(0xE6E8EF);
  Color quietShade = Color::FromRgb(0xC3C7D3);
};

// Reads the palette from the shipped theme; a theme that cannot be read is logged and the defaults stay.
HudPalette LoadHudPalette();

// Corner radius of cards and buttons, reference units.
inline constexpr float HUD_CORNER = 14.0f;
// Height of a button's lip, reference units.
inline constexpr float HUD_LIP = 5.0f;
// Alpha of a panel's backdrop once it has faded in.
inline constexpr float BACKDROP_ALPHA = 0.55f;

// Gives `object` a rect anchored at `anchor` (fractions of the parent) whose `pivot` sits
// `position` units from there, `size` units large.
RectTransform& PlaceRect(GameObject& object, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size);
// A new UI child of `parent`, placed as PlaceRect does.
GameObject& AddRect(GameObject& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size);
// A new UI child of `parent` filling it, `inset` units inside its edges.
GameObject& AddFill(GameObject& parent, std::string name, float inset = 0.0f);
// A rounded-rectangle image on `object` that lets the pointer through.
Image& AddRounded(GameObject& object, Color color, float corner = HUD_CORNER);
// An icon image on `object` (an SVG of assets/icons) that lets the pointer through.
Image& AddIcon(GameObject& object, std::string icon, Color tint);
// A bold heading-face label style of `size` units in `color`.
LabelStyle HeadingStyle(float size, Color color);
// A text child of `parent` placed as PlaceRect does.
Text& AddPlacedLabel(GameObject& parent, std::string name, std::string text, const LabelStyle& style, Vec2 anchor,
                     Vec2 pivot, Vec2 position, Vec2 size);

// What a button shows: its face and lip colours, an icon, a label, and their colour.
struct ButtonLook {
  Color face = Color::White();
  Color lip = Color::FromRgb(0xD9DCE8);
  std::string icon;      // none when empty
  std::string label;     // none when empty
  Color content = Color::White();
  float labelSize = 24.0f;
  float corner = HUD_CORNER;
};

// A button named `name` (the operation it calls): a face over a darker lip, with an icon at its
// left (or centred without a label) and a label; the face shows presses.
Button& AddLipButton(GameObject& parent, std::string name, const ButtonLook& look, Vec2 anchor, Vec2 pivot,
                     Vec2 position, Vec2 size);

// Greys a lip button's face and lip while it cannot be pressed (`available` false), and gives it
// back the colours it had when it was first greyed; its interactable switch is the caller's.
void ShowLipButtonAvailable(Button& button, bool available);

// A round count badge in the top-right corner of `parent`: the badge object and its number.
struct Badge {
  GameObject* holder = nullptr;
  Text* count = nullptr;
};
Badge AddBadge(GameObject& parent, const HudPalette& palette);

// A panel's frame: the full-screen panel object (named after its class) with a dimmed backdrop
// that catches the pointer, and a white card centred on it.
struct PanelFrame {
  GameObject* panel = nullptr;
  Image* backdrop = nullptr;
  GameObject* card = nullptr;
};
PanelFrame AddPanelFrame(GameObject& canvasObject, std::string name, Vec2 cardSize, const HudPalette& palette);

// The frame's animator: as the panel shows, the backdrop fades in and the card pops in; its
// "Close" clip shrinks and fades the card and fades the backdrop out (end steps hide the panel).
// Both run on unscaled time, so they play while physics is frozen.
Animator& AddFrameAnimator(const PanelFrame& frame);

}  // namespace inkleap
