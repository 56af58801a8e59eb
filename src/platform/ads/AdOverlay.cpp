/*
 * Shows a full-screen ad of either kind and reports the player's wish to leave through one
 * callback. Create builds the whole tree once; the owner then feeds the remaining time to
 * ShowProgress, which swaps the countdown for the end state when time runs out. The overlay keeps
 * no ad clock of its own: Update only fits the canvas and plays the entrance. Which widgets exist
 * depends on the kind, so code touching them has to branch on it first.
 */
#include "platform/ads/AdOverlay.h"

#include <cmath>
#include <string>

#include "platform/ads/AdCard_internal.h"
#include "platform/ads/AdLook_internal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"

namespace inkleap {

namespace {

constexpr float EDGE = 24.0f;
constexpr float CLOSE_SIZE = 56.0f;
// The card sits a little above the centre, leaving room for the note below it.
constexpr float CARD_RAISE = 16.0f;
// How far below the card the note sits, units.
constexpr float NOTE_GAP = 34.0f;
// Where the entrance starts: the card a little smaller, everything partly faded (never fully, so the
// overlay is on screen and takes touches from the frame it appears).
constexpr float ENTRANCE_SCALE = 0.94f;
constexpr float ENTRANCE_ALPHA = 0.4f;

constexpr const char* WATCH_NOTE = "Watch to the end to earn your reward";
constexpr const char* EARNED_NOTE = "Reward earned!";
constexpr const char* INTERSTITIAL_NOTE = "Your game continues in a moment";

// Whole seconds left as a player reads a countdown: 4.2 shows 5, 0.1 shows 1.
int ShownSeconds(float secondsLeft) { return static_cast<int>(std::ceil(secondsLeft - 1e-4f)); }

// A round, translucent white disc filling `object`.
Image& AddDisc(GameObject& object, float alpha) {
  // The image goes on `object` itself, so the disc takes that object's rect. Callers that must not
  // catch touches switch that off on the returned image.
  Image& disc = object.AddComponent<Image>();
  disc.SetSprite(Sprite::MakeCircle());
  disc.SetColor(AdLook::PANEL.WithAlpha(alpha));
  return disc;
}

}  // namespace

AdOverlay& AdOverlay::Create(Scene& scene, Kind kind, int sortingOrder, const HouseCreative& creative,
                             std::function<void()> onClose) {
  Canvas& canvas = CreateCanvas(scene, kind == Kind::Rewarded ? "RewardedVideoAd" : "InterstitialAd", sortingOrder);
  AdLook::FitInside(canvas);
  AdOverlay& overlay = canvas.GetGameObject().AddComponent<AdOverlay>();
  overlay.Build(kind, creative, std::move(onClose));
  return overlay;
}

// `onClose` must hold a callable, since the buttons call it unchecked. It is stored as a member,
// and the click handlers read it through `this`.
void AdOverlay::Build(Kind kind, const HouseCreative& creative, std::function<void()> onClose) {
  kind_ = kind;
  onClose_ = std::move(onClose);
  GameObject& root = GetGameObject();
  // On the root, the group fades everything together, backdrop included.
  group_ = &root.AddComponent<CanvasGroup>();
  group_->SetAlpha(ENTRANCE_ALPHA);

  // It catches every touch, so nothing of the game beneath reacts while the ad is up.
  Image& backdrop = AdLook::AddImage(root, "Backdrop", Sprite::MakeRect(), AdLook::OVERLAY.WithAlpha(AdLook::OVERLAY_ALPHA));
  backdrop.GetRectTransform().Stretch();

  // Holds just the card and the note, the parts that grow during the entrance; the backdrop, badge
  // and close button stay outside it and keep their size.
  content_ = &CreateUiObject(root, "Content");
  content_->GetComponent<RectTransform>()->Stretch();
  GameObject& card = BuildAdCard(*content_, creative);
  card.GetComponent<RectTransform>()->SetAnchoredPosition({0, CARD_RAISE});
  // Relies on BuildAdCard naming its empty bottom child "Footer"; renaming it there breaks this
  // dereference.
  GameObject& footer = *card.Find("Footer");
  if (kind == Kind::Rewarded) BuildRewardedFooter(footer);
  else BuildInterstitialFooter(footer);

  GameObject& noteBox = CreateUiObject(*content_, "NoteBox");
  // The centre of the note is 16 - 325 - 34 = -343, that is 34 below the card's lower edge at
  // -309.
  AdLook::Place(noteBox, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, CARD_RAISE - AD_CARD_SIZE.y * 0.5f - NOTE_GAP}, {440, 28});
  note_ = &AdLook::AddLabel(noteBox, "Note", kind == Kind::Rewarded ? WATCH_NOTE : INTERSTITIAL_NOTE,
                            {.size = 18, .color = AdLook::TEXT_LIGHT.WithAlpha(0.7f)});

