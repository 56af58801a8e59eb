#pragma once
// The theme's colours, read from assets/theme:
// the palette of class colours with their glyphs (palette.json), the pale backgrounds indexed
// like the palette (backgrounds.json) and the named interface colours (ui.json).

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Result.h"

namespace inkleap {

// One class colour: its name (a chapter's title), colour and glyph icon.
struct PaletteEntry {
  std::string name;
  Color color;
  std::string glyph;
};

struct ThemeColors {
  std::vector<PaletteEntry> materials;
  // Pale background of each material, same order.
  std::vector<Color> backgrounds;
  // Interface colours by name ("textDark", "buttonSecondary" ...).
  std::map<std::string, Color, std::less<>> ui;

  // The interface colour `name`; asserts that the theme has it.
  Color Ui(std::string_view name) const;
  // The material called `name`; asserts that the theme has it.
  const PaletteEntry& Material(std::string_view name) const;
};

// The theme directory shipped with the game.
std::filesystem::path DefaultThemeDirectory();

// Reads the three theme files of `directory`; a missing file or a bad entry is an error naming it.
Result<ThemeColors> LoadThemeColors(const std::filesystem::path& directory);

}  // namespace inkleap
