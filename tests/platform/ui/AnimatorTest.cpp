/*
 * Runs animation clips on UI objects and checks scale, position and alpha along the way. The
 * animator tests start a clip by activation, trigger, bool or a direct Play, step frames with
 * Idle, then read the transform or the CanvasGroup. One idle frame is 1/60 s, so the frame counts
 * are picked against clip lengths: 30 frames are 0.5 s and outlast a 0.3 s clip. The last two
 * tests check the easing curves and a tween run as a routine, without an animator.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Tween.h"

namespace inkleap {
namespace {

using testing::UiScene;

// A panel with the usual pop-up clips: pop in on activation, "Close" shrinking it, hidden at its end.
struct PanelScene {
  PanelScene() {
    Image& image = ui.Box(ui.canvas.GetGameObject(), "MessagePanel", {0, 0}, {300, 200});
    panel = &image.GetGameObject();
    // Inactive before the animator is added, so the entry clip waits until a test activates the
    // panel.
    panel->SetActive(false);
    animator = &panel->AddComponent<Animator>();
    animator->SetEntryClip(TweenClip::PopIn(0.3f));
    animator->AddTrigger("Close", TweenClip::Close(0.25f));
    // The callback captures this, so a PanelScene must not be copied or moved once built.
    animator->OnClipEnd("Close", [this] {
      ++hidden;
      panel->SetActive(false);
    });
  }
  float Scale() const { return panel->GetTransform().LocalScale().x; }

  UiScene ui;
  GameObject* panel = nullptr;
  Animator* animator = nullptr;
  int hidden = 0;
};

TEST(Animator, EntryClipPopsInWithAnOvershoot) {
  PanelScene s;
  s.panel->SetActive(true);
  // Read before a frame has passed: activation itself must apply the clip's first pose, or the
  // panel would show at full size for a frame.
  EXPECT_FLOAT_EQ(s.Scale(), 0.0f) << "starts from nothing at once";
  float peak = 0.0f;
  // The peak is sampled once per frame and can miss the exact top of the curve, hence the 0.01
  // tolerance on 1.1 below.
  for (int i = 0; i < 30; ++i) {
    s.ui.Idle();
    peak = std::max(peak, s.Scale());
  }
  EXPECT_NEAR(peak, 1.1f, 0.01f);
  EXPECT_FLOAT_EQ(s.Scale(), 1.0f);
  EXPECT_FALSE(s.animator->IsPlaying());
}

TEST(Animator, CloseTriggerRunsItsClipAndEndsInTheHideStepOnce) {
  PanelScene s;
  s.panel->SetActive(true);
  // Half a second lets the 0.3 s pop-in finish, so the close starts from full scale.
  s.ui.Idle(30);
  s.animator->SetTrigger("Close");
  EXPECT_EQ(s.animator->CurrentClip(), "Close");
  // 12 frames are 0.2 s of the 0.25 s clip: past the swell, but not yet at the end.
  s.ui.Idle(12);  // a close swells a little first, then collapses
  EXPECT_LT(s.Scale(), 1.0f);
  EXPECT_GT(s.Scale(), 0.0f);
  EXPECT_LT(s.panel->GetComponent<CanvasGroup>()->Alpha(), 1.0f) << "fades while closing";
  EXPECT_TRUE(s.panel->ActiveSelf());
  s.ui.Idle(8);  // 0.33 s in all
  EXPECT_EQ(s.hidden, 1);
  EXPECT_FALSE(s.panel->ActiveSelf());
  // Another half second would expose a callback that repeats after its clip has ended.
  s.ui.Idle(30);
  EXPECT_EQ(s.hidden, 1) << "the step runs once";

  // Hidden, the panel is back in its rest pose, and opens again from a pop.
  EXPECT_FLOAT_EQ(s.Scale(), 1.0f);
  EXPECT_FLOAT_EQ(s.panel->GetComponent<CanvasGroup>()->Alpha(), 1.0f);
  s.panel->SetActive(true);
  EXPECT_FLOAT_EQ(s.Scale(), 0.0f);
  // A trigger on a hidden panel does nothing.
  s.panel->SetActive(false);
  // The count stays at 1 because hiding the panel directly runs no clip end, and this trigger must
  // not start a clip that would.
  s.animator->SetTrigger("Close");
  s.ui.Idle(30);
  EXPECT_EQ(s.hidden, 1);
}

// A bool clip differs from a trigger clip: it repeats until the bool turns false, then the object
// returns to its rest pose.
TEST(Animator, BoolStartsAndStopsItsLoop) {
  UiScene ui;
  Button& button = ui.MakeButton(ui.canvas.GetGameObject(), "X2CoinReward", {0, 0}, {120, 60});
  Animator& animator = button.GetGameObject().AddComponent<Animator>();
  animator.AddBool("Active", TweenClip::Pulse(0.8f, 1.08f));
  const Transform& t = button.GetTransform();
  animator.SetBool("Active", true);
  EXPECT_TRUE(animator.GetBool("Active"));
  float peak = 1.0f;
  for (int i = 0; i < 96; ++i) {  // 1.6 s: two periods
    ui.Idle();
    peak = std::max(peak, t.LocalScale().x);
  }
  EXPECT_NEAR(peak, 1.08f, 0.002f);
  EXPECT_TRUE(animator.IsPlaying()) << "a pulse loops";
  // Ten more frames move the loop about 0.17 s into its third period, so a scale of exactly 1
  // afterwards comes from stopping and not from a period just ending.
  ui.Idle(10);
  animator.SetBool("Active", false);
  EXPECT_FALSE(animator.GetBool("Active"));
  EXPECT_FALSE(animator.IsPlaying());
  EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f) << "back to rest";
  // While true, the loop comes back whenever the object does.
  animator.SetBool("Active", true);
  button.GetGameObject().SetActive(false);
  button.GetGameObject().SetActive(true);
  EXPECT_TRUE(animator.IsPlaying());
}

// Two animators play the same clip and differ only in time mode. The first keeps its default,
// which has to ignore the time scale.
TEST(Animator, UnscaledClipsRunWhileTimeIsFrozen) {
  UiScene ui;
  Image& a = ui.Box(ui.canvas.GetGameObject(), "Unscaled", {-100, 0}, {50, 50});
  Image& b = ui.Box(ui.canvas.GetGameObject(), "Scaled", {100, 0}, {50, 50});
  Animator& unscaled = a.GetGameObject().AddComponent<Animator>();
  Animator& scaled = b.GetGameObject().AddComponent<Animator>();
  scaled.SetTimeMode(TimeMode::Scaled);
  ui.scene.GetTime().SetTimeScale(0.0f);
  // Both animators add to one counter: 1 after the frozen stretch means only the unscaled clip
  // ended, and 2 at the end means neither reported twice.
  int ends = 0;
  unscaled.OnClipEnd("Slide", [&] { ++ends; });
  scaled.OnClipEnd("Slide", [&] { ++ends; });
  unscaled.Play("Slide", TweenClip::SlideIn(ScreenEdge::Right, 0.3f));
  scaled.Play("Slide", TweenClip::SlideIn(ScreenEdge::Right, 0.3f));
  EXPECT_FLOAT_EQ(a.GetTransform().LocalPosition().x, -100 + 540) << "starts a canvas width off to the right";
  ui.Idle(30);
  EXPECT_FLOAT_EQ(a.GetTransform().LocalPosition().x, -100);
  // The frozen clip still applies its first pose, so the box waits at 100 + 540 = 640 and not at
  // its rest position.
  EXPECT_FLOAT_EQ(b.GetTransform().LocalPosition().x, 100 + 540) << "scaled time stands still";
  EXPECT_EQ(ends, 1);
  ui.scene.GetTime().SetTimeScale(1.0f);
  ui.Idle(30);
  EXPECT_FLOAT_EQ(b.GetTransform().LocalPosition().x, 100);
  EXPECT_EQ(ends, 2);
}

TEST(Animator, ShakeAndFadesReturnToRest) {
  UiScene ui;
  Image& image = ui.Box(ui.canvas.GetGameObject(), "Label", {20, 30}, {100, 40});
  Animator& animator = image.GetGameObject().AddComponent<Animator>();
  animator.AddTrigger("Shake", TweenClip::Shake(0.4f, 12.0f));
  animator.AddTrigger("Hide", TweenClip::FadeOut(0.2f));
  animator.AddTrigger("Show", TweenClip::FadeIn(0.2f));
  animator.SetTrigger("Shake");
  float widest = 0.0f;
  for (int i = 0; i < 30; ++i) {
    ui.Idle();
    // Measured from the rest x of 20, so the clip's 12 units bound the distance to either side.
    widest = std::max(widest, std::fabs(image.GetTransform().LocalPosition().x - 20));
  }
  EXPECT_GT(widest, 5.0f);
  EXPECT_LE(widest, 12.0f);
  EXPECT_EQ(image.GetTransform().LocalPosition(), Vec2(20, 30));
  animator.SetTrigger("Hide");
  // 15 frames are 0.25 s, past the 0.2 s fade. Alpha then holds at 0, as the object stays active
  // and nothing resets it.
  ui.Idle(15);
  EXPECT_FLOAT_EQ(image.GetGameObject().GetComponent<CanvasGroup>()->Alpha(), 0.0f);
  animator.SetTrigger("Show");
  EXPECT_FLOAT_EQ(image.GetGameObject().GetComponent<CanvasGroup>()->Alpha(), 0.0f) << "fades in from nothing";
  ui.Idle(15);
  EXPECT_FLOAT_EQ(image.GetGameObject().GetComponent<CanvasGroup>()->Alpha(), 1.0f);
}

TEST(Tween, EveryEasingStartsAtZeroAndEndsAtOne) {
  // The list is written by hand, so a new easing is covered only once it is added here.
  const Easing all[] = {Easing::Linear,  Easing::QuadIn,  Easing::QuadOut,    Easing::QuadInOut,
                        Easing::CubicIn, Easing::CubicOut, Easing::CubicInOut, Easing::BackIn,
                        Easing::BackOut, Easing::ElasticOut};
  for (Easing e : all) {
    EXPECT_NEAR(Ease(e, 0.0f), 0.0f, 1e-5f) << static_cast<int>(e);
    EXPECT_NEAR(Ease(e, 1.0f), 1.0f, 1e-5f) << static_cast<int>(e);
  }
  // The back curves leave the 0 to 1 range between their ends, so callers can't assume an eased
  // value stays inside it.
  EXPECT_GT(Ease(Easing::BackOut, 0.7f), 1.05f) << "back out overshoots";
  EXPECT_LT(Ease(Easing::BackIn, 0.2f), 0.0f) << "back in pulls back first";
  EXPECT_GT(Ease(Easing::QuadOut, 0.5f), 0.5f);
  EXPECT_LT(Ease(Easing::CubicIn, 0.5f), 0.5f);
}

TEST(Tween, RunsInARoutineToItsEndValue) {
  UiScene ui;
  // An empty component is enough, since a routine only needs a component to start it.
  struct Owner : Component {};
  Owner& owner = ui.scene.CreateObject("Owner").AddComponent<Owner>();
  std::vector<float> values;
  owner.StartRoutine(RunTween(ui.scene.GetTime(), Tween{10, 20, 0.1f, Easing::Linear}, [&](float v) { values.push_back(v); }));
  ui.Idle(10);
  ASSERT_GE(values.size(), 3u);
  EXPECT_FLOAT_EQ(values.front(), 10.0f);
  // The last value must be exactly 20 even when the final frame runs past 0.1 s.
  EXPECT_FLOAT_EQ(values.back(), 20.0f);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_LE(values.size(), 8u) << "0.1 s: the start value and six or seven frames";
}

}  // namespace
}  // namespace inkleap
