#pragma once
// Where the game's shipped files are: levels, themes, icons, menu texts, shop and wheel tables,
// and the templates of the notification timer's units.
//
// An installed game keeps them in P/share/inkleap beside its binaries in P/bin, so the folder
// is found from the running binary (a moved or relocated prefix still works); the build tree is
// laid out the same way (build/PRESET/share/inkleap links to the source's assets/). The
// INKLEAP_ASSETS environment variable names another folder and wins over both.

#include <filesystem>
#include <string_view>

#include "platform/core/Result.h"

namespace inkleap {

// The environment variable that names the asset folder.
inline constexpr const char* ASSETS_VARIABLE = "INKLEAP_ASSETS";

// The asset folder: $INKLEAP_ASSETS when set, else share/inkleap beside the binary's folder.
// Empty when neither can be told (no variable and /proc/self/exe unreadable).
std::filesystem::path AssetDirectory();

// A file or folder inside the asset folder ("levels", "theme/ui.json").
std::filesystem::path AssetPath(std::string_view relative);

// The asset folder when it holds the game's folders; otherwise one line naming where it looked,
// what is missing, and how to point the game elsewhere.
Result<std::filesystem::path> CheckAssetDirectory();

}  // namespace inkleap
