// Level files: any text is refused with one line naming the file, or read into a level that
// passes its own checks and writes back to a text that reads as the same level.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/core/Log.h"
#include "play/format/LevelFileIO.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    inkleap::SetLogSink([](std::string_view) {});
    return true;
  }();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  inkleap::Result<inkleap::LevelFile> level = inkleap::ParseLevelFile(text, "fuzz.json");
  if (!level) {
    FUZZ_CHECK(level.ErrorMessage().rfind("fuzz.json: ", 0) == 0);
    FUZZ_CHECK(level.ErrorMessage().find('\n') == std::string::npos);
    return 0;
  }
  const std::string written = inkleap::SerializeLevelFile(*level);
  inkleap::Result<inkleap::LevelFile> again = inkleap::ParseLevelFile(written, "fuzz.json");
  FUZZ_CHECK(again.Ok());
  FUZZ_CHECK(*again == *level);
  return 0;
}
