#include "ui/SaveFailureNotice.h"

#include "platform/core/Scene.h"
#include "platform/prefs/PreferenceStore.h"
#include "ui/MessagePanel.h"

namespace inkleap {

void SaveFailureNotice::Update() {
  PreferenceStore* store = GetScene().Services().Find<PreferenceStore>();
  if (!store || !store->SavesFailing()) {
    told_ = false;
    return;
  }
  const double now = GetScene().GetTime().RealtimeSinceStartup();
  if (now >= nextRetry_) {
    nextRetry_ = now + RETRY_SECONDS;
    if (store->Flush()) {
      told_ = false;
      return;
    }
  }
  // Another message on screen goes first; the notice follows when it has closed.
  MessagePanel* box = MessagePanel::Instance;
  if (told_ || !box || box->IsActive()) return;
  told_ = true;
  box->SetUp(HEADER, BODY, FOOTER);
  box->Active();
}

}  // namespace inkleap
