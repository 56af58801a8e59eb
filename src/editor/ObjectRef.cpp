/*
 * Converts object references to and from text, as JSON paths and as short names, and counts and
 * lists the objects of a level. Both text forms rest on one key table indexed by Holder. The
 * parsers check only the text and never look at a level, so a parsed reference may name an object
 * that is not there; Exists answers that.
 */
#include "editor/ObjectRef.h"

#include <array>
#include <charconv>

#include "play/format/LevelFile.h"

namespace inkleap {

namespace {

// Must follow the order of the Holder enumerators: HolderKey indexes it by the enum value,
// HolderOfKey casts the index back, and AllObjects walks the holders by its length.
constexpr std::array<std::string_view, 9> KEYS = {"drawAreas", "static", "blocks",  "stars",    "starBoxes",
                                                   "goals",     "hints",  "objects", "collector"};
constexpr std::string_view CONTENT_PREFIX = "content.";

}  // namespace

std::string_view HolderKey(Holder holder) { return KEYS[static_cast<size_t>(holder)]; }

std::optional<Holder> HolderOfKey(std::string_view key) {
  for (size_t i = 0; i < KEYS.size(); ++i) {
    if (KEYS[i] == key) return static_cast<Holder>(i);
  }
  return std::nullopt;
}

int HolderSize(const LevelFile& level, Holder holder) {
  const LevelContent& c = level.content;
  switch (holder) {
    case Holder::DrawArea: return static_cast<int>(c.drawAreas.size());
    case Holder::Ground: return static_cast<int>(c.scenery.size());
    case Holder::Block: return static_cast<int>(c.blocks.size());
    case Holder::Star: return static_cast<int>(c.stars.size());
    case Holder::StarBox: return static_cast<int>(c.starBoxes.size());
    case Holder::Goal: return static_cast<int>(c.goals.size());
    case Holder::Hint: return static_cast<int>(c.hints.size());
    case Holder::Object: return static_cast<int>(c.objects.size());
    case Holder::Collector: return c.collector ? 1 : 0;
  }
  return 0;
}

// For the collector only index 0 can pass, and only while the level has one.
bool Exists(const LevelFile& level, ObjectRef ref) { return ref.index >= 0 && ref.index < HolderSize(level, ref.holder); }

std::vector<ObjectRef> AllObjects(const LevelFile& level) {
  std::vector<ObjectRef> all;
  for (size_t h = 0; h < KEYS.size(); ++h) {
    const Holder holder = static_cast<Holder>(h);
    for (int i = 0; i < HolderSize(level, holder); ++i) all.push_back({holder, i});
  }
  return all;
}

std::string PathOf(ObjectRef ref) {
  std::string path = std::string(CONTENT_PREFIX) + std::string(HolderKey(ref.holder));
  if (ref.holder != Holder::Collector) path += "[" + std::to_string(ref.index) + "]";
  return path;
}

// "content.stars[2].position" loses its prefix, the key "stars" ends at the bracket, the index is
// 2 and the field is "position". "content.collector" has neither bracket nor dot, so the whole
// rest is the key and the field is empty.
std::optional<PathTarget> TargetOfPath(std::string_view path) {
  if (!path.starts_with(CONTENT_PREFIX)) return std::nullopt;
  path.remove_prefix(CONTENT_PREFIX.size());
  const size_t end = path.find_first_of("[.");
  const std::optional<Holder> holder = HolderOfKey(path.substr(0, end));
  if (!holder) return std::nullopt;
  PathTarget target{{*holder, 0}, {}};
  std::string_view rest = end == std::string_view::npos ? std::string_view{} : path.substr(end);
  if (*holder != Holder::Collector) {
    if (!rest.starts_with('[')) return std::nullopt;  // the holder itself ("content.drawAreas")
    const size_t close = rest.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    int index = 0;
    auto [p, ec] = std::from_chars(rest.data() + 1, rest.data() + close, index);
    // The number must fill the brackets: "[]" and "[2x]" are refused, as is a value too large for
    // int.
    if (ec != std::errc{} || p != rest.data() + close) return std::nullopt;
    target.ref.index = index;
    rest.remove_prefix(close + 1);
  }
  if (rest.starts_with('.')) rest.remove_prefix(1);
  target.field = std::string(rest);
  return target;
}

// The collector gets an index here too, "collector 0", which ParseShortName reads back, whereas
// PathOf leaves it out.
std::string ShortName(ObjectRef ref) { return std::string(HolderKey(ref.holder)) + " " + std::to_string(ref.index); }

std::optional<ObjectRef> ParseShortName(std::string_view holderWord, std::string_view indexWord) {
  const std::optional<Holder> holder = HolderOfKey(holderWord);
  if (!holder) return std::nullopt;
  int index = 0;
  auto [p, ec] = std::from_chars(indexWord.data(), indexWord.data() + indexWord.size(), index);
  // The whole word must be a non-negative number, so "2a", an empty word and "-1" give nothing.
  if (ec != std::errc{} || p != indexWord.data() + indexWord.size() || index < 0) return std::nullopt;
  return ObjectRef{*holder, index};
}

}  // namespace inkleap
