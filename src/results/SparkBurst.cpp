/*
 * Animates a reusable ring of star images under one object. Build creates them hidden, Play draws
 * a fresh direction, reach and spin for each and starts Run, and Run moves them frame by frame and
 * hides them at the end. The routine id in run_ is what lets a new Play replace a burst in
 * progress.
 */
#include "results/SparkBurst.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace inkleap {

namespace {

constexpr float TWO_PI = 6.2831853f;
// Share of the reach a spark may fall short of, so the burst is not a perfect ring.
constexpr float REACH_SPREAD = 0.45f;
// Degrees a spark turns over its life, at most.
constexpr float MAX_SPIN = 160.0f;

}  // namespace

void SparkBurst::Build(int count, Color color, float size, float reach) {
  size_ = size;
  reach_ = reach;
  // Appends to sparks_, so a second call would add to the ring. Direction, reach and spin stay
  // zero until Play sets them.
  for (int i = 0; i < count; ++i) {
    GameObject& object = GetScene().CreateObject("Spark " + std::to_string(i), &GetGameObject());
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({size, size});
    Image& image = object.AddComponent<Image>();
    image.SetSprite(Sprite::MakeStar(4, 0.38f));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    object.SetActive(false);
    sparks_.push_back({&image, {}, 0, 0});
  }
}

void SparkBurst::Play() {
  // An inactive object starts nothing and leaves the sparks' values as they were.
  if (!GetGameObject().ActiveInHierarchy()) return;
  Random& random = GetRandom();
  const float count = static_cast<float>(sparks_.size());
  for (size_t i = 0; i < sparks_.size(); ++i) {
    // Evenly round the circle with a little jitter: bursts read as bursts, not clumps.
    const float angle = (static_cast<float>(i) + random.Range(-0.35f, 0.35f)) / count * TWO_PI;
    Spark& spark = sparks_[i];
    spark.direction = {std::cos(angle), std::sin(angle)};
    // With a reach of 34 the sparks stop between 18.7 and 34 units out.
    spark.reach = reach_ * (1.0f - random.Range(0.0f, REACH_SPREAD));
    spark.spin = random.Range(-MAX_SPIN, MAX_SPIN);
  }
  // Two runs would move the same sparks, and the older one would hide them on ending, cutting the
  // new burst short.
  if (run_) StopRoutine(run_);
  run_ = StartRoutine(Run());
}

void SparkBurst::OnDisable() {
  for (Spark& spark : sparks_) {
    if (Image* image = spark.image.Get()) image->GetGameObject().SetActive(false);
  }
  playing_ = false;
  // Forgets the id so that the next Play does not try to stop a run that is over.
  run_ = 0;
}

Routine SparkBurst::Run() {
  playing_ = true;
  for (Spark& spark : sparks_) {
    if (Image* image = spark.image.Get()) image->GetGameObject().SetActive(true);
  }
  // Halfway through (t = 0.5) a spark has covered 75 % of its reach, at scale 0.65 and alpha 0.75.
  for (float age = 0.0f; age < LIFETIME_SECONDS; age += GetTime().UnscaledDeltaTime()) {
    const float t = age / LIFETIME_SECONDS;
    // Fast out, easing off: the distance follows 1 - (1 - t)^2.
    const float out = 1.0f - (1.0f - t) * (1.0f - t);
    for (const Spark& spark : sparks_) {
      Image* image = spark.image.Get();
      if (!image) continue;
      Transform& transform = image->GetTransform();
      transform.SetLocalPosition(spark.direction * (spark.reach * out));
      transform.SetLocalRotation(spark.spin * t);
      const float scale = 1.0f - 0.7f * t;
      transform.SetLocalScale({scale, scale});
      image->SetAlpha(1.0f - t * t);
    }
    co_await NextFrame();
  }
  for (Spark& spark : sparks_) {
    if (Image* image = spark.image.Get()) image->GetGameObject().SetActive(false);
  }
  playing_ = false;
  run_ = 0;
}

}  // namespace inkleap
