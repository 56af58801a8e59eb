// The stored texts the game reads back: the statistics texts (JSON arrays) and the date-time
// texts. Any text is refused or read; a date-time that reads writes back as the same text.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/services/DateTime.h"
#include "progress/StatisticsText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)inkleap::ParseStatisticsText(text);
  inkleap::Result<inkleap::DateTime> when = inkleap::DateTime::ParseStored(text);
  if (when) {
    FUZZ_CHECK(when->IsValid());
    FUZZ_CHECK(when->ToStoredText() == text);
  }
  return 0;
}
