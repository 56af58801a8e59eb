/*
 * Turns the text of the properties panel into values and back, and words the limits shown beside
 * them. The parsers return nullopt unless the whole text is a value, which lets the row setters in
 * FieldRows_internal.h refuse it before they touch the object. NumberText does the reverse for
 * number rows, and also serves InkText and LimitText.
 */
#include "editor/FieldTable.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "editor/FieldRows_internal.h"
#include "editor/ObjectVisit.h"
#include "play/format/LevelLimits.h"

namespace inkleap {

std::optional<float> ParseFloat(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // from_chars takes no leading plus sign, so it is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Comparing `end` refuses trailing text such as "3x". from_chars also reads "inf" and "nan",
  // which isfinite turns away.
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> ParseInt(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "3.5" stops at the point and is refused, as is a number too large for int.
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<bool> ParseBool(std::string_view text) {
  if (text == "true" || text == "on" || text == "1") return true;
  if (text == "false" || text == "off" || text == "0") return false;
  return std::nullopt;
}

std::string NumberText(float value) {
  char buffer[32];
  // Adding 0.0f makes a negative zero print as "0".
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value + 0.0f);
  return ec == std::errc{} ? std::string(buffer, end) : std::to_string(value);
}

std::string InkText(float ink) { return NumberText(std::round(ink * 100.0f) / 100.0f); }

std::string FieldSpec::LimitText() const {
  if (kind != FieldKind::Number && kind != FieldKind::Integer) return {};
  if (low == 0.0 && high == 0.0) return {};
  const auto text = [this](double v) {
    return kind == FieldKind::Integer ? std::to_string(static_cast<int>(v)) : NumberText(static_cast<float>(v));
  };
  if (lowOpen) return "0 < x <= " + text(high);
  return text(low) + " to " + text(high);
}

const FieldSpec* FindField(const std::vector<FieldSpec>& fields, std::string_view key) {
  for (const FieldSpec& f : fields) {
    if (f.key == key) return &f;
  }
  // The pointer returned above points into `fields` and is good only while that vector lives
  // unchanged.
  return nullptr;
}

}  // namespace inkleap
