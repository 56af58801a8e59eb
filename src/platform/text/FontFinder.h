#pragma once
// Finds installed font files with fontconfig. Fonts are a runtime dependency (Debian font packages);
// the repository carries none.

#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace inkleap {

// A font file fontconfig chose for a request.
struct FontFile {
  std::string path;
  int index = 0;         // face index inside a collection file
  std::string family;    // the family actually found
  bool bold = false;     // the file's own weight is bold (otherwise bold must be synthesized)
  bool fallback = false; // the requested family was missing and a generic sans face stands in
};

// Looks up `family` in the wanted weight; when it is not installed, falls back to fontconfig's sans-serif
// face (with one log line). An error only when fontconfig offers no scalable sans face at all.
Result<FontFile> FindFontFile(std::string_view family, bool bold);

// Frees fontconfig's process-wide caches. Call once at shutdown, when no other library (e.g. an SVG
// rasterizer) is still using fontconfig; lookups after it start fontconfig afresh.
void ReleaseFontconfig();

}  // namespace inkleap
