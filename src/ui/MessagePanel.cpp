/*
 * Builds one box that holds several alternative contents and shows them one at a time.
 * CreateMessagePanel lays everything out once, hidden, and keeps handles to the texts and images
 * that change later. A caller picks a content with a selector such as SetUp or Mode2Tut, then
 * calls Active; a selector alone leaves a hidden box hidden. While the box is open the HUD's
 * canPress stays false, and both Close and OnBack set it back to true before Back starts the
 * animation that ends in Deactive.
 */
#include "ui/MessagePanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenClip.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "play/GameUIKit.h"
#include "progress/PrefInfo.h"
#include "sound/SoundManager.h"
#include "ui/BackButton.h"
#include "ui/Panel.h"
#include "theme/SceneTheme.h"
#include "progress/Catalogue.h"

namespace inkleap {

namespace {

// Two sub-panels each hold a child of this name, and MoveSliceText finds the place for the shared
// text by it, so the builder and the lookup must use the same string.
constexpr const char* SLICE_SLOT = "SliceSlot";
// The shared slice text's size: the cut counter, and the drop-mass line around its small caption.
constexpr float SLICE_COUNT_SIZE = 52.0f;
constexpr float DROP_TEXT_SIZE = 32.0f;
// The box and what sits in it, reference units.
constexpr Vec2 CARD_SIZE{440, 480};
constexpr float CONTENT_SIDE = 24.0f;
constexpr float CONTENT_TOP = 26.0f;
// Clears the close button, which starts 26 units up and is 62 high: it ends at 88, leaving a gap
// of 16. With the top inset of 26, the content area is 350 of the card's 480 units high.
constexpr float CONTENT_BOTTOM = 104.0f;
constexpr Vec2 CLOSE_SIZE{200, 62};
// The first-level tutorial's hand travels the dotted line in this many seconds, again and again.
constexpr float HAND_LOOP_SECONDS = 1.6f;
constexpr int LINE_DOTS = 9;
// Dots sit at i / 9 along the line, so the last one is at 8/9, short of the star at 1. The hand
// uses this value to stop on that dot.
constexpr float LAST_DOT = static_cast<float>(LINE_DOTS - 1) / LINE_DOTS;

// Turns a 0 to 1 colour share into 0 to 255, so 0.5 gives 128. The clamp keeps each channel within
// two hex digits, which the fixed buffer in HexConverter relies on.
int Channel(float value) { return static_cast<int>(std::lround(Clamp01(value) * 255.0f)); }

}  // namespace

// The first box to wake keeps the place; a later one does not replace it.
void MessagePanel::Awake() {
  if (!Instance) Instance = this;
}

// Destroying a box that never became Instance must not unregister the one that did.
void MessagePanel::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// Null when there is no GameController, so callers test the result before touching canPress.
GameUI* MessagePanel::Hud() { return GameController::Instance ? GameController::Instance->ui : nullptr; }

// Writes the same three strings into the message set and the congratulation set. Calling Congrat
// afterwards therefore shows the same words under the trophy, with no second fill.
void MessagePanel::SetUp(std::string_view headerText, std::string_view bodyText, std::string_view footerText) {
  for (const auto& [first, second, text] : {std::tuple{&header, &header2, headerText},
                                            std::tuple{&body, &body2, bodyText},
                                            std::tuple{&footer, &footer2, footerText}}) {
    if (Text* t = first->Get()) t->SetText(std::string(text));
    if (Text* t = second->Get()) t->SetText(std::string(text));
  }
  ShowOnly(messagePanel, true);
}

void MessagePanel::Active() {
  closing_ = false;
  if (BackButton::Instance) BackButton::Instance->SetUp(*this);
  GetGameObject().SetActive(true);
  // Deactive does not raise this flag again, so code that closes the box has to go through Close
  // or OnBack for the level to get its input back.
  if (GameUI* hud = Hud()) hud->canPress = false;
}

void MessagePanel::Close() {
  // A second press while the box is closing would restart its closing animation and pop the back
  // stack once more.
  if (closing_) return;
  if (GameUI* hud = Hud()) hud->canPress = true;
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(SFX::clickSFX, 1);
  // With an Animator, Deactive and its Done call come later, when the clip ends. Without one they
  // run inside this call, before the back stack is popped below.
  Back();
  if (BackButton::Instance) BackButton::Instance->Back(false);
}

void MessagePanel::Back() {
  // Must be set before PlayClose: with no Animator that call runs Deactive at once, which clears
  // the flag, and setting it afterwards would leave a hidden box marked as closing.
  closing_ = true;
  Panel::PlayClose(GetGameObject(), closeStepAdded_, [this] { Deactive(); });
}

void MessagePanel::OnBack() {
  // The back key closes the box as its button does: the level must take input again.
  if (closing_) return;
  if (GameUI* hud = Hud()) hud->canPress = true;
  Back();
}

void MessagePanel::Deactive() {
  closing_ = false;
  if (BackButton::Instance) BackButton::Instance->Done();
  GetGameObject().SetActive(false);
}

// The match is by the address of the handle, not by the object it points to. `shown` must
// therefore be one of the member handles listed here; a copy would match none and hide them all.
void MessagePanel::ShowOnly(const Handle<GameObject>& shown, bool keepColorTut) {
  for (const Handle<GameObject>* panel :
       {&messagePanel, &tutPanel, &congratPanel, &mode2TutPanel, &mode1TutPanel, &connectionPanel, &inkPanel}) {
    if (GameObject* p = panel->Get()) p->SetActive(panel == &shown);
  }
  // colorTut is not in the list above, so keeping it means leaving it as it was, not showing it.
  if (!keepColorTut) {
    if (GameObject* c = colorTut.Get()) c->SetActive(false);
  }
}

// One text object serves both the cut counter and the drop line, so it is moved to the sub-panel
// about to be shown, stretched over that slot and resized. If the text or the slot is missing,
// nothing moves.
void MessagePanel::MoveSliceText(const Handle<GameObject>& subPanel, float fontSize) {
  Text* text = sliceText.Get();
  GameObject* panel = subPanel.Get();
  GameObject* slot = panel ? panel->Find(SLICE_SLOT) : nullptr;
  if (!text || !slot) return;
  text->GetGameObject().SetParent(slot, false);
  text->GetRectTransform().Stretch();
  text->SetFontSize(fontSize);
}

void MessagePanel::Connection() { ShowOnly(connectionPanel); }

void MessagePanel::Mode1Tut() { ShowOnly(mode1TutPanel); }

// One cut made out of three allowed reads "1/3".
void MessagePanel::MaxSliceTUt(int current, int max) {
  MoveSliceText(tutPanel, SLICE_COUNT_SIZE);
  if (Text* t = sliceText.Get()) t->SetText(std::to_string(current) + "/" + std::to_string(max));
  ShowOnly(tutPanel);
}

void MessagePanel::InkTut() { ShowOnly(inkPanel); }

void MessagePanel::Congrat() { ShowOnly(congratPanel, true); }

// Two colours are in play: `c` paints the block images, while the number in the text takes the
// material colour of the selected level's chapter. With no SceneTheme both use `c`.
void MessagePanel::Mode2Tut(int max, Color c) {
  Color theme = c;
  if (const SceneTheme* scene = SceneTheme::Instance) {
    const int chapter = Catalogue::Game().ChapterIndex(PrefInfo::GetSelectedLevel(GameMode::normal), GameMode::normal);
    theme = scene->MaterialColor(chapter);
  }
  MoveSliceText(mode2TutPanel, DROP_TEXT_SIZE);
  if (Text* t = sliceText.Get()) {
    // For a max of 60 the second line reads "drop 60% of", and the block picture below completes
    // the sentence; the sample counter then shows "0/60".
    t->SetText("<size=10>new mode</size>\ndrop <color=" + HexConverter(theme) + ">" + std::to_string(max) +
               "%</color> of");
  }
  if (Image* i = blockImage.Get()) i->SetColor(c);
  if (Image* i = blockImage2.Get()) i->SetColor(c);
  if (Text* t = massText.Get()) t->SetText("0/" + std::to_string(max));
  ShowOnly(mode2TutPanel);
}

// Tests the whole hierarchy, because the ink sub-panel can stay selected inside a hidden box, and
// that must not count as shown.
bool MessagePanel::isInkActive() const {
  const GameObject* ink = inkPanel.Get();
  return ink && ink->ActiveInHierarchy();
}

bool MessagePanel::IsActive() const { return GetGameObject().ActiveSelf(); }

std::string MessagePanel::HexConverter(Color c) {
  // Room for the hash, eight digits and the terminator. Red 1, green 0.5, blue 0 and alpha 1 give
  // "#FF8000FF".
  char text[10];
  std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
  return text;
}

namespace {

// The text styles of the box.
struct BoxStyles {
  LabelStyle heading, body, footer;
};

BoxStyles MakeStyles(const HudPalette& palette) {
  BoxStyles styles;
  styles.heading.size = 30;
  styles.heading.color = palette.textDark;
  styles.heading.face = FontFace::Heading;
  styles.heading.bold = true;
  styles.body.size = 22;
  styles.body.color = palette.textDark;
  styles.footer.size = 18;
  styles.footer.color = palette.textMuted;
  return styles;
}

// A heading across the top of a sub-panel.
Text& AddHeading(GameObject& panel, std::string name, std::string text, const LabelStyle& style) {
  return AddPlacedLabel(panel, std::move(name), std::move(text), style, {0.5f, 1}, {0.5f, 1}, {0, 0},
                        {CARD_SIZE.x - 2 * CONTENT_SIDE, 44});
}

// A wrapped text filling a band of a sub-panel, `top` and `bottom` units in from its edges.
Text& AddBand(GameObject& panel, std::string name, std::string text, const LabelStyle& style, float top, float bottom) {
  Text& label = AddLabel(panel, std::move(name), std::move(text), style);
  // The upper offset is negative because it pulls the top edge down: a top of 56 and a bottom of
  // 10 leave those margins inside the panel.
  label.GetRectTransform().SetOffsets({0, bottom}, {0, -top});
  label.SetWrap(true);
  label.SetBestFit(true, style.size * 0.6f);
  return label;
}

// Header, body and footer of a message (the congratulation's set gets a trophy and a gold header).
void AddMessageTexts(GameObject& panel, const BoxStyles& styles, Handle<Text>& header, Handle<Text>& body,
                     Handle<Text>& footer, float top) {
  // The heading is 44 high and the body starts 52 below the heading's top, a gap of 8. With `top`
  // at 10, the heading spans 10 to 54 and the body starts at 62. The body stops 44 above the
  // bottom edge, just over the 40-high footer.
  header = &AddPlacedLabel(panel, "Header", "", styles.heading, {0.5f, 1}, {0.5f, 1}, {0, -top},
                           {CARD_SIZE.x - 2 * CONTENT_SIDE, 44});
  body = &AddBand(panel, "Body", "", styles.body, top + 52, 44);
  footer = &AddPlacedLabel(panel, "Footer", "", styles.footer, {0.5f, 0}, {0.5f, 0}, {0, 0},
                           {CARD_SIZE.x - 2 * CONTENT_SIDE, 40});
  footer->SetWrap(true);
}

// A dotted line from the left to the star, and a hand that draws it.
void AddDrawIllustration(GameObject& panel, const HudPalette& palette) {
  GameObject& stage = AddRect(panel, "Illustration", {0.5f, 1}, {0.5f, 1}, {0, -24}, {360, 200});
  // Gives a point relative to the centre of the stage: (-150, -70) at 0, (90, 80) at 1. The last
  // term makes the sag: at 0.5 the height is -30, where a straight line would pass at 5.
  auto along = [](float t) {
    // A gentle arc from the bottom left toward the star at the top right.
    return Vec2{-150 + 240 * t, -70 + 150 * t - 140 * t * (1 - t)};
  };
  for (int i = 0; i < LINE_DOTS; ++i) {
    GameObject& dot = AddRect(stage, "Dot " + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f},
                              along(static_cast<float>(i) / LINE_DOTS), {10, 10});
    Image& image = dot.AddComponent<Image>();
    image.SetSprite(Sprite::MakeCircle());
    // The dots grow more opaque toward the star, from 0.35 to about 0.93. The product comes first,
    // in float, so the division by the integer LINE_DOTS drops no fraction.
    image.SetColor(palette.secondary.WithAlpha(0.35f + 0.65f * i / LINE_DOTS));
    image.SetRaycastTarget(false);
  }
  AddIcon(AddRect(stage, "Star", {0.5f, 0.5f}, {0.5f, 0.5f}, along(1.0f) + Vec2{40, 16}, {64, 64}), "star",
          palette.medalGold);
  // The hand's fingertip (near its top, left of centre) rides the line.
  GameObject& hand = AddRect(stage, "Hand", {0.5f, 0.5f}, {0.38f, 0.95f}, along(0.0f), {62, 62});
  AddIcon(hand, "hand_pointer", Color::White());
  Animator& animator = hand.AddComponent<Animator>();
  // The hand reaches the last dot when t is 0.8 and rests there until the loop restarts. The clip
  // outlives this function, so it takes `along` by value and the hand through a handle, which is
  // tested on each step.
  TweenClip travel = TweenClip::Custom(HAND_LOOP_SECONDS, [handle = Handle<GameObject>(&hand), along](float t) {
    if (GameObject* h = handle.Get()) h->GetTransform().SetLocalPosition(along(std::min(1.0f, t * 1.25f) * LAST_DOT));
  }, Easing::QuadInOut);
  travel.loop = true;
  animator.SetEntryClip(travel);
}

// A small ink meter: the track three quarters full, the three medal marks held.
void AddInkIllustration(GameObject& panel, const HudPalette& palette) {
  GameObject& track = AddRect(panel, "Meter", {0.5f, 1}, {0.5f, 0.5f}, {10, -96}, {280, 18});
  AddRounded(track, palette.medalLost, 9);
  Image& fill = AddRounded(AddFill(track, "Fill"), palette.secondary, 9);
  fill.SetFillAmount(0.78f);
  AddIcon(AddRect(track, "Drop", {0, 0.5f}, {1, 0.5f}, {-10, 0}, {30, 30}), "ink_drop", palette.secondary);
  // Shares of the track's width: on 280 units the marks stand at 0, 56 and 196. The fill ends near
  // 218, past all three, which is why each one uses the "medal_on" icon.
  const float shares[3] = {0.0f, 0.2f, 0.7f};
  for (int i = 0; i < 3; ++i) {
    AddIcon(AddRect(track, "Mark " + std::to_string(i), {shares[i], 0.5f}, {0.5f, 0.5f}, {0, 0}, {34, 34}),
            "medal_on", Color::White());
  }
}

}  // namespace

