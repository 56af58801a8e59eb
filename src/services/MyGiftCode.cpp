/*
 * Strips carriage returns from an optional text, so CRLF line ends become plain line feeds.
 */
#include "services/MyGiftCode.h"

#include <algorithm>

namespace inkleap {

std::string MyAPIExtention::CheckCorrect(std::optional<std::string_view> input) {
  if (!input) return {};
  std::string text(*input);
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  return text;
}

}  // namespace inkleap
