/*
 * Reads the menu's chapter descriptions from JSON into one list per mode. Every failure returns an
 * Error at once, so a caller gets the complete texts or none.
 */
#include "menu/ChapterTexts.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"
#include "platform/core/AssetDirectory.h"

namespace inkleap {

std::filesystem::path DefaultMenuDirectory() { return AssetPath("menu"); }

Result<ChapterTexts> LoadChapterTexts(const std::filesystem::path& directory) {
  const std::filesystem::path file = directory / "chapters.json";
  std::ifstream in(file);
  if (!in) return Error{"cannot read " + file.string()};
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const nlohmann::json parsed = ParseJsonOrDiscarded(text);
  if (parsed.is_discarded() || !parsed.is_object()) return Error{file.string() + " is not a JSON object"};
  ChapterTexts texts;
  // Each key is paired with a pointer to its list, so one loop applies the same checks to all four
  // and fills texts directly.
  for (auto [key, list] : {std::pair{"normal", &texts.normal}, std::pair{"hardest", &texts.hardest},
                           std::pair{"daily", &texts.daily}, std::pair{"event", &texts.event}}) {
    const auto found = parsed.find(key);
    // A missing key is not an error; that mode's list just stays empty.
    if (found == parsed.end()) continue;
    if (!found->is_array()) return Error{file.string() + ": \"" + key + "\" is not a list"};
    for (const nlohmann::json& line : *found) {
      if (!line.is_string()) return Error{file.string() + ": \"" + key + "\" holds something that is not text"};
      list->push_back(line.get<std::string>());
    }
  }
  return texts;
}

}  // namespace inkleap
