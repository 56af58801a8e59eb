/*
 * Fills each banner slot with a promoted app's picture, or hides it, and turns a tap into an
 * analytics event and a store page. The slot's index picks an entry of adIds, and that app id then
 * indexes both the template and the link table.
 */
#include "services/NativeAdsManager.h"

#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "services/FireBaseManager.h"
#include "services/MasterControl.h"
#include "services/NativeAdBanner.h"
#include "services/StorePage.h"

namespace inkleap {

namespace {

bool Installed(std::string_view link) {
  return MasterControl::Instance && MasterControl::Instance->CheckAppInstallation(link);
}

}  // namespace

void NativeAdsManager::Awake() {
  if (!Instance) Instance = this;
}

void NativeAdsManager::Start() {
  // SetUp may run before Start; its filled slots must then stay visible.
  if (!isInit) HideAll();
}

void NativeAdsManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void NativeAdsManager::HideAll() {
  for (const Handle<NativeAdBanner>& banner : banners) {
    if (banner) banner->Hide();
  }
}

void NativeAdsManager::SetUp(std::vector<int> ids) {
  if (isInit) return;
  isInit = true;
  adIds = std::move(ids);
  for (size_t i = 0; i < banners.size(); ++i) {
    NativeAdBanner* banner = banners[i].Get();
    if (!banner) continue;
    // With three slots and ids {4, -1}, slot 0 tries app 4, slot 1 is refused by Fill, and slot 2
    // lies past the list; a refused slot is hidden.
    const bool filled = i < adIds.size() && Fill(*banner, adIds[i]);
    if (filled) {
      banner->Show();
    } else {
      banner->Hide();
    }
  }
}

bool NativeAdsManager::Fill(NativeAdBanner& banner, int appId) {
  if (appId < 0) return false;
  const auto index = static_cast<size_t>(appId);
  if (index >= adLinks_Android.size() || index >= adTemplates.size() || !adTemplates[index]) return false;
  const std::string& link = adLinks_Android[index];
  // Checked before Instantiate, so a refused app leaves no picture behind in the slot.
  if (link == NO_APP || Installed(link)) return false;
  GameObject& picture = GetScene().Instantiate(adTemplates[index], &banner.GetGameObject());
  banner.SetUp(appId, picture, link);
  return true;
}

void NativeAdsManager::OnSelected(NativeAdBanner& banner) {
  FireBaseManager::LogEvent(CustomEvent::NativeAds, "_" + std::to_string(banner.id));
  (void)OpenStorePage(GetScene(), banner.link);
}

}  // namespace inkleap
