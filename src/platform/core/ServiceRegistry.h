#pragma once
// The outside services a scene's components may reach (preference store, clocks, network, audio,
// ads ...), provided by the app at start-up: explicit, typed, and replaceable by scripted ones in tests.

#include <typeindex>
#include <unordered_map>

namespace inkleap {

class ServiceRegistry {
 public:
  // Makes `service` the one answer for T; the caller keeps ownership and outlives the scene.
  template <class T>
  void Provide(T* service) {
    services_[std::type_index(typeid(T))] = service;
  }
  // The service provided for T, or null.
  template <class T>
  T* Find() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<std::type_index, void*> services_;
};

}  // namespace inkleap
