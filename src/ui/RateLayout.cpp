// The rating prompt's card: the star row with its caption and submit button, the exit variant's
// question, the reasons with their submit button, and the exit-or-dismiss button.

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "play/GameUIKit.h"
#include "ui/Rate.h"

namespace inkleap {

namespace {

constexpr Vec2 CARD_SIZE{440, 560};
// Anchors and pivots are fractions of a rectangle: x 0.5 is its middle and y 1 its top edge, so
// elements hung from TOP take negative y offsets to move down the card.
constexpr Vec2 TOP{0.5f, 1};
constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr float STAR_SIZE = 64.0f;
constexpr Vec2 SUBMIT_SIZE{220, 64};
// The reasons a low rating can give (ticked ones are logged by their index).
constexpr const char* REASONS[] = {"Too hard", "Too many ads", "Bugs or crashes", "Not fun"};

// The click keeps a Handle instead of the reference and looks the prompt up when it fires, so a
// click that finds no prompt does nothing.
template <class Fn>
void OnClick(Button& button, Rate& rate, Fn call) {
  const Handle<Rate> handle(&rate);
  button.AddOnClick([handle, call] {
    if (Rate* r = handle.Get()) call(*r);
  });
}

// A submit button whose face the prompt switches between its live and idle looks.
Button& AddSubmit(GameObject& parent, Rate& rate, const std::string& name, const HudPalette& palette,
                  Handle<Image>& face) {
  ButtonLook look;
  look.face = Color::White();
  look.lip = palette.quietShade;
  look.label = "SUBMIT";
  // Placed at the bottom centre without an offset; both callers lift the button to y 120
  // afterwards, above the exit-or-dismiss button, which spans 32 to 88.
  Button& button = AddLipButton(parent, name, look, {0.5f, 0}, {0.5f, 0}, {0, 0}, SUBMIT_SIZE);
  // Relies on AddLipButton naming the button's front child "Face"; its Image goes out through
  // `face`, which is how the prompt can restyle the button later.
  face = button.GetGameObject().Find("Face")->GetComponent<Image>();
  // Reads the sprite from `rate`, so CreateRatePanel must set the sprites before it builds any
  // section.
  face->SetSprite(rate.notSelectedSprite);
  return button;
}

void BuildStars(GameObject& card, Rate& rate, const HudPalette& palette) {
  GameObject& panel = AddFill(card, "RatePanel");
  rate.ratePanel = &panel;
  AddPlacedLabel(panel, "Title", "ENJOYING INKLEAP?", HeadingStyle(30, palette.textDark), TOP, TOP, {0, -40}, {400, 40});
  rate.rateText = &AddPlacedLabel(panel, "Caption", "VOTE ME!", HeadingStyle(26, palette.medalGoldShade), TOP, TOP,
                                  {0, -110}, {400, 36});
  for (int i = 0; i < 5; ++i) {
    // The middle star (i = 2) sits at x 0 and its neighbours 72 apart: -144, -72, 0, 72, 144. With
    // 64 wide stars the row takes 352 of the card's 440.
    GameObject& star = AddRect(panel, "SelectStar " + std::to_string(i), TOP, CENTRE,
                               {(i - 2) * (STAR_SIZE + 8), -200}, {STAR_SIZE, STAR_SIZE});
    Image& image = star.AddComponent<Image>();
    // The tintable star: the prompt paints it grey or gold.
    image.SetSprite(Sprite::MakeIcon("star"));
    image.SetColor(rate.notSelectedCOlor);
    Button& tap = star.AddComponent<Button>();
    tap.SetTargetGraphic(&image);
    // Pushed in loop order, so stars[i] is the image whose tap calls SelectStar(i); the index is
    // captured by value because the loop ends long before a tap.
    rate.stars.push_back(&image);
    OnClick(tap, rate, [i](Rate& r) { r.SelectStar(i); });
  }
  Button& submit = AddSubmit(panel, rate, "Submit", palette, rate.submitButtn);
  submit.GetGameObject().GetComponent<RectTransform>()->SetAnchoredPosition({0, 120});
  OnClick(submit, rate, [](Rate& r) { r.Submit(); });
}

// Fills the same card as the rating section. Neither of the two is hidden here: which one shows
// depends on the variant the prompt is opened in.
void BuildExitQuestion(GameObject& card, Rate& rate, const HudPalette& palette) {
  GameObject& panel = AddFill(card, "ExitPanel");
  rate.exitPanel = &panel;
  AddPlacedLabel(panel, "Title", "LEAVING ALREADY?", HeadingStyle(30, palette.textDark), TOP, TOP, {0, -40}, {400, 40});
  Text& body = AddPlacedLabel(panel, "Body", "A rating helps us make more levels.", HeadingStyle(18, palette.textMuted),
                              TOP, TOP, {0, -100}, {380, 60});
  body.SetWrap(true);
  ButtonLook look;
  look.face = palette.medalGold;
  look.lip = palette.medalGoldShade;
  look.icon = "rate_star";
  look.label = "RATE US";
  Button& rateUs = AddLipButton(panel, "RateUs", look, {0.5f, 0}, {0.5f, 0}, {0, 200}, SUBMIT_SIZE);
  OnClick(rateUs, rate, [](Rate& r) { r.RateUs(); });
}

void BuildReasons(GameObject& card, Rate& rate, const HudPalette& palette) {
  GameObject& panel = AddFill(card, "FeedbackPanel");
  rate.feedbackPanel = &panel;
  AddPlacedLabel(panel, "Title", "WHAT WENT WRONG?", HeadingStyle(28, palette.textDark), TOP, TOP, {0, -40}, {400, 40});
  for (int i = 0; i < static_cast<int>(std::size(REASONS)); ++i) {
    // The rows start at y -100, -158, -216 and -274, each 48 high with a gap of 10. The last ends
    // at -322, while the submit button's top is at -376 on the 560 high card, so a fifth reason
    // would not fit without moving something.
    GameObject& row = AddRect(panel, "Review " + std::to_string(i), TOP, TOP, {0, -100.0f - i * 58.0f}, {340, 48});
    Image& back = AddRounded(row, palette.quiet, 12);
    // The toggle sits on the row, so its backing has to receive the pointer for a tap beside the
    // box to count.
    back.SetRaycastTarget(true);
    Toggle& toggle = row.AddComponent<Toggle>();
    toggle.SetTargetGraphic(&back);
    GameObject& box = AddRect(row, "Box", {0, 0.5f}, {0, 0.5f}, {12, 0}, {30, 30});
    AddRounded(box, Color::White(), 8);
    GameObject& mark = AddFill(box, "Check", 4);
    toggle.SetCheckmark(&AddIcon(mark, "check", palette.primary));
    LabelStyle style = HeadingStyle(18, palette.textDark);
    style.horizontal = HorizontalAlign::Left;
    // The label starts at 56: 12 of margin, the 30 wide box and a gap of 14.
    AddPlacedLabel(row, "Label", REASONS[i], style, {0, 0.5f}, {0, 0.5f}, {56, 0}, {270, 30});
    // Same order as REASONS, so a toggle's position in the list is the index of its reason.
    rate.toggles.push_back(&toggle);
    const Handle<Rate> handle(&rate);
    // The new state is dropped: Review gets the index alone, for ticking and unticking alike.
    toggle.AddOnValueChanged([handle, i](bool) {
      if (Rate* r = handle.Get()) r->Review(i);
    });
  }
  Button& submit = AddSubmit(panel, rate, "SubmitReview", palette, rate.submitReviewBtn);
  submit.GetGameObject().GetComponent<RectTransform>()->SetAnchoredPosition({0, 120});
  OnClick(submit, rate, [](Rate& r) { r.SubmitReview(); });
  // Hidden from the start, since the reasons are asked for only after a low rating.
  panel.SetActive(false);
}

}  // namespace

Rate& CreateRatePanel(Canvas& canvas) {
  const HudPalette palette = LoadHudPalette();
  const PanelFrame frame = AddPanelFrame(canvas.GetGameObject(), "Rate", CARD_SIZE, palette);
  Rate& rate = frame.panel->AddComponent<Rate>();
  // Both sprites are made alike, so the live and idle looks differ by colour alone. They are set
  // before the Build calls because AddSubmit reads one of them.
  rate.selectedSprite = Sprite::MakeRoundedRect({1, 1}, HUD_CORNER);
  rate.notSelectedSprite = Sprite::MakeRoundedRect({1, 1}, HUD_CORNER);
  rate.liveColor = palette.primary;
  rate.idleColor = palette.quietShade;
  BuildStars(*frame.card, rate, palette);
  BuildExitQuestion(*frame.card, rate, palette);
  BuildReasons(*frame.card, rate, palette);
  // The exit-or-dismiss button: "EXIT NOW" in the exit variant, "No thanks" otherwise.
  ButtonLook quit;
  quit.face = palette.quiet;
  quit.lip = palette.quietShade;
  quit.content = palette.textDark;
  quit.label = "No thanks";
  quit.labelSize = 20;
  Button& quitButton = AddLipButton(*frame.card, "Quit", quit, {0.5f, 0}, {0.5f, 0}, {0, 32}, {200, 56});
  // Kept in a handle because the label's text depends on the variant; the path must match the
  // children AddLipButton makes.
  rate.exitText = quitButton.GetGameObject().Find("Face/Label")->GetComponent<Text>();
  OnClick(quitButton, rate, [](Rate& r) { r.Quit(); });
  AddFrameAnimator(frame);
  frame.panel->SetActive(false);
  return rate;
}

}  // namespace inkleap