MessagePanel& CreateMessagePanel(Canvas& canvas) {
  const HudPalette palette = LoadHudPalette();
  const BoxStyles styles = MakeStyles(palette);
  const PanelFrame frame = AddPanelFrame(canvas.GetGameObject(), "MessagePanel", CARD_SIZE, palette);
  GameObject& content = AddFill(*frame.card, "Content");
  content.GetComponent<RectTransform>()->SetOffsets({CONTENT_SIDE, CONTENT_BOTTOM}, {-CONTENT_SIDE, -CONTENT_TOP});
  MessagePanel& box = frame.panel->AddComponent<MessagePanel>();

  // A message.
  GameObject& message = AddFill(content, "Message");
  AddMessageTexts(message, styles, box.header, box.body, box.footer, 10);
  box.messagePanel = &message;

  // The congratulation: the same texts under a trophy.
  GameObject& congrat = AddFill(content, "Congrat");
  AddIcon(AddRect(congrat, "Trophy", {0.5f, 1}, {0.5f, 1}, {0, 0}, {84, 84}), "trophy", Color::White());
  BoxStyles gold = styles;
  gold.heading.color = palette.medalGoldShade;
  // Chapter messages size their parts with tags around a smaller body.
  gold.body.size = 16;
  // An offset of 90 puts the heading just below the 84-unit trophy. The body then gets 164 units,
  // from 142 down to 44 above the bottom.
  AddMessageTexts(congrat, gold, box.header2, box.body2, box.footer2, 90);
  box.congratPanel = &congrat;

  // The connection notice.
  GameObject& connection = AddFill(content, "Connection");
  GameObject& warning = AddRect(connection, "Icon", {0.5f, 1}, {0.5f, 1}, {0, 0}, {84, 84});
  Image& disc = warning.AddComponent<Image>();
  disc.SetSprite(Sprite::MakeCircle());
  disc.SetColor(palette.danger);
  disc.SetRaycastTarget(false);
  AddIcon(AddFill(warning, "Mark", 20), "exclamation", Color::White());
  AddPlacedLabel(connection, "Header", "NO CONNECTION", styles.heading, {0.5f, 1}, {0.5f, 1}, {0, -96},
                 {CARD_SIZE.x - 2 * CONTENT_SIDE, 44});
  AddBand(connection, "Body", "You are offline.\nCheck your connection\nand try again.",
          styles.body, 150, 10);
  box.connectionPanel = &connection;

  // The first level: draw a line to the star.
  GameObject& mode1 = AddFill(content, "Mode1Tut");
  AddDrawIllustration(mode1, palette);
  LabelStyle caption = styles.heading;
  caption.size = 24;
  AddBand(mode1, "Caption", "draw a line to collect the star", caption, 215, 10);
  box.mode1TutPanel = &mode1;

  // The ink meter explained.
  GameObject& ink = AddFill(content, "InkTut");
  AddHeading(ink, "Header", "INK", styles.heading);
  AddInkIllustration(ink, palette);
  AddBand(ink, "Body", "Every line you draw uses ink.\nThe less ink you use, the more medals you win.", styles.body,
          140, 10);
  box.inkPanel = &ink;

  // The drop-mass mode: the share of a colour to drop, its block, and the counter as the HUD shows it.
  GameObject& mode2 = AddFill(content, "Mode2Tut");
  // Left empty here: the text is created in the slice sub-panel's slot further down, and Mode2Tut
  // brings it over.
  AddRect(mode2, SLICE_SLOT, {0.5f, 1}, {0.5f, 1}, {0, 0}, {CARD_SIZE.x - 2 * CONTENT_SIDE, 110});
  GameObject& block = AddRect(mode2, "Block", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {96, 96});
  GameObject& blockShadow = AddFill(block, "Shadow");
  // Equal offsets on both corners shift the shadow 5 units down without resizing it.
  blockShadow.GetComponent<RectTransform>()->SetOffsets({0, -5}, {0, -5});
  AddRounded(blockShadow, Color::Black().WithAlpha(0.16f), 16);
  // White until Mode2Tut tints it, like the small block in the counter.
  box.blockImage = &AddRounded(AddFill(block, "Face"), Color::White(), 16);
  GameObject& counter = AddRect(mode2, "Counter", {0.5f, 0}, {0.5f, 0}, {0, 6}, {150, 40});
  box.blockImage2 = &AddRounded(AddRect(counter, "Block", {0, 0.5f}, {0, 0.5f}, {0, 0}, {32, 32}), Color::White(), 6);
  LabelStyle count = styles.heading;
  count.size = 26;
  count.horizontal = HorizontalAlign::Left;
  box.massText = &AddPlacedLabel(counter, "Mass", "0/0", count, {0, 0.5f}, {0, 0.5f}, {44, 0}, {106, 40});
  box.mode2TutPanel = &mode2;

  // The slice limit: cuts made of the cuts allowed.
  GameObject& slice = AddFill(content, "SliceTut");
  AddHeading(slice, "Header", "CUTS", styles.heading);
  AddBand(slice, "Body", "Draw a line across a block to cut it.\nThis level allows only a few cuts:", styles.body, 56,
          170);
  AddRect(slice, SLICE_SLOT, {0.5f, 0}, {0.5f, 0}, {0, 20}, {CARD_SIZE.x - 2 * CONTENT_SIDE, 130});
  LabelStyle big = styles.heading;
  big.size = 32;
  // The slot was added just above under the same name, so Find succeeds. The size given here is
  // only a start, as MoveSliceText sets 52 or 32 with each use.
  box.sliceText = &AddLabel(*slice.Find(SLICE_SLOT), "SliceText", "", big);
  box.sliceText->SetLineSpacing(1.1f);
  box.tutPanel = &slice;

  // Colour classes.
  GameObject& color = AddFill(content, "ColorTut");
  AddHeading(color, "Header", "COLOURS", styles.heading);
  AddBand(color, "Body", "A line only meets the blocks of its own colour.", styles.body, 56, 10);
  // Has to be hidden by itself: the SetUp call at the end neither lists this sub-panel nor hides
  // it.
  color.SetActive(false);
  box.colorTut = &color;

  ButtonLook ok;
  ok.face = palette.primary;
  ok.lip = palette.primaryShadow;
  ok.label = "OK";
  Button& close = AddLipButton(*frame.card, "Close", ok, {0.5f, 0}, {0.5f, 0}, {0, 26}, CLOSE_SIZE);
  // Holds the box through a handle, so a click after the box is gone does nothing.
  close.AddOnClick([handle = Handle<MessagePanel>(&box)] {
    if (handle) handle->Close();
  });

  AddFrameAnimator(frame);
  // The sub-panels fill the same area, so one must be selected before the box is first shown; this
  // picks the empty message.
  box.SetUp("", "", "");
  frame.panel->SetActive(false);
  return box;
}

}  // namespace inkleap
