/*
 * Guards JSON parsing with one linear pass over the raw text, and turns byte offsets and library
 * exceptions into short readable messages.
 */
#include "platform/core/JsonText.h"

namespace inkleap {

Result<void> CheckJsonLimits(std::string_view text, const JsonLimits& limits) {
  if (text.size() > limits.maxBytes) {
    return Error{"the file: is " + std::to_string(text.size()) + " bytes, more than the " +
                 std::to_string(limits.maxBytes) + " allowed"};
  }
  // Brackets inside strings do not count; a string ends at an unescaped quote.
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // The character after a backslash is skipped whatever it is, so in "a\"[" the inner quote
      // does not end the string and the bracket stays uncounted.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limits.maxDepth) {
        return Error{JsonPosition(text, i + 1) + ": nested deeper than " + std::to_string(limits.maxDepth) +
                     " arrays and objects"};
      }
    } else if ((c == ']' || c == '}') && depth > 0) {
      // Bracket kinds are not matched and surplus closers leave the depth at 0; malformed text is
      // left to the parser.
      --depth;
    }
  }
  return {};
}

std::string JsonPosition(std::string_view text, size_t byte) {
  const size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
  size_t line = 1, lineStart = 0;
  for (size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1);
}

std::string JsonProblem(const std::exception& fault) {
  const std::string what = fault.what();
  const size_t column = what.find("column ");
  // Searching from "column " finds the colon that closes the position.
  const size_t colon = what.find(": ", column == std::string::npos ? 0 : column);
  if (colon != std::string::npos) return what.substr(colon + 2);
  const size_t bracket = what.find("] ");
  return bracket != std::string::npos ? what.substr(bracket + 2) : what;
}

}  // namespace inkleap
