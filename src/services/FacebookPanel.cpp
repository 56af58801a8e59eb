/*
 * Offers one social action at a time on the result panel and pays free hints for it once. Show
 * decides whether an offer is due, draws one into `type` and reveals its page; Select starts the
 * action for that type. Share and invite go out through FacebookManager, while the page visit is
 * timed here and settled in OnApplicationFocus. A completed action ends in OnAction, which uses
 * `type` to find the reward and then clears it. The OFFERS table, the `panels` array and
 * FacebookPanelType share one index order.
 */
#include "services/FacebookPanel.h"

#include <string>
#include <vector>

#include "hints/HintManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "play/GameUIKit.h"
#include "progress/PrefInfo.h"
#include "results/ResultPanel.h"
#include "services/CloudPanelKit_internal.h"
#include "services/FacebookManager.h"
#include "services/FireBaseManager.h"
#include "services/MasterControl.h"
#include "services/StorePage.h"
#include "shop/CoinManager.h"

namespace inkleap {

namespace {

// What each offer grants and says.
struct Offer {
  // The preference key that reads 1 once this offer has been granted.
  const char* flag;
  int hints;
  CustomEvent taken;
  CustomEvent granted;
  const char* body;
  // The page's look.
  const char* name;
  const char* icon;
  const char* text;
  const char* button;
};
// The rows must stay in FacebookPanelType order, Share 0, Invite 1, Fanpage 2, because indexes are
// cast to the type and back.
const std::array<Offer, 3> OFFERS = {{
    {"ShareGame", 1, CustomEvent::Share, CustomEvent::ShareSuccess, "YOUR FREE HINT HAS BEEN ADDED", "Share", "share",
     "Share the game: your invite link goes to the clipboard. 1 free hint.", "SHARE"},
    {"InviteGame", 2, CustomEvent::AppInvite, CustomEvent::InviteSuccess, "YOUR FREE HINTs HAVE BEEN ADDED", "Invite",
     "invite", "Invite friends with your invite code. 2 free hints.", "INVITE"},
    {"LikeFanPage", 1, CustomEvent::ToFanPage, CustomEvent::LikedFanPage, "YOUR FREE HINT HAS BEEN ADDED", "Fanpage",
     "rate_star", "Visit the game's page. 1 free hint.", "VISIT"},
}};

constexpr Vec2 STRIP_SIZE{470, 112};

PreferenceStore* Store(Scene& scene) { return scene.Services().Find<PreferenceStore>(); }

// Without a result panel the level counts as 0, which keeps the offer hidden for any positive
// starting level.
int FinishedLevel() { return ResultPanel::Instance ? ResultPanel::Instance->currentLevel : 0; }

}  // namespace

void FacebookPanel::Awake() {
  if (!Instance) Instance = this;
}

void FacebookPanel::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void FacebookPanel::Show() {
  // A page visit still pending from an earlier offer is dropped, so coming back later pays
  // nothing.
  isGoingToPage = false;
  Deactive();
  for (const Handle<GameObject>& page : panels) {
    if (GameObject* p = page.Get()) p->SetActive(false);
  }
  if (PrefInfo::GetFacebookService() != 1 || FinishedLevel() < PrefInfo::GetFacebookServiceLevel()) return;
  // Only result panels that pass the check above are counted. With a frequency of 10, calls one to
  // nine stop here, and the tenth goes on and restarts the count at 0.
  if (++attemp < PrefInfo::GetFacebookServiceFrequent()) return;
  attemp = 0;
  PreferenceStore* store = Store(GetScene());
  std::vector<FacebookPanelType> candidates;
  for (size_t i = 0; i < OFFERS.size(); ++i) {
    // Without a preference store no offer can be known as done, so all three stay in the draw.
    if (!store || store->GetInt(OFFERS[i].flag, 0) != 1) candidates.push_back(static_cast<FacebookPanelType>(i));
  }
  if (candidates.empty()) return;
  // The draw picks a position in the candidate list, not a type: with Share already done the list
  // is Invite, Fanpage, and position 0 gives Invite.
  type = candidates[static_cast<size_t>(GetRandom().Range(0, static_cast<int>(candidates.size())))];
  Active();
  if (GameObject* page = panels[static_cast<size_t>(type)].Get()) page->SetActive(true);
}

void FacebookPanel::Select() {
  // The event is logged before the action starts, so it counts presses, including those that end
  // in a failed login or copy.
  switch (type) {
    case FacebookPanelType::Share:
      FireBaseManager::LogEvent(CustomEvent::Share, "");
      Share();
      break;
    case FacebookPanelType::Invite:
      FireBaseManager::LogEvent(CustomEvent::AppInvite, "");
      Invite();
      break;
    case FacebookPanelType::Fanpage:
      FireBaseManager::LogEvent(CustomEvent::ToFanPage, "");
      OpenFanpage();
      break;
    case FacebookPanelType::None: break;
  }
}

void FacebookPanel::Reselect() {
  // The page visit needs no login, so it has no case here. Going straight to Invite or Share also
  // avoids logging the press a second time.
  if (type == FacebookPanelType::Invite) {
    Invite();
  } else if (type == FacebookPanelType::Share) {
    Share();
  }
}

void FacebookPanel::OnAction() {
  if (type != FacebookPanelType::None) {
    const Offer& offer = OFFERS[static_cast<size_t>(type)];
    // The flag takes this offer out of later draws in Show.
    if (PreferenceStore* store = Store(GetScene())) store->SetInt(offer.flag, 1);
    // Only one route adds the hints: the hint manager if there is one, else the coin manager, else
    // the stored total directly.
    if (HintManager::Instance) {
      HintManager::Instance->GetMoreHint(offer.hints);
    } else if (CoinManager::Instance) {
      CoinManager::Instance->SetHint(offer.hints);
    } else {
      PrefInfo::SetTotalHint(PrefInfo::GetTotalHint() + offer.hints);
    }
    cloudui::ShowMessage("THANK YOU", offer.body, "...");
    FireBaseManager::LogEvent(offer.granted, "");
  }
  // With the type cleared, a second call grants nothing and only hides the strip.
  type = FacebookPanelType::None;
  Deactive();
}

void FacebookPanel::Share() {
  if (FacebookManager::Instance) FacebookManager::Instance->ShareLink();
}

void FacebookPanel::Invite() {
  if (FacebookManager::Instance) FacebookManager::Instance->FacebookGameRequest();
}

void FacebookPanel::OpenFanpage() {
  // Further presses while a visit is pending are ignored, so they do not restart the timing.
  if (isGoingToPage) return;
  isGoingToPage = true;
  if (MasterControl::Instance) MasterControl::Instance->ToFanpage();
  if (Result<void> opened = OpenStorePage(GetScene(), GAME_APP_ID); !opened) DebugLog("FacebookPanel: " + opened.ErrorMessage());
  openTime = Now();
}

void FacebookPanel::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus || !isGoingToPage) return;
  // The strip must still be showing. Opened at 12:00:00, a return at 12:00:02 is 2 s and pays
  // nothing; at 12:00:03 it reaches PAGE_SECONDS and pays.
  if (type == FacebookPanelType::Fanpage && IsActive() && DateTime::SecondsBetween(openTime, Now()) >= PAGE_SECONDS) {
    OnAction();
  }
  // Cleared whether or not it paid. After too short a visit the offer stays on show and can be
  // pressed again.
  isGoingToPage = false;
}

