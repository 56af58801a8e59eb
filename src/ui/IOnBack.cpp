/*
 * Names a listener by cross-casting the interface to the component that the same object must also
 * be, asserting that it is.
 */
#include "ui/IOnBack.h"

#include <cassert>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace inkleap {

std::string IOnBack::DisplayName() const {
  const auto* component = dynamic_cast<const Component*>(this);
  assert(component && "a back listener must be a component");
  return component->GetGameObject().Name() + " (" + std::string(ClassName()) + ")";
}

}  // namespace inkleap
