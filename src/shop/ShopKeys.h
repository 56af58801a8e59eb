#pragma once
// The shop's own keys in the progress store: "Pen" + id and "Effect" + id (1 when owned),
// "CurrentPen" and "CurrentEffect" (the ids in use, 0 when absent), "FirstGame" and "FirstGame1"
// (1 once pen 0 and effect 0 were granted). The cloud record carries them with the rest.

#include <string>
#include <string_view>

namespace inkleap {

class PreferenceStore;
class Scene;

// Pens (0) and effects (1), the two kinds the shop sells.
enum class ShopKind { Pen = 0, Effect = 1 };

class ShopKeys {
 public:
  explicit ShopKeys(PreferenceStore* store) : store_(store) {}
  // The scene's progress store.
  explicit ShopKeys(const Scene& scene);

  // "Pen" / "Effect" + id.
  static std::string OwnedKey(ShopKind kind, int id);
  static std::string_view CurrentKey(ShopKind kind);
  static std::string_view FirstGameKey(ShopKind kind);

  bool IsOwned(ShopKind kind, int id) const;
  void SetOwned(ShopKind kind, int id);
  // The stored id in use (0 when absent).
  int Current(ShopKind kind) const;
  void SetCurrent(ShopKind kind, int id);
  // The first build of a tab: item 0 becomes owned and in use, once ("FirstGame", "FirstGame1").
  void GrantFirst(ShopKind kind);

  // The id in use when it is owned and one of `count` items; 0 otherwise.
  int InUse(ShopKind kind, int count) const;
  int PenInUse(int count) const { return InUse(ShopKind::Pen, count); }
  int EffectInUse(int count) const { return InUse(ShopKind::Effect, count); }

 private:
  PreferenceStore* store_;
};

}  // namespace inkleap
