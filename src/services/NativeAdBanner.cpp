/*
 * Binds a slot to one promoted app and routes its button's taps to NativeAdsManager.
 */
#include "services/NativeAdBanner.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "services/NativeAdsManager.h"

namespace inkleap {

void NativeAdBanner::SetUp(int appId, GameObject& picture, std::string appLink) {
  id = appId;
  obj = &picture;
  link = std::move(appLink);
  // A repeated SetUp replaces the app but must not add a second click handler.
  if (wired_) return;
  Button* button = GetGameObject().GetComponentInChildren<Button>(true);
  if (!button) return;
  // The handler may outlive this slot, so it holds a handle and tests it.
  Handle<NativeAdBanner> self = this;
  button->AddOnClick([self] {
    if (self) self->Select();
  });
  wired_ = true;
}

void NativeAdBanner::Show() { GetGameObject().SetActive(true); }

void NativeAdBanner::Hide() { GetGameObject().SetActive(false); }

void NativeAdBanner::Select() {
  if (NativeAdsManager::Instance) NativeAdsManager::Instance->OnSelected(*this);
}

}  // namespace inkleap
