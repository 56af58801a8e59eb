// A JSON layout for hand-read level files: nlohmann's pretty printer puts every number of a point
// list on its own line, which makes a hint line of 60 points 250 lines long.

#include <algorithm>

#include "play/format/LevelFormat_internal.h"

namespace inkleap {
namespace {

constexpr size_t LINE_WIDTH = 120;
constexpr int INDENT = 2;

bool IsScalar(const Json& value) { return !value.is_array() && !value.is_object(); }

bool IsScalarArray(const Json& value) {
  if (!value.is_array()) return false;
  for (const Json& element : value) {
    if (!IsScalar(element)) return false;
  }
  return true;
}

// The value on one line, with a space after every comma and colon.
std::string Inline(const Json& value) {
  if (IsScalar(value)) return value.dump();
  std::string text;
  if (value.is_array()) {
    text = "[";
    for (size_t i = 0; i < value.size(); ++i) text += (i ? ", " : "") + Inline(value[i]);
    return text + "]";
  }
  text = "{";
  bool first = true;
  for (const auto& [key, member] : value.items()) {
    text += (first ? "" : ", ") + Json(key).dump() + ": " + Inline(member);
    first = false;
  }
  return text + "}";
}

bool IsPointList(const Json& value) {
  return std::all_of(value.begin(), value.end(), [](const Json& e) { return IsScalar(e) || IsScalarArray(e); });
}

// Objects go on one line when they fit, except the document itself; a holder's objects get a line
// each; point lists fill their lines.
void Print(const Json& value, int indent, size_t lineStart, std::string& out) {
  if (IsScalar(value)) {
    out += value.dump();
    return;
  }
  const bool holdsObjects =
      value.is_array() && std::any_of(value.begin(), value.end(), [](const Json& e) { return e.is_object(); });
  const bool mayInline = value.empty() || (indent > 0 && !holdsObjects);
  if (mayInline) {
    const std::string text = Inline(value);
    if (lineStart + text.size() <= LINE_WIDTH) {
      out += text;
      return;
    }
  }
  const std::string inner(indent + INDENT, ' ');
  const std::string outer(indent, ' ');
  if (value.is_array()) {
    out += "[\n" + inner;
    if (IsPointList(value)) {
      size_t column = inner.size();
      for (size_t i = 0; i < value.size(); ++i) {
        const std::string item = Inline(value[i]) + (i + 1 < value.size() ? "," : "");
        if (i > 0 && column + 1 + item.size() > LINE_WIDTH) {
          out += "\n" + inner;
          column = inner.size();
        } else if (i > 0) {
          out += " ";
          ++column;
        }
        out += item;
        column += item.size();
      }
    } else {
      for (size_t i = 0; i < value.size(); ++i) {
        if (i > 0) out += ",\n" + inner;
        Print(value[i], indent + INDENT, inner.size(), out);
      }
    }
    out += "\n" + outer + "]";
    return;
  }
  out += "{\n";
  bool first = true;
  for (const auto& [key, member] : value.items()) {
    if (!first) out += ",\n";
    first = false;
    const std::string head = inner + Json(key).dump() + ": ";
    out += head;
    Print(member, indent + INDENT, head.size(), out);
  }
  out += "\n" + outer + "}";
}

}  // namespace

std::string PrettyPrint(const Json& document) {
  std::string out;
  Print(document, 0, 0, out);
  out += "\n";
  return out;
}

}  // namespace inkleap
