/*
 * Turns parsed JSON into typed C++ values for the level format and throws a LevelFault at the
 * first value of the wrong shape. Each reader tests the JSON type before converting and extends
 * its JsonPath for nested reads, so a fault names the exact element. ObjectReader sits on top: its
 * constructor rejects unknown keys before its getters can fetch a member and hand it to the
 * matching reader. Failures here all pass through Fail, which builds the exception.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "play/format/JsonReader_internal.h"

namespace inkleap {
namespace {

std::string Describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::object:
      return "an object";
    // The library keeps the kind of the literal, so 2.0 lands here as well as 2.5; signed and
    // unsigned integers share the default.
    case Json::value_t::number_float:
      return "a number with a fraction";
    default:
      return "a number";
  }
}

[[noreturn]] void FailType(const Json& value, const JsonPath& path, std::string_view expected) {
  Fail(path, "expected " + std::string(expected) + ", found " + Describe(value));
}

// Edits (insert, delete, replace) that turn a into b, ignoring case.
size_t EditDistance(std::string_view a, std::string_view b) {
  // One row of the distance table is enough: after round i, row[j] is the cost of turning the
  // first i characters of a into the first j of b. "sta" against "star" ends with 1.
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const bool same =
          std::tolower(static_cast<unsigned char>(a[i - 1])) == std::tolower(static_cast<unsigned char>(b[j - 1]));
      const size_t next = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      // Keeps the previous round's row[j] before it is overwritten; the next column needs it as
      // its diagonal neighbour.
      diagonal = row[j];
      row[j] = next;
    }
  }
  return row[b.size()];
}

}  // namespace

JsonPath JsonPath::Field(std::string_view key) const {
  JsonPath next = *this;
  // The dot goes only between parts: Field("content"), Field("stars"), Index(2) gives
  // content.stars[2].
  if (!next.text_.empty()) next.text_ += '.';
  next.text_ += key;
  return next;
}

JsonPath JsonPath::Index(size_t index) const {
  JsonPath next = *this;
  next.text_ += '[' + std::to_string(index) + ']';
  return next;
}

std::string JsonPath::Text() const { return text_.empty() ? "the top level" : text_; }

void Fail(const JsonPath& path, std::string message) { throw LevelFault{path.Text(), std::move(message)}; }

std::string FormatNumber(float value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  // to_chars writes no terminator, so the length comes from result.ptr.
  return std::string(buffer.data(), result.ptr);
}

std::optional<std::string_view> NearestName(std::string_view word, const std::vector<std::string_view>& candidates) {
  std::optional<std::string_view> best;
  // Accepts up to a quarter of the word's length in edits, but at least 2; the extra 1 suits the
  // strict comparison below. Eight letters allow 2 edits, twelve allow 3. On a tie the earlier
  // candidate stays.
  size_t bestDistance = std::max<size_t>(2, word.size() / 4) + 1;
  for (std::string_view candidate : candidates) {
    const size_t distance = EditDistance(word, candidate);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = candidate;
    }
  }
  return best;
}

float ReadFloat(const Json& value, const JsonPath& path) {
  if (!value.is_number()) FailType(value, path, "a number");
  const double number = value.get<double>();
  // Compared as a double, before narrowing: 1e39 is finite here but has no finite float.
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
    Fail(path, "is not a finite number");
  }
  return static_cast<float>(number);
}

int ReadInt(const Json& value, const JsonPath& path) {
  if (value.is_number_float()) Fail(path, "expected a whole number, found " + value.dump());
  if (!value.is_number_integer()) FailType(value, path, "a whole number");
  // Must come before the signed read: 18446744073709551615 would turn into -1 as int64_t and pass
  // the range test below.
  if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
    Fail(path, "is too large");
  }
  const int64_t number = value.get<int64_t>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) Fail(path, "is too large");
  return static_cast<int>(number);
}

bool ReadBool(const Json& value, const JsonPath& path) {
  if (!value.is_boolean()) FailType(value, path, "true or false");
  return value.get<bool>();
}

std::string ReadString(const Json& value, const JsonPath& path) {
  if (!value.is_string()) FailType(value, path, "a string");
  return value.get<std::string>();
}

Vec2 ReadPoint(const Json& value, const JsonPath& path) {
  if (!value.is_array() || value.size() != 2) {
    Fail(path, "expected a point [x, y], found " +
                   (value.is_array() ? "an array of " + std::to_string(value.size()) : Describe(value)));
  }
  // Braces evaluate left to right, so a bad x is reported before a bad y.
  return {ReadFloat(value[0], path.Index(0)), ReadFloat(value[1], path.Index(1))};
}

std::vector<Vec2> ReadPoints(const Json& value, const JsonPath& path) {
  std::vector<Vec2> points;
  const Json& array = ReadArray(value, path);
  points.reserve(array.size());
  for (size_t i = 0; i < array.size(); ++i) points.push_back(ReadPoint(array[i], path.Index(i)));
  return points;
}

const Json& ReadArray(const Json& value, const JsonPath& path) {
  if (!value.is_array()) FailType(value, path, "an array");
  return value;
}

ObjectReader::ObjectReader(const Json& value, JsonPath path, std::initializer_list<std::string_view> fields)
    : value_(value), path_(std::move(path)) {
  // The parameter path has been moved from by now, so the body uses path_.
  if (!value_.is_object()) FailType(value_, path_, "an object");
  const std::vector<std::string_view> known(fields);
  for (const auto& [key, member] : value_.items()) {
    if (std::find(known.begin(), known.end(), key) != known.end()) continue;
    std::string message = "unknown field";
    if (const auto near = NearestName(key, known)) {
      message += " (did you mean \"" + std::string(*near) + "\"?)";
    } else {
      message += "; expected";
      for (size_t i = 0; i < known.size(); ++i) message += (i == 0 ? " " : ", ") + std::string(known[i]);
    }
    Fail(path_.Field(key), message);
  }
}

// A member written as null counts as present, so the "Or" getters throw on it instead of using the
// fallback.
bool ObjectReader::Has(std::string_view key) const { return value_.contains(key); }

const Json& ObjectReader::Get(std::string_view key) const {
  const auto found = value_.find(key);
  if (found == value_.end()) Fail(PathOf(key), "is missing");
  return *found;
}

const Json& Discriminator(const Json& object, const JsonPath& path, std::string_view key) {
  if (!object.is_object()) FailType(object, path, "an object");
  const auto found = object.find(key);
  if (found == object.end()) Fail(path.Field(key), "is missing");
  return *found;
}

}  // namespace inkleap
