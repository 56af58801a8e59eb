/*
 * Resolves a palette index, colour class or chapter to a theme colour, with chapters passing
 * through Catalogue::ThemeIndex first. The colour lookups all end in EntryOrFirst, so a bad index
 * still yields a colour.
 */
#include "theme/SceneTheme.h"

#include "progress/Catalogue.h"

namespace inkleap {

namespace {

template <class T, class Pick>
Color EntryOrFirst(const std::vector<T>& entries, int index, Pick pick) {
  // Must come first: front() below needs at least one entry.
  if (entries.empty()) return Color{};
  if (index < 0 || index >= static_cast<int>(entries.size())) return pick(entries.front());
  return pick(entries[static_cast<size_t>(index)]);
}

}  // namespace

void SceneTheme::Awake() {
  if (!Instance) Instance = this;
}

void SceneTheme::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

Color SceneTheme::MaterialColor(int index) const {
  return EntryOrFirst(colors.materials, index, [](const PaletteEntry& entry) { return entry.color; });
}

Color SceneTheme::BackgroundColor(int index) const {
  return EntryOrFirst(colors.backgrounds, index, [](Color color) { return color; });
}

// Class 3 reads entry 2. Class 0 has to be caught here, since index -1 would come back as the
// first entry's colour.
Color SceneTheme::ClassColor(int type, Color none) const { return type <= 0 ? none : MaterialColor(type - 1); }

std::string SceneTheme::ClassGlyph(int type) const {
  const int index = type - 1;
  // No first-entry fallback here: a class beyond the palette gets the first colour but no glyph.
  if (index < 0 || index >= static_cast<int>(colors.materials.size())) return {};
  return colors.materials[static_cast<size_t>(index)].glyph;
}

Color SceneTheme::ChapterColor(int chapter, GameMode mode) const {
  return MaterialColor(Catalogue::ThemeIndex(chapter, mode));
}

Color SceneTheme::ChapterBackground(int chapter, GameMode mode) const {
  return BackgroundColor(Catalogue::ThemeIndex(chapter, mode));
}

}  // namespace inkleap