  Image& badge = AdLook::AddImage(root, "AdBadge", Sprite::MakeCapsule({1, 1}), AdLook::PANEL.WithAlpha(0.16f));
  // With its top at -34 and a height of 34, the badge is centred 51 below the screen's top, nearly
  // level with the close button across from it (22 + 28 = 50).
  AdLook::Place(badge.GetGameObject(), {0, 1}, {0, 1}, {EDGE, -EDGE - 10}, {60, 34});
  AdLook::AddLabel(badge.GetGameObject(), "Label", "Ad", {.size = 18, .color = AdLook::TEXT_LIGHT, .bold = true});

  BuildCloseButton(root);
  // An interstitial cannot be closed until its countdown ends, so the button starts hidden behind
  // a countdown in the same place. A rewarded ad keeps its close button from the start, and
  // leaving early is up to the player.
  if (kind == Kind::Interstitial) {
    BuildCloseCountdown(root);
    close_->SetActive(false);
  }
}

void AdOverlay::BuildCloseButton(GameObject& root) {
  close_ = &CreateUiObject(root, "CloseAd");
  AdLook::Place(*close_, {1, 1}, {1, 1}, {-EDGE + 6, -EDGE + 2}, {CLOSE_SIZE, CLOSE_SIZE});
  AddDisc(*close_, 0.16f);
  Button& button = close_->AddComponent<Button>();
  // The click only notifies the owner; the overlay neither hides nor destroys itself here.
  button.AddOnClick([this] { onClose_(); });
  Image& cross = AdLook::AddImage(*close_, "Icon", Sprite::MakeIcon("close"), AdLook::TEXT_LIGHT);
  // An inset of 16 on each side leaves a cross of 24 units in the 56-unit disc.
  cross.GetRectTransform().Stretch(16);
  cross.SetRaycastTarget(false);
}

void AdOverlay::BuildCloseCountdown(GameObject& root) {
  countdown_ = &CreateUiObject(root, "CloseCountdown");
  // Same rect as the close button, so one replaces the other without a jump.
  AdLook::Place(*countdown_, {1, 1}, {1, 1}, {-EDGE + 6, -EDGE + 2}, {CLOSE_SIZE, CLOSE_SIZE});
  // The countdown's images let touches through to the backdrop, which still keeps them from the
  // game.
  AddDisc(*countdown_, 0.12f).SetRaycastTarget(false);
  GameObject& pie = CreateUiObject(*countdown_, "Pie");
  pie.GetComponent<RectTransform>()->Stretch();
  countdownPie_ = &AddDisc(pie, 0.3f);
  countdownPie_->SetFillMethod(FillMethod::Radial360);
  countdownPie_->SetFillOrigin(2);
  countdownPie_->SetFillClockwise(true);
  countdownPie_->SetRaycastTarget(false);
  // Blank until the first ShowProgress call fills in the seconds.
  countdownLabel_ = &AdLook::AddLabel(*countdown_, "Seconds", "", {.size = 24, .color = AdLook::TEXT_LIGHT, .bold = true});
}

// Progress bar and collect button both fill the footer, so just one of them may be active at a
// time; ShowProgress makes the switch.
void AdOverlay::BuildRewardedFooter(GameObject& footer) {
  // While the video runs: a bar filling in the video colour, with the seconds left.
  progress_ = &CreateUiObject(footer, "RewardProgress");
  progress_->GetComponent<RectTransform>()->Stretch();
  Image& track = AdLook::AddLippedBox(*progress_, Lerp(AdLook::BUTTON_VIDEO, AdLook::PANEL, 0.55f),
                                      AdLook::BUTTON_VIDEO_SHADOW);
  progressFill_ = &AdLook::AddImage(track.GetGameObject(), "Fill", Sprite::MakeRoundedRect({1, 1}, AdLook::CORNER),
                                    AdLook::BUTTON_VIDEO);
  progressFill_->GetRectTransform().Stretch();
  progressFill_->SetFillMethod(FillMethod::Horizontal);
  // Starts empty so that no full bar shows before the first progress report.
  progressFill_->SetFillAmount(0.0f);
  progressFill_->SetRaycastTarget(false);
  GameObject& labelRow = CreateUiObject(track.GetGameObject(), "LabelRow");
  labelRow.GetComponent<RectTransform>()->Stretch();
  Image& icon = AdLook::AddImage(labelRow, "Icon", Sprite::MakeIcon("video"), AdLook::TEXT_LIGHT);
  AdLook::Place(icon.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-104, 0}, {38, 38});
  icon.SetRaycastTarget(false);
  progressLabel_ = &AdLook::AddLabel(labelRow, "Label", "", {.size = 26, .color = AdLook::TEXT_LIGHT,
                                                             .face = FontFace::Heading, .bold = true});
  // Moving only the left edge in by 28 shifts the centred text 14 to the right, making room for
  // the icon on its left.
  progressLabel_->GetRectTransform().SetOffsets({28, 0}, {0, 0});

  // At its end: the button that takes the reward.
  collect_ = &CreateUiObject(footer, "CollectReward");
  collect_->GetComponent<RectTransform>()->Stretch();
  Image& face = AdLook::AddLippedBox(*collect_, AdLook::BUTTON_PRIMARY, AdLook::BUTTON_PRIMARY_SHADOW);
  Button& button = collect_->AddComponent<Button>();
  // The button sits on the holder while the visible face is a child image, so the face has to be
  // named as its graphic.
  button.SetTargetGraphic(&face);
  // Same callback as the close button, with nothing to say which was pressed: the owner must know
  // for itself whether the reward was earned.
  button.AddOnClick([this] { onClose_(); });
  AdLook::AddLabel(face.GetGameObject(), "Label", "Collect",
                   {.size = 30, .color = AdLook::TEXT_LIGHT, .face = FontFace::Heading, .bold = true});
  collect_->SetActive(false);
}

