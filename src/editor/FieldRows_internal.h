#pragma once
// The row builders behind FieldTable.cpp: text access to one field of an object's definition.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "editor/FieldTable.h"
#include "editor/ObjectVisit.h"
#include "play/format/LevelLimits.h"

namespace inkleap {

// Rotations are degrees within this of 0; a laser's hits and a rope's bend have these ceilings.
inline constexpr double ROTATION_LIMIT = 360.0;
inline constexpr int MAX_BOUNCE_LIMIT = 100;
inline constexpr int MAX_BEND_LIMIT = 180;

// The number, whole number or switch written in `text` (surrounding spaces allowed); nothing else.
std::optional<float> ParseFloat(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);

// Builds the rows of one object: each row reads and writes the object `ref` as a `Def`.
class ObjectRows {
 public:
  explicit ObjectRows(ObjectRef ref) : ref_(ref) {}
  std::vector<FieldSpec> Take() { return std::move(rows_); }

  // A row with text access to the definition: `get(const Def&)`, `set(Def&, text) -> Result<void>`.
  template <class Def, class Get, class Set>
  FieldSpec& Row(std::string key, FieldKind kind, Get get, Set set) {
    const ObjectRef ref = ref_;
    FieldSpec& row = rows_.emplace_back();
    row.key = std::move(key);
    row.kind = kind;
    row.get = [ref, get](const LevelFile& level) {
      return VisitObject(level, ref, [&](const auto& def) -> std::string {
        if constexpr (std::is_same_v<std::decay_t<decltype(def)>, Def>) {
          return get(def);
        } else {
          return {};
        }
      });
    };
    row.set = [ref, set](LevelFile& level, std::string_view text) {
      return VisitObject(level, ref, [&](auto& def) -> Result<void> {
        if constexpr (std::is_same_v<std::decay_t<decltype(def)>, Def>) {
          return set(def, text);
        } else {
          return Error{"no such field"};
        }
      });
    };
    return row;
  }

  template <class Def, class Member>
  void Number(std::string key, Member member, double low, double high, bool lowOpen = false, double step = 0.1) {
    FieldSpec& row = Row<Def>(
        std::move(key), FieldKind::Number, [member](const Def& d) { return NumberText(member(d)); },
        [member](Def& d, std::string_view text) -> Result<void> {
          const std::optional<float> v = ParseFloat(text);
          if (!v) return Error{"not a number: " + std::string(text)};
          member(d) = *v;
          return {};
        });
    row.low = low;
    row.high = high;
    row.lowOpen = lowOpen;
    row.step = step;
  }

  // x and y of a point or a size.
  template <class Def, class Member>
  void Pair(std::string key, Member member, bool isSize) {
    const double high = isSize ? MAX_EXTENT : 0.0;
    Number<Def>(key + ".x", [member](auto& d) -> auto& { return member(d).x; }, 0.0, high, isSize);
    Number<Def>(key + ".y", [member](auto& d) -> auto& { return member(d).y; }, 0.0, high, isSize);
  }

  template <class Def, class Member>
  void Integer(std::string key, Member member, int low, int high) {
    FieldSpec& row = Row<Def>(
        std::move(key), FieldKind::Integer, [member](const Def& d) { return std::to_string(member(d)); },
        [member](Def& d, std::string_view text) -> Result<void> {
          const std::optional<int> v = ParseInt(text);
          if (!v) return Error{"not a whole number: " + std::string(text)};
          member(d) = *v;
          return {};
        });
    row.low = low;
    row.high = high;
    row.step = 1;
  }

  template <class Def, class Member>
  void Bool(std::string key, Member member) {
    Row<Def>(
        std::move(key), FieldKind::Bool, [member](const Def& d) { return std::string(member(d) ? "true" : "false"); },
        [member](Def& d, std::string_view text) -> Result<void> {
          const std::optional<bool> v = ParseBool(text);
          if (!v) return Error{"not true or false: " + std::string(text)};
          member(d) = *v;
          return {};
        });
  }

  template <class E, class Def, class Member>
  void Enum(std::string key, Member member) {
    FieldSpec& row = Row<Def>(
        std::move(key), FieldKind::Enum, [member](const Def& d) { return std::string(EnumName(member(d))); },
        [member](Def& d, std::string_view text) -> Result<void> {
          const std::optional<E> v = EnumFromName<E>(text);
          if (!v) return Error{"not a " + std::string(EnumTypeName<E>()) + ": " + std::string(text)};
          member(d) = *v;
          return {};
        });
    row.choices = EnumNames<E>();
  }

  // A row that only shows what `get` says.
  template <class Def, class Get>
  void Info(std::string key, Get get) {
    FieldSpec& row = Row<Def>(std::move(key), FieldKind::Text, get, [](Def&, std::string_view) -> Result<void> {
      return Error{"this is edited on the canvas"};
    });
    row.readOnly = true;
  }

  // Fields every placed kind shares: colour class, position, rotation.
  template <class Def>
  void Placement() {
    if constexpr (HasColour<Def>) Enum<BlockType, Def>("type", [](auto& d) -> auto& { return d.type; });
    if constexpr (HasPosition<Def>) Pair<Def>("position", [](auto& d) -> auto& { return d.position; }, false);
    if constexpr (HasRotation<Def>) {
      Number<Def>("rotation", [](auto& d) -> auto& { return d.rotation; }, -ROTATION_LIMIT, ROTATION_LIMIT, false, 5);
    }
    if constexpr (HasSize<Def>) Pair<Def>("size", [](auto& d) -> auto& { return d.size; }, true);
  }

 private:
  ObjectRef ref_;
  std::vector<FieldSpec> rows_;
};


}  // namespace inkleap
