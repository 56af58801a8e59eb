#pragma once
// The reward presenter shared by the result panel, the daily reward, the spin wheel and the shop:
// a flight of coin icons from where a reward was won to the coin counter, crediting one coin as
// each icon lands, and a prize pop-up that shows and grants a prize at once.
//
// Its object fills the canvas it sits on; positions are local to it, so (0, 0) is the canvas'
// centre. Children: the icon pool's holder first, the prize pop-up second, the icon template
// third (hidden; the pool is built from it and grows, never shrinks), then the two spark bursts.
// One flight runs at a time: a request made while one runs (or while its last icons are still in
// the air) waits its turn, so no coin is ever lost; a presenter switched off mid-flight credits at
// once what has not landed.

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "results/PrizeType.h"

namespace inkleap {

class Canvas;
class GameObject;
class Image;
class RectTransform;
class SparkBurst;
class Text;

class RewardEffect : public Component {
 public:
  // The scene's one presenter (the first created), or null.
  inline static RewardEffect* Instance = nullptr;

  // Seconds over which a flight's icons set off (the whole amount), normally and when quick.
  static constexpr float EMIT_SECONDS = 0.9f;
  static constexpr float QUICK_EMIT_SECONDS = 0.3f;
  // Icons start within this many units of the flight's start.
  static constexpr float SCATTER_UNITS = 25.0f;
  // Scale an icon gains per frame as it appears, and loses per frame as it lands.
  static constexpr float GROW_STEP = 0.14f;
  static constexpr float SHRINK_STEP = 0.5f;
  // Pause, seconds, between an icon's appearing and its flight.
  static constexpr float HOLD_SECONDS = 0.02f;
  // Curve parameter per second at the start of a flight; it gains 1 per second each second.
  static constexpr float START_SPEED = 1.7f;
  // Seconds the prize pop-up stays.
  static constexpr float POP_UP_SECONDS = 2.0f;
  // Volume of the sound of a landing icon.
  static constexpr float LAND_VOLUME = 1.0f;

  // Parent of the pooled icons.
  Handle<GameObject> holder;
  // The prize pop-up, its amount and its icon.
  Handle<GameObject> rewardObj;
  Handle<Text> rewardAmountText;
  Handle<Image> rewardImg;
  // The pooled icons, in pool order.
  std::vector<Handle<Image>> listImg;
  std::vector<Handle<RectTransform>> listTransform;
  // Sparks at the start of each icon's flight and where each lands.
  Handle<SparkBurst> sparkPs, sparkPs2;
  Handle<RectTransform> sparkPsTransform, sparkPs2Transform;
  // A flight is running.
  bool isActive = false;
  // The prize icons (icon names), indexed by PrizeType.
  std::array<std::string, 4> iconSprites{"hint", "skip", "coin", "spin_wheel"};
  // The canvases the presenter moves between: the main menu's and the play screen's.
  Handle<GameObject> canvasMenuTransform, canvasGameTransform;
  // The coin counter the coins fly to.
  Handle<RectTransform> targetTransform;
  // Counters of panels shown over the others, latest last: while there is one, the coins fly to
  // the latest instead.
  std::vector<Handle<RectTransform>> panelTargets;

  // Flies `amount` coin icons from `from` to the coin counter, each adding one coin as it lands.
  // `type` does not change the flight; `quick` sets them off faster; `isFromMenu` picks the menu's
  // canvas over the play screen's. Queued behind a flight that runs.
  void SetUp(int amount, PrizeType type, Vec2 from, bool isFromMenu, bool quick);
  // Shows the prize pop-up for `amount` of `type` and grants it at once (a skip prize is one skip,
  // whatever the amount; a spin grants nothing here), even while a flight runs.
  void SetUp(int amount, PrizeType type, Vec2 from);
  // Hides the prize pop-up.
  void DeActiveReward();
  // Pooled icon `i`, growing the pool from the template as needed.
  Image& Get(int i);
  // The point at `t` on the quadratic curve from `a` through control point `b` to `o`.
  static Vec2 CalculatePoint(float t, Vec2 a, Vec2 b, Vec2 o);

  // The coin counter's place in the presenter's frame (the canvas' centre when there is none).
  Vec2 TargetPosition() const;
  // A panel with its own coin counter opened, or closed.
  void PushTarget(RectTransform& counter);
  void PopTarget(const RectTransform& counter);
  // Where `element` (on the same canvas) sits in the presenter's frame, the start of a flight or
  // a pop-up from it; the canvas' centre when there is none.
  Vec2 PointOf(const RectTransform* element) const;
  // Coins asked for that have not landed yet: the running flight's and the queued ones'.
  int UncreditedCoins() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Flight {
    int amount;
    Vec2 from;
    bool isFromMenu;
    bool quick;
  };
  void Fly(const Flight& flight);
  void FlyNextQueued();
  void Credit(int coins);
  Routine DoGenerate(int amount, Vec2 from, bool quick);
  Routine DoPopUp(int index, Vec2 from, Vec2 target);
  void MoveTo(const Handle<GameObject>& canvas);
  void BuildPool();

  // The icon template (the third child).
  Handle<GameObject> template_;
  // Flights waiting for the running one, in order.
  std::deque<Flight> queued_;
  // Coins of the running flight that have not landed.
  int inFlight_ = 0;
};

// Builds the presenter "RewardEffect" filling `gameCanvas` (its flights' home), with its pool, the
// prize pop-up and the sparks; `menuCanvas` (null while the scene has no menu) takes flights from
// the menu.
RewardEffect& CreateRewardEffect(Canvas& gameCanvas, Canvas* menuCanvas);

}  // namespace inkleap
