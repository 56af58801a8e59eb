/*
 * Ensures the element has a RectTransform, both on waking and whenever one is requested.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/RectTransform.h"

namespace inkleap {

RectTransform& Graphic::GetRectTransform() { return EnsureRectTransform(GetGameObject()); }

void Graphic::Awake() { EnsureRectTransform(GetGameObject()); }

}  // namespace inkleap
