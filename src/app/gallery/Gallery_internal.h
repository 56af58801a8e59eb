#pragma once
// The gallery's sections. Each builds its part of the column from `top` (reference units from the
// top of the content, y down) and returns where the next section starts.

#include <string>

#include "platform/core/Math.h"

namespace inkleap {

class GameObject;
class Scene;
class Text;
struct ThemeColors;

// What every section builds into.
struct GalleryCanvas {
  Scene& scene;
  const ThemeColors& theme;
  // The scrolling content (UI pieces go here; world pieces go to the same place through GalleryCamera).
  GameObject& content;
  // The page's colour.
  Color background;
};

// Margin of the column on the left and right, reference units.
inline constexpr float GALLERY_MARGIN = 20.0f;
// Space between sections, reference units.
inline constexpr float SECTION_GAP = 28.0f;

// A UI object in the content with its top-left corner at `topLeft` (units, y down) and `size`.
GameObject& PlaceInColumn(GalleryCanvas& gallery, std::string name, Vec2 topLeft, Vec2 size);
// A section title at `top`; returns the first free y below it.
float AddSectionTitle(GalleryCanvas& gallery, const std::string& title, float top);
// A small caption centred in the box at `topLeft`.
Text& AddCaption(GalleryCanvas& gallery, std::string name, std::string text, Vec2 topLeft, Vec2 size, float fontSize = 13.0f);

float BuildIconSection(GalleryCanvas& gallery, float top);
float BuildPaletteSection(GalleryCanvas& gallery, float top);
float BuildTextSection(GalleryCanvas& gallery, float top);
float BuildControlSection(GalleryCanvas& gallery, float top);
float BuildEffectSection(GalleryCanvas& gallery, float top);
float BuildPlaySection(GalleryCanvas& gallery, float top);

}  // namespace inkleap
