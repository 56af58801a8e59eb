#pragma once
// Names one object of a level's content by its holder and its index there: what the editor
// selects, what a check's JSON path points at, what the driver and the properties panel address.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace inkleap {

struct LevelFile;

// The content's holders, in the order the level file lists them.
enum class Holder { DrawArea, Ground, Block, Star, StarBox, Goal, Hint, Object, Collector };

struct ObjectRef {
  Holder holder = Holder::DrawArea;
  int index = 0;  // 0 for the collector

  bool operator==(const ObjectRef&) const = default;
  auto operator<=>(const ObjectRef&) const = default;
};

// The holder's key in the level file ("drawAreas", "static", ...).
std::string_view HolderKey(Holder holder);
// The holder of a level-file key, or nothing.
std::optional<Holder> HolderOfKey(std::string_view key);
// Entries of `holder` in `level` (0 or 1 for the collector).
int HolderSize(const LevelFile& level, Holder holder);
// Whether `ref` names an object of `level`.
bool Exists(const LevelFile& level, ObjectRef ref);
// Every object of `level`, holders in file order.
std::vector<ObjectRef> AllObjects(const LevelFile& level);

// The JSON path of the object: "content.stars[2]", "content.collector".
std::string PathOf(ObjectRef ref);
// The object a JSON path lies in and the rest of the path after it ("position", "shape.size",
// "" for the object itself); nothing for a path outside the content's objects (goal, maxInk ...).
struct PathTarget {
  ObjectRef ref;
  std::string field;
};
std::optional<PathTarget> TargetOfPath(std::string_view path);

// "stars 2", the driver's and dumps' short name of an object; and back.
std::string ShortName(ObjectRef ref);
std::optional<ObjectRef> ParseShortName(std::string_view holderWord, std::string_view indexWord);

}  // namespace inkleap
