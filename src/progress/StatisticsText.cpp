#include "progress/StatisticsText.h"

#include "platform/core/JsonText.h"

namespace inkleap {

namespace {

// A statistics text holds a few dozen short entries; anything longer or deeper is damage.
constexpr JsonLimits STATISTICS_LIMITS{.maxBytes = 64 * 1024, .maxDepth = 2};

}  // namespace

Result<std::vector<std::string>> ParseStatisticsText(std::string_view text) {
  Result<nlohmann::json> read = ParseJson(text, STATISTICS_LIMITS);
  if (!read) return Error{"the text is not JSON: " + read.ErrorMessage()};
  const nlohmann::json& parsed = *read;
  if (!parsed.is_array()) return Error{"the text is not a JSON array"};
  std::vector<std::string> values;
  values.reserve(parsed.size());
  for (const nlohmann::json& element : parsed) {
    values.push_back(element.is_string() ? element.get<std::string>()
                                         : element.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
  return values;
}

}  // namespace inkleap
