#pragma once
// The theme the scene plays with: its class colours, glyphs and pale backgrounds, looked up by
// entry, by colour class, or by a mode's chapter. Level objects, the HUD and the panels read it
// through Instance; without one (a tool, a test scene) every colour reads `fallback`.

#include <string>

#include "platform/core/Component.h"
#include "progress/GameTypes.h"
#include "theme/ThemeColors.h"

namespace inkleap {

class SceneTheme : public Component {
 public:
  // The scene's one theme (the first created); null before it exists and after it is destroyed.
  inline static SceneTheme* Instance = nullptr;

  // Entry c tints normal chapter c + 1 and names it; 35, 36 and 37 are the hardest, daily and
  // halloween themes. Backgrounds are indexed alike.
  ThemeColors colors;

  // Colour of entry `index`; the first entry's for an index out of range, black without entries.
  Color MaterialColor(int index) const;
  // Background of entry `index`, chosen the same way.
  Color BackgroundColor(int index) const;
  // The colour of colour class `type` (a BlockType value): entry type - 1, or `none` for class 0.
  Color ClassColor(int type, Color none) const;
  // The glyph of colour class `type`; empty for class 0 or a class the theme lacks.
  std::string ClassGlyph(int type) const;
  // The theme colour and background of `chapter` (0-based) in `mode`.
  Color ChapterColor(int chapter, GameMode mode) const;
  Color ChapterBackground(int chapter, GameMode mode) const;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace inkleap
