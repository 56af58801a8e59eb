/*
 * Assembles the shop: one loaded catalogue is shared by the shop panel and the pen control, and
 * the hub's reward callback is tied to FreeCoin.
 */
#include "shop/ShopScene.h"

#include "platform/core/Handle.h"
#include "services/MasterControl.h"
#include "shop/PenControl.h"
#include "shop/ShopManager.h"
#include "shop/upgradePanel.h"

namespace inkleap {

Result<void> CreateShop(Scene& scene, Canvas& canvas, MasterControl& hub) {
  Result<ShopCatalogue> loaded = ShopCatalogue::Load(ShopCatalogue::DefaultFolder());
  if (!loaded) return Error{"the shop's catalogue: " + loaded.ErrorMessage()};
  auto catalogue = std::make_shared<const ShopCatalogue>(std::move(loaded).Value());
  ShopManager& shop = CreateShopManager(canvas, catalogue);
  CreatePenControl(scene, catalogue);
  CreateUpgradePanel(canvas);
  const Handle<ShopManager> handle(&shop);
  // Captures a handle, not a reference, so a reward arriving after the shop is gone does nothing.
  hub.onCoinInShop = [handle] {
    if (ShopManager* s = handle.Get()) s->FreeCoin();
  };
  return {};
}

}  // namespace inkleap
