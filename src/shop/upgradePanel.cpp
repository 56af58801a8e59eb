/*
 * Shows the update prompt and builds its card. SetUp fills in the version line and Active shows
 * the panel and takes the level's input. Both buttons end in Close, which starts the closing, and
 * Deactive gives the input back.
 */
#include "shop/upgradePanel.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "play/GameUIKit.h"
#include "services/MasterControl.h"
#include "sound/SoundManager.h"
#include "ui/BackButton.h"

namespace inkleap {

namespace {

constexpr Vec2 CARD_SIZE{440, 400};
constexpr Vec2 BUTTON_SIZE{180, 70};

}  // namespace

void upgradePanel::SetUp(int version) {
  versionCode = version;
  if (Text* line = versionText.Get()) line->SetText("Version " + std::to_string(version) + " is out: update to get it.");
}

void upgradePanel::Active() {
  if (BackButton::Instance) BackButton::Instance->SetUp(*this);
  Show();
  input_.Take();
}

void upgradePanel::TryNow() {
  // The store is asked for before closing; without a hub the prompt simply closes.
  if (MasterControl* hub = MasterControl::Instance) hub->ToStore();
  Close();
}

void upgradePanel::Later() { Close(); }

void upgradePanel::Close() {
  // A second tap during the closing animation stops here; otherwise it would replay the click and
  // pop the back stack again, removing another panel's entry.
  if (IsClosing()) return;
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(SFX::clickSFX, 1);
  Back();
  if (BackButton::Instance) BackButton::Instance->Back(false);
}

void upgradePanel::Deactive() {
  Panel::Deactive();
  input_.Give();
}

void upgradePanel::Clean() {
  press = false;
  canPress = true;
}

upgradePanel& CreateUpgradePanel(Canvas& canvas) {
  const HudPalette palette = LoadHudPalette();
  PanelFrame frame = AddPanelFrame(canvas.GetGameObject(), "upgradePanel", CARD_SIZE, palette);
  GameObject& card = *frame.card;
  upgradePanel& panel = frame.panel->AddComponent<upgradePanel>();
  AddIcon(AddRect(card, "Icon", {0.5f, 1}, {0.5f, 1}, {0, -26}, {96, 96}), "gift", Color::White());
  AddPlacedLabel(card, "Title", "A NEW VERSION", HeadingStyle(32, palette.textDark), {0.5f, 1}, {0.5f, 1},
                 {0, -134}, {CARD_SIZE.x - 40, 44});
  LabelStyle body;
  body.size = 21;
  body.color = palette.textMuted;
  panel.versionText = &AddPlacedLabel(card, "Version", "", body, {0.5f, 1}, {0.5f, 1}, {0, -188},
                                      {CARD_SIZE.x - 40, 60});
  panel.versionText->SetWrap(true);

  ButtonLook later;
  later.face = palette.quiet;
  later.lip = palette.quietShade;
  later.label = "LATER";
  later.content = palette.textDark;
  // The buttons sit 100 either side of the centre and are 180 wide, so they cover -190 to -10 and
  // 10 to 190: a gap of 20, inside the card's 440.
  AddLipButton(card, "Later", later, {0.5f, 0}, {0.5f, 0}, {-100, 28}, BUTTON_SIZE).AddOnClick([&panel] {
    panel.Later();
  });
  ButtonLook now;
  now.face = palette.primary;
  now.lip = palette.primaryShadow;
  now.label = "TRY NOW";
  AddLipButton(card, "TryNow", now, {0.5f, 0}, {0.5f, 0}, {100, 28}, BUTTON_SIZE).AddOnClick([&panel] {
    panel.TryNow();
  });
  AddFrameAnimator(frame);
  // Hidden last, once all parts are attached; Active shows it later.
  frame.panel->SetActive(false);
  return panel;
}

}  // namespace inkleap
