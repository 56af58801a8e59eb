/*
 * Makes the object's active state follow PrefInfo::IsUsingAd() whenever Clean() runs.
 */
#include "services/AdsPlacement.h"

#include "platform/core/GameObject.h"
#include "progress/PrefInfo.h"

namespace inkleap {

void AdsPlacement::Clean() { GetGameObject().SetActive(PrefInfo::IsUsingAd()); }

}  // namespace inkleap
