/*
 * Checks a package identifier, then hands the finished store address to the scene's URL opener.
 */
#include "services/StorePage.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/UrlOpener.h"

namespace inkleap {

namespace {

bool IsPackageName(std::string_view id) {
  return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
    // The cast matters: isalnum is undefined for negative values, which a plain char can hold.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_';
  });
}

Result<void> Failed(std::string message) {
  DebugLog("StorePage: " + message);
  return Error{std::move(message)};
}

}  // namespace

Result<void> OpenStorePage(Scene& scene, std::string_view appId) {
  // Checked before joining, so characters such as '&' cannot alter the address; the log quotes at
  // most 60 characters.
  if (!IsPackageName(appId)) return Failed("not a package identifier: " + std::string(appId.substr(0, 60)));
  IUrlOpener* opener = scene.Services().Find<IUrlOpener>();
  if (!opener) return Failed("no URL opener to show the store page");
  return opener->Open(std::string(STORE_APP_DETAILS_URL) + std::string(appId));
}

}  // namespace inkleap
