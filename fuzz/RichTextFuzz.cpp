// Rich text: any text (tags broken, nested, unclosed, bytes that are not UTF-8) becomes runs whose
// characters all come from the text, with finite sizes.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/text/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  size_t characters = 0;
  for (const inkleap::TextRun& run : inkleap::ParseRichText(text, inkleap::Color{}, 32.0f)) {
    FUZZ_CHECK(std::isfinite(run.size) && run.size >= 0.0f);
    characters += run.text.size();
  }
  FUZZ_CHECK(characters <= size);
  return 0;
}
