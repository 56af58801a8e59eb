/*
 * Maps pens and effects to keys of the progress store and answers what is owned and in use. The
 * store may be null: reads then fall back to item 0 and writes do nothing. InUse builds on Current
 * and IsOwned.
 */
#include "shop/ShopKeys.h"

#include "platform/core/Scene.h"
#include "platform/prefs/PreferenceStore.h"

namespace inkleap {

ShopKeys::ShopKeys(const Scene& scene) : store_(scene.Services().Find<PreferenceStore>()) {}

std::string ShopKeys::OwnedKey(ShopKind kind, int id) {
  return (kind == ShopKind::Pen ? "Pen" : "Effect") + std::to_string(id);
}

std::string_view ShopKeys::CurrentKey(ShopKind kind) { return kind == ShopKind::Pen ? "CurrentPen" : "CurrentEffect"; }

std::string_view ShopKeys::FirstGameKey(ShopKind kind) { return kind == ShopKind::Pen ? "FirstGame" : "FirstGame1"; }

bool ShopKeys::IsOwned(ShopKind kind, int id) const {
  // Item 0 is every player's: it is granted at the first visit of its tab and never sold.
  if (id == 0) return true;
  return store_ && store_->GetInt(OwnedKey(kind, id)) == 1;
}

void ShopKeys::SetOwned(ShopKind kind, int id) {
  if (store_) store_->SetInt(OwnedKey(kind, id), 1);
}

int ShopKeys::Current(ShopKind kind) const { return store_ ? store_->GetInt(CurrentKey(kind), 0) : 0; }

void ShopKeys::SetCurrent(ShopKind kind, int id) {
  if (store_) store_->SetInt(CurrentKey(kind), id);
}

void ShopKeys::GrantFirst(ShopKind kind) {
  if (!store_ || store_->GetInt(FirstGameKey(kind)) == 1) return;
  // Flag and grant are written in one transaction. The flag is what stops a later visit from
  // resetting the player's choice to 0.
  store_->Transaction([&] {
    store_->SetInt(FirstGameKey(kind), 1);
    store_->SetInt(OwnedKey(kind, 0), 1);
    store_->SetInt(CurrentKey(kind), 0);
  });
}

int ShopKeys::InUse(ShopKind kind, int count) const {
  const int id = Current(kind);
  // With 5 items a stored 7 gives 0, and so does an unowned 3. The stored id itself is left
  // unchanged.
  if (id < 0 || id >= count || !IsOwned(kind, id)) return 0;
  return id;
}

}  // namespace inkleap
