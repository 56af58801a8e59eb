/*
 * Looks up a font file in at most two passes. Fontconfig tends to answer with a close substitute
 * when a family is missing, so the first pass accepts only the requested family. If it finds
 * nothing, the second pass takes whatever family serves as sans-serif and marks the result as a
 * fallback. Match copies what it needs into a FontFile, so no fontconfig object outlives a lookup.
 */
#include "platform/text/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <strings.h>

#include <optional>

#include "platform/core/Log.h"

namespace inkleap {

namespace {

// Demibold and heavier count as a real bold face.
constexpr int MIN_BOLD_WEIGHT = FC_WEIGHT_DEMIBOLD;

// A font can carry several family names, so each is tried until fontconfig reports no more.
bool HasFamily(FcPattern* match, std::string_view family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    const std::string candidate(reinterpret_cast<const char*>(name));
    // Equal sizes make this a whole-name match: "DejaVu Sans" does not accept "DejaVu Sans Mono".
    // The explicit length matters because a string_view need not end in a null.
    if (candidate.size() == family.size() && strncasecmp(candidate.c_str(), family.data(), family.size()) == 0) {
      return true;
    }
  }
  return false;
}

// Fontconfig's best match for the family and weight, or nothing when it has no scalable file for it.
// `exact` rejects a substitute of another family.
std::optional<FontFile> Match(FcConfig* config, std::string_view family, bool bold, bool exact) {
  FcPattern* pattern = FcPatternCreate();
  const std::string familyName(family);
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(familyName.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // FcFontMatch expects both substitutions first: this one applies the configuration's rules and
  // aliases, the next fills in properties still unset.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return std::nullopt;

  std::optional<FontFile> found;
  FcChar8* path = nullptr;
  FcBool scalable = FcFalse;
  if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
      FcPatternGetBool(match, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable &&
      (!exact || HasFamily(match, family))) {
    FontFile file;
    // The path and family strings belong to `match`, so they are copied before it is destroyed
    // below.
    file.path = reinterpret_cast<const char*>(path);
    FcPatternGetInteger(match, FC_INDEX, 0, &file.index);
    FcChar8* name = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch) file.family = reinterpret_cast<const char*>(name);
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    // Reports the weight of the file found, not the one asked for: a bold request answered by a
    // regular file leaves this false.
    file.bold = weight >= MIN_BOLD_WEIGHT;
    found = std::move(file);
  }
  FcPatternDestroy(match);
  return found;
}

}  // namespace

Result<FontFile> FindFontFile(std::string_view family, bool bold) {
  // The process-wide configuration: loaded once, shared by every lookup (and by other fontconfig users).
  if (!FcInit()) {
    DebugLog("text: fontconfig could not load its configuration");
    return Error{"fontconfig could not load its configuration"};
  }
  FcConfig* config = FcConfigGetCurrent();
  std::optional<FontFile> file = Match(config, family, bold, true);
  if (!file) {
    file = Match(config, "sans-serif", bold, false);
    if (file) {
      file->fallback = true;
      DebugLog("text: font family \"" + std::string(family) + "\" is not installed; using " + file->path);
    }
  }
  if (!file) {
    const std::string message = "no font found for \"" + std::string(family) +
                                "\" and no sans-serif fallback (install fonts-dejavu-core)";
    DebugLog("text: " + message);
    return Error{message};
  }
  return std::move(*file);
}

void ReleaseFontconfig() { FcFini(); }

}  // namespace inkleap
