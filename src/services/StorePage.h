#pragma once
// App-store pages: the game's own (for rating) and those of promoted apps. An app's page is the
// store's app-details address followed by its package identifier, opened through the scene's
// URL opener.

#include <string_view>

#include "platform/core/Result.h"

namespace inkleap {

class Scene;

// The store's app-details address; an app's package identifier follows it.
inline constexpr std::string_view STORE_APP_DETAILS_URL = "https://play.google.com/store/apps/details?id=";
// The game's package identifier in the store.
inline constexpr std::string_view GAME_APP_ID = "com.inkleap.game";

// Opens the store page of `appId` with `scene`'s IUrlOpener. Fails (one log line) for an
// identifier that is not a package name (letters, digits, '.' and '_'), or without an opener.
Result<void> OpenStorePage(Scene& scene, std::string_view appId);

}  // namespace inkleap
