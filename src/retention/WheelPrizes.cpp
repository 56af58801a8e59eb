/*
 * Turns the wheel's JSON text into a list of prizes or a single error message. LoadWheelPrizes
 * reads the file and passes its text to ParseWheelPrizes, which checks the size, the outer shape,
 * the count and then each entry, stopping at the first broken rule. A caller therefore gets the
 * full list or none of it.
 */
#include "retention/WheelPrizes.h"

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/AssetDirectory.h"

namespace inkleap {

namespace {

// The error text in ParseWheelPrizes spells this limit out as 16 KB, so change both together.
constexpr size_t MAX_FILE_BYTES = 16 * 1024;
constexpr int MAX_AMOUNT = 1000;

// Matching is exact, so "coin" is refused. A new name must also be added to the error text of
// ParseWheelPrizes.
std::optional<PrizeType> TypeNamed(std::string_view name) {
  if (name == "Hint") return PrizeType::Hint;
  if (name == "Skip") return PrizeType::Skip;
  if (name == "Coin") return PrizeType::Coin;
  return std::nullopt;
}

}  // namespace

Result<std::vector<Prize>> ParseWheelPrizes(std::string_view text) {
  if (text.size() > MAX_FILE_BYTES) return Error{"the wheel file is larger than 16 KB"};
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so fails the next check.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (!root.is_object() || !root.contains("prizes") || !root["prizes"].is_array()) {
    return Error{"the wheel file needs an object with a \"prizes\" array"};
  }
  const nlohmann::json& list = root["prizes"];
  if (list.size() != WHEEL_SEGMENTS) {
    return Error{"the wheel needs " + std::to_string(WHEEL_SEGMENTS) + " prizes, not " + std::to_string(list.size())};
  }
  std::vector<Prize> prizes;
  for (size_t i = 0; i < list.size(); ++i) {
    const nlohmann::json& entry = list[i];
    const std::string where = "prize " + std::to_string(i);
    if (!entry.is_object()) return Error{where + " is not an object"};
    const auto type = entry.find("type");
    const auto amount = entry.find("amount");
    const auto color = entry.find("color");
    if (type == entry.end() || !type->is_string() || !TypeNamed(type->get<std::string>())) {
      return Error{where + ": \"type\" must be Hint, Skip or Coin"};
    }
    // 20.0 is refused because it is stored as a float. The bounds are checked on 64 bits, so
    // 5000000000 is rejected before the narrowing to int below could change it.
    if (amount == entry.end() || !amount->is_number_integer() || amount->get<int64_t>() < 1 ||
        amount->get<int64_t>() > MAX_AMOUNT) {
      return Error{where + ": \"amount\" must be a whole number from 1 to " + std::to_string(MAX_AMOUNT)};
    }
    // A missing color, one that is not a string and one FromHex cannot read all end as nullopt and
    // share one error.
    std::optional<Color> paint = color != entry.end() && color->is_string() ? Color::FromHex(color->get<std::string>())
                                                                             : std::nullopt;
    if (!paint) return Error{where + ": \"color\" must be #RRGGBB"};
    // Dereferencing TypeNamed relies on the type check above having passed for this same text.
    prizes.push_back({static_cast<int>(amount->get<int64_t>()), *TypeNamed(type->get<std::string>()), *paint});
  }
  return prizes;
}

Result<std::vector<Prize>> LoadWheelPrizes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Error{"cannot read " + file.string()};
  std::stringstream text;
  text << in.rdbuf();
  Result<std::vector<Prize>> prizes = ParseWheelPrizes(text.str());
  // Puts the path before the parser's message, as in "wheel.json: prize 2: ..."; entries are
  // numbered from 0.
  if (!prizes) return Error{file.string() + ": " + prizes.ErrorMessage()};
  return prizes;
}

std::filesystem::path DefaultWheelFile() { return AssetPath("retention/wheel.json"); }

}  // namespace inkleap
