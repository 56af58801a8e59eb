// The scenario script parser: any text is refused naming its line, or split into commands whose
// line numbers rise and stay within the text.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  inkleap::Result<std::vector<inkleap::ScriptCommand>> script = inkleap::ParseScript(text);
  if (!script) {
    FUZZ_CHECK(script.ErrorMessage().rfind("line ", 0) == 0);
    return 0;
  }
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  int previous = 0;
  for (const inkleap::ScriptCommand& command : *script) {
    FUZZ_CHECK(command.line > previous && command.line <= lines);
    previous = command.line;
  }
  return 0;
}
