#pragma once
// The one way the game reads JSON from outside (level files, stored texts, cloud records,
// server answers, theme and catalogue files): a size and a nesting limit checked before the
// text is parsed, and every fault of the JSON library returned as one line, never thrown.

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Result.h"

namespace inkleap {

// How much a reader accepts. The defaults fit every file and answer the game reads, with a
// wide margin; a reader of something smaller passes its own.
struct JsonLimits {
  // Longest text, in bytes.
  size_t maxBytes = 4 * 1024 * 1024;
  // Deepest nesting of arrays and objects (the top level's array or object is depth 1).
  int maxDepth = 64;
};

// Checks the size and the nesting of `text` without parsing it; the error says which limit
// was passed and where ("line 1, column 70: nested deeper than 64 arrays and objects").
Result<void> CheckJsonLimits(std::string_view text, const JsonLimits& limits = {});

// "line 3, column 7" of a byte of `text` (1-based; `byte` counts from 1 as the JSON library's
// errors do, 0 is the first byte).
std::string JsonPosition(std::string_view text, size_t byte);

// The JSON library's explanation of a fault without its "[json.exception...]" prefix and position.
std::string JsonProblem(const std::exception& fault);

// Parses `text` into a `Document` (nlohmann::json or nlohmann::ordered_json) after
// CheckJsonLimits. A fault is "line L, column C: broken JSON: ..." or the limit's message. The
// optional `callback` is the library's parser callback; an exception of another type that it
// throws passes through (a reader's own fault with its own path).
template <class Document = nlohmann::json>
Result<Document> ParseJson(std::string_view text, const JsonLimits& limits = {},
                           typename Document::parser_callback_t callback = nullptr) {
  if (Result<void> fits = CheckJsonLimits(text, limits); !fits) return Error{fits.ErrorMessage()};
  try {
    return Document::parse(text.begin(), text.end(), std::move(callback));
  } catch (const nlohmann::json::parse_error& fault) {
    return Error{JsonPosition(text, fault.byte) + ": broken JSON: " + JsonProblem(fault)};
  } catch (const nlohmann::json::exception& fault) {
    // A number beyond the double range (out_of_range.406) and the like.
    return Error{"the top level: broken JSON: " + JsonProblem(fault)};
  }
}

// ParseJson for a reader that treats every fault alike: the document, or a discarded value
// (is_discarded()) when the text is refused.
inline nlohmann::json ParseJsonOrDiscarded(std::string_view text, const JsonLimits& limits = {}) {
  Result<nlohmann::json> parsed = ParseJson(text, limits);
  return parsed ? std::move(parsed).Value() : nlohmann::json(nlohmann::json::value_t::discarded);
}

}  // namespace inkleap