void AdOverlay::BuildInterstitialFooter(GameObject& footer) {
  struct Feature {
    const char* icon;
    Color tint;
    const char* label;
  };
  // Tinted icons take the video purple; the full-colour ones keep their own colours.
  const Feature features[] = {
      {"calendar", AdLook::BUTTON_VIDEO, "Daily puzzle"},
      {"spin_wheel", Color::White(), "Lucky spin"},
      {"pen", Color::White(), "New pens"},
  };
  constexpr float GAP = 10.0f;
  // Three chips and two gaps fill the footer exactly: (392 - 20) / 3 = 124 each, starting at 0,
  // 134 and 268.
  const float width = (AD_FOOTER_SIZE.x - 2 * GAP) / 3;
  for (int i = 0; i < 3; ++i) {
    Image& chip = AdLook::AddImage(footer, "Feature", Sprite::MakeRoundedRect({1, 1}, AdLook::CORNER),
                                   AdLook::HERO_BACKGROUND);
    AdLook::Place(chip.GetGameObject(), {0, 0.5f}, {0, 0.5f}, {i * (width + GAP), 0}, {width, AD_FOOTER_SIZE.y});
    Image& icon = AdLook::AddImage(chip.GetGameObject(), "Icon", Sprite::MakeIcon(features[i].icon), features[i].tint);
    // In a chip 84 high the icon covers 8 to 48 from the top and the label 52 to 76, which leaves
    // 4 units between them.
    AdLook::Place(icon.GetGameObject(), {0.5f, 1}, {0.5f, 1}, {0, -8}, {40, 40});
    GameObject& labelBox = CreateUiObject(chip.GetGameObject(), "LabelBox");
    AdLook::Place(labelBox, {0.5f, 0}, {0.5f, 0}, {0, 8}, {width - 8, 24});
    AdLook::AddLabel(labelBox, "Label", features[i].label, {.size = 16, .bold = true});
  }
}

// `fraction` is the share already played. With 1.25 seconds left of 5 it is 0.75: the reward bar
// is three quarters full and reads "Reward in 2", while an interstitial's pie is down to 0.25 and
// reads "2".
void AdOverlay::ShowProgress(float secondsLeft, float fraction) {
  const bool done = secondsLeft <= 0.0f;
  const std::string seconds = std::to_string(ShownSeconds(secondsLeft));
  if (kind_ == Kind::Rewarded) {
    if (!done) {
      progressFill_->SetFillAmount(fraction);
      progressLabel_->SetText("Reward in " + seconds);
    } else if (!done_) {
      progress_->SetActive(false);
      collect_->SetActive(true);
      note_->SetText(EARNED_NOTE);
    }
  } else {
    if (!done) {
      countdownPie_->SetFillAmount(1.0f - fraction);
      countdownLabel_->SetText(seconds);
    } else if (!done_) {
      countdown_->SetActive(false);
      close_->SetActive(true);
    }
  }
  // Remembers the end so that the swap above happens once and later calls at zero change nothing.
  // The swap is one-way, so `secondsLeft` is expected not to rise again after reaching zero.
  done_ = done;
}

void AdOverlay::Update() {
  // Comes before the early return because the window may change shape long after the entrance has
  // finished.
  AdLook::FitInside(*GetGameObject().GetComponent<Canvas>());
  if (entrance_ >= 1.0f) return;
  // Unscaled time lets the entrance play even while the game's time scale is 0. Clamping to
  // exactly 1 makes the last step land on full alpha and scale, after which the check above skips
  // this work.
  entrance_ = Clamp01(entrance_ + GetTime().UnscaledDeltaTime() / ENTRANCE_SECONDS);
  // Halfway through, QuadOut gives 0.75, so the alpha is 0.4 + 0.6 x 0.75 = 0.85.
  group_->SetAlpha(Lerp(ENTRANCE_ALPHA, 1.0f, Ease(Easing::QuadOut, entrance_)));
  const float scale = Lerp(ENTRANCE_SCALE, 1.0f, Ease(Easing::BackOut, entrance_));
  content_->GetTransform().SetLocalScale({scale, scale});
}

}  // namespace inkleap
