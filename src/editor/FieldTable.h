#pragma once
// The properties panel's rows: every field of an object, and the level's own settings, with the
// level format's limits and enumeration choices. A field reads and writes as text (what the panel
// and the driver show and type); its kind and limits tell the panel how to step and what to offer.
// Limits guide, they do not forbid: a value typed beyond them is kept, and the loader's check then
// names it on the object (the file cannot be saved over a catalogue level that way).

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/ObjectRef.h"
#include "platform/core/Result.h"
#include "play/format/LevelFile.h"

namespace inkleap {

enum class FieldKind { Number, Integer, Bool, Enum, Text, IndexList };

struct FieldSpec {
  std::string key;    // the file's name for it, dotted below the object: "position.x", "shape.radius"
  FieldKind kind = FieldKind::Number;
  double low = 0.0, high = 0.0;  // limits of numbers (both 0: none)
  bool lowOpen = false;          // the value must be above `low`, not at it
  bool optional = false;         // may be left empty: absent from the file
  bool readOnly = false;         // shown only (outlines and paths are edited on the canvas)
  double step = 0.1;             // what the panel's - and + change
  std::span<const std::string_view> choices;  // the names of an enumeration
  std::function<std::string(const LevelFile&)> get;
  // Parses and stores a value typed as text; an error for text that is no value of the field's kind.
  std::function<Result<void>(LevelFile&, std::string_view)> set;

  // "0 < x <= 100", "1 to 1000", "" without limits: what the panel shows beside the value.
  std::string LimitText() const;
};

// The fields of the object `ref` of `level`, in the file's order.
std::vector<FieldSpec> ObjectFields(const LevelFile& level, ObjectRef ref);
// The level's own settings: description, goal (mode and targets), maxInk, flags, height, theme.
std::vector<FieldSpec> LevelFields(const LevelFile& level);

// The field `key` among `fields`, or null.
const FieldSpec* FindField(const std::vector<FieldSpec>& fields, std::string_view key);

// A number as the shortest text that reads back as the same float ("0.1", "-2.5", "3").
std::string NumberText(float value);
// Ink as the HUD's figures show it: two decimals at most ("17.8", "5.65").
std::string InkText(float ink);

}  // namespace inkleap
