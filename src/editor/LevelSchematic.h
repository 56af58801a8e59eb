#pragma once
// A level drawn as a plain picture of its objects' outlines in their class colours: the open
// dialog's thumbnails of the player's levels and the palette's tiles.

#include "platform/core/Math.h"
#include "platform/ui/Graphic.h"
#include "play/format/LevelFile.h"

namespace inkleap {

class Tessellator;

// The level region a picture of `level` shows: the field and its margin (a tall level is taller).
Rect SchematicRegion(const LevelFile& level);

// Draws every object of `level` through `levelToPixels` (level units to target pixels);
// `pixelsPerUnit` sizes lines; `none` is the colour of class None (the level's theme colour).
void PaintSchematic(Tessellator& tessellator, const LevelFile& level, const Mat23& levelToPixels, float pixelsPerUnit,
                    Color none);

// A UI element showing a level's schematic fitted into its rect, on a background of `background`;
// `region` is the part of the level shown (SchematicRegion by default).
class LevelThumbnail : public Graphic {
 public:
  LevelFile level;
  Rect region;
  Color background = Color::FromRgb(0xF4EFE6);
  // The colour of class None.
  Color none = Color::FromRgb(0x9AA0AE);

  void Show(LevelFile shown);
  void Draw(RenderContext& context, const UiDrawArgs& args) override;
};

}  // namespace inkleap