void FacebookPanel::Active() {
  if (GameObject* s = strip.Get()) s->SetActive(true);
}

void FacebookPanel::Deactive() {
  if (GameObject* s = strip.Get()) s->SetActive(false);
}

bool FacebookPanel::IsActive() const {
  const GameObject* s = strip.Get();
  return s && s->ActiveInHierarchy();
}

DateTime FacebookPanel::Now() const {
  const IClock* clock = GetScene().Services().Find<IClock>();
  // Without a clock each reading is the same default value, so the time away is 0 s and the visit
  // does not pay.
  return clock ? clock->LocalNow() : DateTime{};
}

FacebookPanel& CreateFacebookPanel(Scene& scene, GameObject& parent) {
  const HudPalette palette = LoadHudPalette();
  // The component sits on an object of its own, apart from the strip that Active and Deactive
  // switch on and off.
  FacebookPanel& panel = scene.CreateObject("FacebookPanel").AddComponent<FacebookPanel>();
  GameObject& strip = AddRect(parent, "FacebookOffer", {0.5f, 1}, {0.5f, 1}, {0, -24}, STRIP_SIZE);
  AddRounded(strip, palette.panel).SetRaycastTarget(true);
  panel.strip = &strip;
  const Handle<FacebookPanel> self(&panel);
  for (size_t i = 0; i < OFFERS.size(); ++i) {
    const Offer& offer = OFFERS[i];
    GameObject& page = AddFill(strip, offer.name);
    AddIcon(AddRect(page, "Icon", {0, 0.5f}, {0, 0.5f}, {18, 0}, {64, 64}), offer.icon, palette.secondary);
    LabelStyle text;
    text.size = 19;
    text.color = palette.textDark;
    text.horizontal = HorizontalAlign::Left;
    Text& line = AddPlacedLabel(page, "Text", offer.text, text, {0, 0.5f}, {0, 0.5f}, {96, 0}, {220, 96});
    line.SetWrap(true);
    line.SetBestFit(true, 13);
    ButtonLook look;
    look.face = palette.primary;
    look.lip = palette.primaryShadow;
    look.label = offer.button;
    look.labelSize = 20;
    Button& button = AddLipButton(page, std::string("Select ").append(std::to_string(i)), look, {1, 0.5f}, {1, 0.5f}, {-16, 0}, {130, 58});
    // The handler carries no index: Select acts on `type`, which Show sets to match the one page
    // it reveals.
    button.AddOnClick([self] {
      if (self) self->Select();
    });
    panel.panels[i] = &page;
    page.SetActive(false);
  }
  strip.SetActive(false);
  return panel;
}

}  // namespace inkleap
