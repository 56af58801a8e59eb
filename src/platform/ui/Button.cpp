#include "platform/ui/Button.h"

namespace inkleap {

void Button::Click() {
  if (!IsInteractableInHierarchy()) return;
  // A handler may add or clear handlers (or destroy the button): run a copy.
  const std::vector<std::function<void()>> handlers = onClick_;
  for (const auto& handler : handlers) handler();
}

}  // namespace inkleap
