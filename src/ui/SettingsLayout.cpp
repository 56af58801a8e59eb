// The settings panel's card: a title, a close button, one row per switch or entry, the version.

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/StackLayout.h"
#include "platform/ui/Text.h"
#include "play/GameUIKit.h"
#include "ui/Settings.h"

namespace inkleap {

namespace {

constexpr float CARD_WIDTH = 440.0f;
constexpr Vec2 ROW_SIZE{360, 62};
constexpr float ROW_GAP = 12.0f;
// The card's height above and below its rows: the title, and the version lines.
constexpr float CARD_TOP = 104.0f;
constexpr float CARD_BOTTOM = 92.0f;
constexpr Vec2 TOP{0.5f, 1};

ButtonLook RowLook(const HudPalette& palette, const std::string& label, const std::string& icon) {
  ButtonLook look;
  look.face = palette.quiet;
  look.lip = palette.quietShade;
  look.content = palette.textDark;
  look.label = label;
  look.icon = icon;
  look.labelSize = 22;
  return look;
}

// A switch row: its label, and its two marks at the right (`on` shows while the switch is on).
Button& AddSwitchRow(GameObject& rows, const HudPalette& palette, const std::string& name, const std::string& label,
                     const std::string& onIcon, const std::string& offIcon, Handle<GameObject>& on,
                     Handle<GameObject>& off) {
  // The position stays at zero because the list's StackLayout places the rows.
  Button& row = AddLipButton(rows, name, RowLook(palette, label, ""), TOP, TOP, {0, 0}, ROW_SIZE);
  GameObject& face = *row.GetGameObject().Find("Face");
  // The label keeps 90 clear at the right: the mark takes 40 and its margin 22, which leaves a gap
  // of 28.
  face.Find("Label")->GetComponent<Text>()->GetRectTransform().SetOffsets({24, 0}, {-90, 0});
  face.Find("Label")->GetComponent<Text>()->SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
  // Both marks lie on the same spot, so showing one must go with hiding the other. The tuple holds
  // a pointer to the caller's handle, so the assignment through `mark` reaches the panel's own
  // field even though the binding is a copy.
  for (auto [icon, mark, tint] : {std::tuple{onIcon, &on, palette.primary}, std::tuple{offIcon, &off, palette.textMuted}}) {
    GameObject& object = AddRect(face, icon, {1, 0.5f}, {1, 0.5f}, {-22, 0}, {40, 40});
    AddIcon(object, icon, tint);
    *mark = &object;
  }
  return row;
}

template <class Fn>
void OnClick(Button& button, Settings& settings, Fn call) {
  const Handle<Settings> handle(&settings);
  button.AddOnClick([handle, call] {
    if (Settings* s = handle.Get()) call(*s);
  });
}

}  // namespace

Button& Settings::AddEntry(const std::string& name, const std::string& label, const std::string& icon,
                           std::function<void()> onClick) {
  // Needs the holder that CreateSettingsPanel makes, so entries can be added only after the panel
  // is built.
  GameObject& holder = *entries;
  Button& row = AddLipButton(holder, name, RowLook(LoadHudPalette(), label, icon), TOP, TOP, {0, 0}, ROW_SIZE);
  // Attached as given, without the handle check OnClick makes, so whatever the callback captures
  // must still be valid when the row is tapped.
  row.AddOnClick(std::move(onClick));
  FitCard();
  return row;
}

// Adds up the visible rows and the gaps between them, then sizes the card around them. With sound,
// music and the fan page showing, that is 3 * 62 + 2 * 12 = 210, and the card becomes 104 + 210 +
// 92 = 406 high. One more entry makes it 480.
void Settings::FitCard() {
  GameObject* list = rows ? &rows->GetGameObject() : nullptr;
  if (!list || !card) return;
  float height = 0;
  int shown = 0;
  auto count = [&](GameObject& parent) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
      GameObject& child = *parent.Child(i);
      // The holder is no row itself; its children are counted by the second call. ActiveSelf looks
      // at the row's own flag, so a first entry counts even while its holder is still hidden.
      if (!child.ActiveSelf() || &child == entries.Get()) continue;
      height += ROW_SIZE.y;
      ++shown;
    }
  };
  count(*list);
  if (GameObject* more = entries.Get()) count(*more);
  // One gap fewer than rows; the max keeps an empty list from giving a negative height.
  height += ROW_GAP * static_cast<float>(std::max(shown - 1, 0));
  // The extra rows sit in their own stack inside the list.
  if (RectTransform* more = entries ? entries->GetComponent<RectTransform>() : nullptr) {
    const float extra = static_cast<float>(entries->ChildCount());
    // Two entries give 2 * 62 + 12 = 136; with none, the max makes the height 0.
    more->SetSizeDelta({ROW_SIZE.x, extra * ROW_SIZE.y + std::max(extra - 1, 0.0f) * ROW_GAP});
    // The holder starts hidden, and this is what shows it once it has an entry.
    entries->SetActive(extra > 0);
  }
  card->SetSizeDelta({CARD_WIDTH, CARD_TOP + height + CARD_BOTTOM});
  // Rebuilt after the resizing, so the rows are laid out against the new sizes.
  if (StackLayout* stack = list->GetComponent<StackLayout>()) stack->Rebuild();
  if (StackLayout* stack = entries ? entries->GetComponent<StackLayout>() : nullptr) stack->Rebuild();
}

