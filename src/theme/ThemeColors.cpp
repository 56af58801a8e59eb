/*
 * Loads a theme from three JSON files and answers lookups by name. LoadThemeColors reads the
 * palette, then the backgrounds, then the interface colours, and returns at the first error, so a
 * caller gets either a complete theme or a message, never a partly filled one. The helpers pass
 * failures up as Result errors that carry the file path.
 */
#include "theme/ThemeColors.h"

#include <cassert>
#include <fstream>

#include <iterator>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"
#include "platform/core/AssetDirectory.h"

namespace inkleap {

namespace {

Result<nlohmann::json> ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Error{"cannot open " + file.string()};
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Result<nlohmann::json> json = ParseJson(text);
  if (!json) return Error{file.string() + " is not valid JSON: " + json.ErrorMessage()};
  return json;
}

Result<Color> ReadColor(const nlohmann::json& value, const std::string& where) {
  // Checked before get<std::string>(), which throws on any other JSON type. The null that Field
  // gives for a missing member also ends here, as an error.
  if (!value.is_string()) return Error{where + " is not a colour text"};
  std::optional<Color> color = Color::FromHex(value.get<std::string>());
  if (!color) return Error{where + " is not a #RRGGBB colour: " + value.get<std::string>()};
  return *color;
}

// The member `key` of an object, or null when it has none.
nlohmann::json Field(const nlohmann::json& object, const char* key) {
  // Null stands for a missing member and for a parent that is no object, so callers need just one
  // type check on the result.
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nlohmann::json() : *it;
}

// The `key` array of a file, each entry with a "name" and a "color".
Result<nlohmann::json> ReadList(const std::filesystem::path& file, const char* key) {
  Result<nlohmann::json> json = ReadJson(file);
  if (!json) return json;
  nlohmann::json list = Field(*json, key);
  if (!list.is_array()) return Error{file.string() + ": no \"" + key + "\" list"};
  return list;
}

}  // namespace

Color ThemeColors::Ui(std::string_view name) const {
  auto it = ui.find(name);
  assert(it != ui.end() && "the theme has no such interface colour");
  // Reached with an unknown name only where asserts are compiled out; black is then the answer.
  return it == ui.end() ? Color::Black() : it->second;
}

const PaletteEntry& ThemeColors::Material(std::string_view name) const {
  // A linear search in palette order, so the first of two entries sharing a name wins.
  for (const PaletteEntry& entry : materials) {
    if (entry.name == name) return entry;
  }
  assert(false && "the palette has no such material");
  // Needs a non-empty palette, which LoadThemeColors ensures for every theme it returns.
  return materials.front();
}

std::filesystem::path DefaultThemeDirectory() { return AssetPath("theme"); }

Result<ThemeColors> LoadThemeColors(const std::filesystem::path& directory) {
  ThemeColors theme;

  const std::filesystem::path paletteFile = directory / "palette.json";
  Result<nlohmann::json> materials = ReadList(paletteFile, "materials");
  if (!materials) return Error{materials.ErrorMessage()};
  for (size_t i = 0; i < materials->size(); ++i) {
    const nlohmann::json& entry = (*materials)[i];
    // Gives errors an exact, zero-based place: a bad colour in the third entry is reported at
    // materials[2].color.
    const std::string where = paletteFile.string() + ": materials[" + std::to_string(i) + "]";
    const nlohmann::json name = Field(entry, "name"), glyph = Field(entry, "glyph");
    // Only the type is checked, so an empty name or glyph text is accepted.
    if (!name.is_string() || !glyph.is_string()) return Error{where + " needs a name and a glyph"};
    Result<Color> color = ReadColor(Field(entry, "color"), where + ".color");
    if (!color) return Error{color.ErrorMessage()};
    theme.materials.push_back({name.get<std::string>(), *color, glyph.get<std::string>()});
  }
  // Lookups that fall back to the first entry rely on there being one.
  if (theme.materials.empty()) return Error{paletteFile.string() + ": the palette is empty"};

  const std::filesystem::path backgroundFile = directory / "backgrounds.json";
  Result<nlohmann::json> backgrounds = ReadList(backgroundFile, "backgrounds");
  if (!backgrounds) return Error{backgrounds.ErrorMessage()};
  for (size_t i = 0; i < backgrounds->size(); ++i) {
    const std::string where = backgroundFile.string() + ": backgrounds[" + std::to_string(i) + "].color";
    Result<Color> color = ReadColor(Field((*backgrounds)[i], "color"), where);
    if (!color) return Error{color.ErrorMessage()};
    theme.backgrounds.push_back(*color);
  }
  // One index reads both lists, so their lengths must match: 38 materials with 37 backgrounds fail
  // the load.
  if (theme.backgrounds.size() != theme.materials.size()) {
    return Error{backgroundFile.string() + ": one background per palette colour is needed"};
  }

  const std::filesystem::path uiFile = directory / "ui.json";
  Result<nlohmann::json> ui = ReadJson(uiFile);
  if (!ui) return Error{ui.ErrorMessage()};
  if (!ui->is_object()) return Error{uiFile.string() + " is not an object of colours"};
  for (auto it = ui->begin(); it != ui->end(); ++it) {
    // Skipping covers every value that is not text; a text that is no colour still fails the whole
    // load.
    if (!it.value().is_string()) continue;  // numbers such as overlayAlpha
    Result<Color> color = ReadColor(it.value(), uiFile.string() + ": " + it.key());
    if (!color) return Error{color.ErrorMessage()};
    theme.ui.emplace(it.key(), *color);
  }
  return theme;
}

}  // namespace inkleap
