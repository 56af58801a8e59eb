#pragma once
// Strict reading of JSON values for the level format: every fault is thrown as a LevelFault with
// the JSON path of the offending value, and ParseLevelFile turns it into one message.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"
#include "play/format/LevelEnums.h"

namespace inkleap {

// Objects keep their keys in file order, so faults and written files follow the author's order.
using Json = nlohmann::ordered_json;

// A path into the document: `content.stars[2].position`; empty at the top.
class JsonPath {
 public:
  JsonPath() = default;
  // The member `key` of the value at this path.
  JsonPath Field(std::string_view key) const;
  // The element `index` of the array at this path.
  JsonPath Index(size_t index) const;
  // The path as text; "the top level" for the document itself.
  std::string Text() const;

 private:
  std::string text_;
};

// A fault of the file's content at `path`; thrown inside the format code only.
struct LevelFault {
  std::string path;
  std::string message;
};

// Throws a LevelFault at `path`.
[[noreturn]] void Fail(const JsonPath& path, std::string message);

// The number as the shortest text that reads back as the same float ("0.1", "-2.5", "3").
std::string FormatNumber(float value);

// The closest of `candidates` to `word` when it is a likely typo of it, for "did you mean".
std::optional<std::string_view> NearestName(std::string_view word, const std::vector<std::string_view>& candidates);

// Typed reads of single values; each throws at `path` when the value has the wrong shape.
float ReadFloat(const Json& value, const JsonPath& path);
int ReadInt(const Json& value, const JsonPath& path);
bool ReadBool(const Json& value, const JsonPath& path);
std::string ReadString(const Json& value, const JsonPath& path);
// A point written as [x, y].
Vec2 ReadPoint(const Json& value, const JsonPath& path);
// An array of points.
std::vector<Vec2> ReadPoints(const Json& value, const JsonPath& path);
// A checked array; returns it for iteration.
const Json& ReadArray(const Json& value, const JsonPath& path);

// The value named by a string of the enumeration's names.
template <class E>
E ReadEnum(const Json& value, const JsonPath& path) {
  const std::string name = ReadString(value, path);
  if (const auto found = EnumFromName<E>(name)) return *found;
  const auto names = EnumNames<E>();
  const std::vector<std::string_view> candidates(names.begin(), names.end());
  std::string message = "unknown " + std::string(EnumTypeName<E>()) + " \"" + name + "\"";
  if (const auto near = NearestName(name, candidates)) {
    message += " (did you mean \"" + std::string(*near) + "\"?)";
  } else {
    message += "; expected one of";
    for (size_t i = 0; i < names.size(); ++i) message += (i == 0 ? " " : ", ") + std::string(names[i]);
  }
  Fail(path, message);
}

// A JSON object read field by field. Construction checks that the value is an object with no
// field outside `fields`, so a typo fails instead of passing as a missing optional field.
class ObjectReader {
 public:
  ObjectReader(const Json& value, JsonPath path, std::initializer_list<std::string_view> fields);

  const JsonPath& Path() const { return path_; }
  JsonPath PathOf(std::string_view key) const { return path_.Field(key); }
  bool Has(std::string_view key) const;
  // The member `key`; throws when it is missing.
  const Json& Get(std::string_view key) const;

  float Float(std::string_view key) const { return ReadFloat(Get(key), PathOf(key)); }
  int Int(std::string_view key) const { return ReadInt(Get(key), PathOf(key)); }
  bool Bool(std::string_view key) const { return ReadBool(Get(key), PathOf(key)); }
  std::string String(std::string_view key) const { return ReadString(Get(key), PathOf(key)); }
  Vec2 Point(std::string_view key) const { return ReadPoint(Get(key), PathOf(key)); }
  std::vector<Vec2> Points(std::string_view key) const { return ReadPoints(Get(key), PathOf(key)); }
  template <class E>
  E Enum(std::string_view key) const {
    return ReadEnum<E>(Get(key), PathOf(key));
  }

  // Optional members: the fallback when the member is absent.
  float FloatOr(std::string_view key, float fallback) const { return Has(key) ? Float(key) : fallback; }
  bool BoolOr(std::string_view key, bool fallback) const { return Has(key) ? Bool(key) : fallback; }
  template <class E>
  E EnumOr(std::string_view key, E fallback) const {
    return Has(key) ? Enum<E>(key) : fallback;
  }

 private:
  const Json& value_;
  JsonPath path_;
};

// The member `key` of `object` without checking its other fields: for the "kind" or "mode" that
// decides which fields the object may have. Throws when `object` is no object or lacks `key`.
const Json& Discriminator(const Json& object, const JsonPath& path, std::string_view key);

}  // namespace inkleap