Settings& CreateSettingsPanel(Canvas& canvas, bool dev) {
  const HudPalette palette = LoadHudPalette();
  // The height of 500 is provisional: FitCard replaces it when the panel opens or an entry is
  // added.
  const PanelFrame frame = AddPanelFrame(canvas.GetGameObject(), "Settings", {CARD_WIDTH, 500}, palette);
  Settings& settings = frame.panel->AddComponent<Settings>();
  settings.card = frame.card->GetComponent<RectTransform>();
  AddPlacedLabel(*frame.card, "Title", "SETTINGS", HeadingStyle(34, palette.textDark), TOP, TOP, {0, -30}, {300, 44});
  ButtonLook close;
  close.face = palette.danger;
  close.lip = palette.dangerShade;
  close.icon = "close";
  // Centred 14 inside the card's top right corner; being 56 wide, it sticks out by 14 on both
  // sides.
  Button& closeButton = AddLipButton(*frame.card, "Close", close, {1, 1}, {0.5f, 0.5f}, {-14, -14}, {56, 56});
  OnClick(closeButton, settings, [](Settings& s) { s.Close(); });

  GameObject& list = AddRect(*frame.card, "Rows", TOP, TOP, {0, -CARD_TOP}, {ROW_SIZE.x, 10});
  // Stretches the list with the card in place of the fixed height given above. The offsets hold
  // back 104 at the top and 92 at the bottom, so the list is as high as the rows FitCard counted.
  list.GetComponent<RectTransform>()->SetAnchors({0.5f, 0}, {0.5f, 1});
  list.GetComponent<RectTransform>()->SetOffsets({-ROW_SIZE.x / 2, CARD_BOTTOM}, {ROW_SIZE.x / 2, -CARD_TOP});
  StackLayout& stack = list.AddComponent<StackLayout>();
  stack.SetSpacing(ROW_GAP);
  settings.rows = list.GetComponent<RectTransform>();

  // The mark for "on" is passed first, so unmuteObj goes before muteObj.
  Button& sound = AddSwitchRow(list, palette, "Sound", "SOUND", "sound_on", "sound_off", settings.unmuteObj, settings.muteObj);
  OnClick(sound, settings, [](Settings& s) { s.Sound(); });
  Button& music = AddSwitchRow(list, palette, "Music", "MUSIC", "music_on", "music_off", settings.unmuteMusicObj,
                               settings.muteMusicObj);
  OnClick(music, settings, [](Settings& s) { s.Music(); });
  Button& kid = AddSwitchRow(list, palette, "KidMode", "KID MODE", "check", "close", settings.kidModeOnObj,
                             settings.kidModeOffObj);
  OnClick(kid, settings, [](Settings& s) { s.KidMode(); });
  settings.kidModeButton = &kid.GetGameObject();
  Button& fan = AddLipButton(list, "ToStore", RowLook(palette, "LIKE US", "share"), TOP, TOP, {0, 0}, ROW_SIZE);
  OnClick(fan, settings, [](Settings& s) { s.ToStore(); });
  // Created before the testing switch, so that other features' rows come above it.
  GameObject& entries = AddRect(list, "Entries", TOP, TOP, {0, 0}, {ROW_SIZE.x, 0});
  entries.AddComponent<StackLayout>().SetSpacing(ROW_GAP);
  entries.SetActive(false);
  settings.entries = &entries;
  if (dev) {
    Button& test = AddLipButton(list, "Test", RowLook(palette, "TEST: ALL OPEN", "unlock"), TOP, TOP, {0, 0}, ROW_SIZE);
    OnClick(test, settings, [](Settings& s) { s.Test(); });
    settings.testButton = &test.GetGameObject();
  }

  LabelStyle small = HeadingStyle(16, palette.textMuted);
  // Left empty here and filled by Settings::Init. The two small lines span 24 to 42 and 44 to 66
  // from the bottom, inside the 92 kept free below the rows.
  settings.versionText = &AddPlacedLabel(*frame.card, "Version", "", small, {0.5f, 0}, {0.5f, 0}, {0, 44}, {300, 22});
  small.size = 12;
  settings.dateText = &AddPlacedLabel(*frame.card, "Date", "", small, {0.5f, 0}, {0.5f, 0}, {0, 24}, {300, 18});
  AddFrameAnimator(frame);
  frame.panel->SetActive(false);
  return settings;
}

}  // namespace inkleap
