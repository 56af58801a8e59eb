/*
 * Pays out rewards on screen in two ways: coins that fly one by one to a counter and are credited
 * as they land, and a pop-up that shows a prize granted at once. A request for flying coins starts
 * a flight or, while another is busy, joins a queue. One routine launches a flight's coins and a
 * second kind carries each coin through growing, flying and shrinking. Flights reuse the same
 * pooled icons from index 0, so the next may start only when the last coin has landed. The count
 * in the air and the queue together are the coins still owed, which are credited in one sum if the
 * object is disabled.
 */
#include "results/RewardEffect.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "hints/HintManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PrefInfo.h"
#include "results/PrizeGrant.h"
#include "results/SparkBurst.h"
#include "shop/CoinManager.h"
#include "sound/SoundManager.h"

namespace inkleap {

namespace {

// The icon template is the presenter's third child.
constexpr size_t TEMPLATE_CHILD = 2;
constexpr float TWO_PI = 6.2831853f;

// A uniform point of the unit disc.
Vec2 InsideUnitCircle(Random& random) {
  const float angle = random.Range(0.0f, TWO_PI);
  // The square root spreads the points evenly by area. A random value of 0.25 gives radius 0.5,
  // and the disc inside that radius is indeed a quarter of the whole; without the root, points
  // would crowd the centre.
  const float radius = std::sqrt(random.Value());
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

void SetScale(Transform& transform, float scale) { transform.SetLocalScale({scale, scale}); }

}  // namespace

void RewardEffect::Awake() {
  if (!Instance) Instance = this;
}

// With 3 coins in the air and a queued flight of 5, this credits 8.
void RewardEffect::OnDisable() {
  // Routines stop with the object: what has not landed is credited now rather than lost.
  int owed = inFlight_;
  for (const Flight& flight : queued_) owed += flight.amount;
  // The debt is cleared before it is credited, so a second disable finds nothing owed and cannot
  // pay twice.
  queued_.clear();
  inFlight_ = 0;
  isActive = false;
  // The routines that would have hidden these icons on landing have stopped, so they are hidden
  // here.
  for (const Handle<Image>& icon : listImg) {
    if (icon) icon->GetGameObject().SetActive(false);
  }
  if (owed > 0) Credit(owed);
}

void RewardEffect::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void RewardEffect::Start() { BuildPool(); }

// Adopts the images already under the holder, once: a pool with entries is left alone. The two
// lists are filled in step, so one index means the same icon in both.
void RewardEffect::BuildPool() {
  if (!listImg.empty() || !holder) return;
  for (const auto& child : holder->Children()) {
    if (Image* image = child->GetComponent<Image>()) {
      listImg.emplace_back(image);
      listTransform.emplace_back(child->GetComponent<RectTransform>());
    }
  }
}

// A quadratic Bezier curve from `a` to `o`, pulled towards `b`. Halfway, at t = 0.5, the weights
// are 0.25, 0.5 and 0.25.
Vec2 RewardEffect::CalculatePoint(float t, Vec2 a, Vec2 b, Vec2 o) {
  const float u = 1.0f - t;
  return a * (u * u) + b * (2.0f * u * t) + o * (t * t);
}

Image& RewardEffect::Get(int i) {
  assert(i >= 0 && "a pooled icon has a non-negative index");
  assert(template_ && holder && "the icon template and the holder exist before a flight");
  // Repeated here because a flight may be started before Start has run; otherwise new icons would
  // be made beside unused ones.
  BuildPool();
  while (static_cast<int>(listImg.size()) <= i) {
    // The template must carry both an Image and a RectTransform, as both are read without a test.
    const Image& model = *template_->GetComponent<Image>();
    const RectTransform& modelRect = *template_->GetComponent<RectTransform>();
    GameObject& icon = GetScene().CreateObject("Icon " + std::to_string(listImg.size()), holder.Get());
    RectTransform& rect = icon.AddComponent<RectTransform>();
    rect.SetAnchors(modelRect.AnchorMin(), modelRect.AnchorMax());
    rect.SetSizeDelta(modelRect.SizeDelta());
    Image& image = icon.AddComponent<Image>();
    image.SetSprite(model.GetSprite());
    image.SetColor(model.GetColor());
    image.SetRaycastTarget(false);
    icon.SetActive(false);
    listImg.emplace_back(&image);
    listTransform.emplace_back(&rect);
  }
  return *listImg[static_cast<size_t>(i)];
}

// The counter pushed last wins, and counters that no longer exist are passed over. With none left,
// the coins go to the default target.
Vec2 RewardEffect::TargetPosition() const {
  for (auto it = panelTargets.rbegin(); it != panelTargets.rend(); ++it) {
    if (const RectTransform* counter = it->Get()) return PointOf(counter);
  }
  return PointOf(targetTransform.Get());
}

void RewardEffect::PushTarget(RectTransform& counter) {
  // Removing it first keeps a counter in the list once and moves it to the top when it is pushed
  // again.
  PopTarget(counter);
  panelTargets.emplace_back(&counter);
}

void RewardEffect::PopTarget(const RectTransform& counter) {
  // Clears out dead handles on the same pass, so the list does not grow with panels that were
  // destroyed without popping their counter.
  std::erase_if(panelTargets, [&](const Handle<RectTransform>& t) { return !t || t.Get() == &counter; });
}

Vec2 RewardEffect::PointOf(const RectTransform* element) const {
  const RectTransform* self = GetGameObject().GetComponent<RectTransform>();
  if (!element || !self) return {};
  // Goes through canvas space, because the counter and this object may hang under different
  // parents.
  return self->LocalToCanvas().Inverse().TransformPoint(element->CanvasPosition());
}

void RewardEffect::MoveTo(const Handle<GameObject>& canvas) {
  GameObject* parent = canvas.Get();
  if (!parent) return;
  GameObject& self = GetGameObject();
  if (self.Parent() != parent) self.SetParent(parent, false);
  // Over every panel of that canvas: the coins fly in front of whatever they came from.
  self.SetSiblingIndex(parent->ChildCount() - 1);
}

void RewardEffect::SetUp(int amount, PrizeType /*type*/, Vec2 from, bool isFromMenu, bool quick) {
  if (amount <= 0) return;
  const Flight flight{amount, from, isFromMenu, quick};
  // Both tests are needed: isActive ends when the last coin is launched, while inFlight_ reaches
  // zero only when the last one lands.
  if (isActive || inFlight_ > 0) {
    queued_.push_back(flight);
    return;
  }
  Fly(flight);
}

int RewardEffect::UncreditedCoins() const {
  int owed = inFlight_;
  for (const Flight& flight : queued_) owed += flight.amount;
  return owed;
}

void RewardEffect::Fly(const Flight& flight) {
  // An inactive object cannot play the flight, so the whole amount is credited at once.
  if (!GetGameObject().ActiveInHierarchy()) {
    Credit(flight.amount);
    return;
  }
  isActive = true;
  inFlight_ = flight.amount;
  if (GameObject* model = GetGameObject().Child(TEMPLATE_CHILD)) template_ = model;
  // The move comes before the routine starts, because DoGenerate works out the target in this
  // object's own frame.
  MoveTo(flight.isFromMenu && canvasMenuTransform ? canvasMenuTransform : canvasGameTransform);
  if (!StartRoutine(DoGenerate(flight.amount, flight.from, flight.quick))) {
    isActive = false;
    inFlight_ = 0;
    Credit(flight.amount);
  }
}

void RewardEffect::FlyNextQueued() {
  if (isActive || inFlight_ > 0 || queued_.empty()) return;
  // Copied before the pop, which would leave a reference to the front element dangling.
  const Flight next = queued_.front();
  queued_.pop_front();
  Fly(next);
}

// Takes the increase, not a new total.
void RewardEffect::Credit(int coins) {
  if (CoinManager::Instance) {
    CoinManager::Instance->SetCoin(coins);
  } else if (PrefInfo::IsBound()) {  // not while the scene is torn down
    PrefInfo::SetCoin(PrefInfo::GetCoin() + coins);
  }
}

Routine RewardEffect::DoGenerate(int amount, Vec2 from, bool quick) {
  const Vec2 target = TargetPosition();
  // The launch time is shared among the coins: five coins leave a fifth of it apart, so a large
  // prize takes no longer to launch than a small one. SetUp turns away amounts below 1, which
  // keeps the division valid.
  const float interval = (quick ? QUICK_EMIT_SECONDS : EMIT_SECONDS) / static_cast<float>(amount);
  if (RectTransform* spark = sparkPsTransform.Get()) spark->SetAnchoredPosition(from);
  if (RectTransform* spark = sparkPs2Transform.Get()) spark->SetAnchoredPosition(target);
  for (int i = 0; i < amount; ++i) {
    // Grows the pool if needed, so that DoPopUp finds an entry at this index.
    Get(i);
    StartRoutine(DoPopUp(i, from, target));
    co_await Seconds(interval);
  }
  isActive = false;
  FlyNextQueued();
}

Routine RewardEffect::DoPopUp(int index, Vec2 from, Vec2 target) {
  const Handle<Image> icon = listImg[static_cast<size_t>(index)];
  if (!icon) {
    // A coin whose icon is gone still counts as landed and is paid.
    inFlight_ = std::max(0, inFlight_ - 1);
    Credit(1);
    co_return;
  }
  GameObject& object = icon->GetGameObject();
  Transform& transform = object.GetTransform();
  const Vec2 origin = from + InsideUnitCircle(GetRandom()) * SCATTER_UNITS;
  object.SetActive(true);
  transform.SetLocalPosition(origin);
  if (RectTransform* spark = sparkPsTransform.Get()) spark->SetAnchoredPosition(origin);
  if (SparkBurst* spark = sparkPs.Get()) spark->Play();
  SetScale(transform, 0);

  while (transform.LocalScale().x < 1.0f) {
    SetScale(transform, MoveTowards(transform.LocalScale().x, 1.0f, GROW_STEP));
    co_await NextFrame();
  }
  SetScale(transform, 1);
  Random& random = GetRandom();
  // The control point is drawn from the rectangle spanned by start and target, so each coin curves
  // differently yet stays within that rectangle.
  const Vec2 control{random.Range(std::min(origin.x, target.x), std::max(origin.x, target.x)),
                     random.Range(std::min(origin.y, target.y), std::max(origin.y, target.y))};
  co_await Seconds(HOLD_SECONDS);

  float speed = START_SPEED;
  for (float t = 0.0f; t < 1.0f;) {
    transform.SetLocalPosition(CalculatePoint(t, origin, control, target));
    const float dt = GetTime().DeltaTime();
    t += dt * speed;
    // The speed grows with the time flown, so a coin sets off slowly and rushes into the counter.
    speed += dt;
    co_await NextFrame();
  }
  // The loop ends with t at or past 1 without drawing that point, so the coin is set exactly on
  // the target before it shrinks.
  transform.SetLocalPosition(target);
  while (transform.LocalScale().x > 0.0f) {
    SetScale(transform, MoveTowards(transform.LocalScale().x, 0.0f, SHRINK_STEP));
    co_await NextFrame();
  }

  inFlight_ = std::max(0, inFlight_ - 1);
  Credit(1);
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(SFX::coinreward, LAND_VOLUME);
  if (SparkBurst* spark = sparkPs2.Get()) spark->Play();
  // Hidden before the next flight is started, since that flight may take this very icon again.
  object.SetActive(false);
  FlyNextQueued();
}

// Shows a prize without any flight: the amount is granted straight away and the pop-up is only its
// picture.
void RewardEffect::SetUp(int amount, PrizeType type, Vec2 from) {
  // Over whatever panel the prize was won on.
  if (GameObject* parent = GetGameObject().Parent()) MoveTo(parent);
  if (GameObject* popUp = rewardObj.Get()) {
    popUp->GetTransform().SetLocalPosition(from);
    popUp->SetActive(true);
  }
  if (Text* text = rewardAmountText.Get()) text->SetText(std::to_string(amount));
  if (Image* image = rewardImg.Get()) {
    // The prize type is the index into iconSprites, so the table must follow the order of the
    // enum.
    image->SetSprite(Sprite::MakeIcon(iconSprites[static_cast<size_t>(type)]));
    image->SetColor(PrizeIconTint(type));
  }
  if (RectTransform* spark = sparkPsTransform.Get()) spark->SetAnchoredPosition(from);
  if (SparkBurst* spark = sparkPs.Get()) spark->Play();

  if (type == PrizeType::Coin) {
    Credit(amount);
  } else {
    GrantPrize(type, amount);
  }
  // Drops the timer of an earlier prize, which would otherwise hide this pop-up before its full
  // time.
  CancelInvoke("DeActiveReward");
  Invoke("DeActiveReward", POP_UP_SECONDS, [this] { DeActiveReward(); });
}

void RewardEffect::DeActiveReward() {
  if (GameObject* popUp = rewardObj.Get()) popUp->SetActive(false);
}

}  // namespace inkleap
