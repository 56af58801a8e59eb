/*
 * Takes the pen and effect in use from the progress store, dresses one sprite and one particle
 * system with them, then reacts to the growing stroke. CreatePenControl builds both objects and
 * runs SetInfor, which needs the handles and the catalogue in place first. OnRotate moves the
 * trail and tilts the pen; DeActiveEffect stops the trail and hides it after a delay, which the
 * next OnRotate cancels through the shared name "PutTrailAway". StyleStroke hands the pen's layers
 * to a PenStroke on the stroke itself.
 */
#include "shop/PenControl.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "shop/PenStroke.h"
#include "shop/ShopKeys.h"

namespace inkleap {

namespace {

// Where the nib sits in the pen icons (fractions of the box): the art puts it at (26, 102) of 128.
constexpr Vec2 PEN_NIB{0.2f, 0.2f};
// With the default look, 40 particles a second living at most 0.8 seconds, about 32 are alive at
// once, well under this cap.
constexpr int TRAIL_CAPACITY = 160;

}  // namespace

void PenControl::Awake() {
  if (!Instance) Instance = this;
}

void PenControl::OnDestroy() {
  // A second pen leaves Instance alone in Awake, so its end must not clear the first one's
  // pointer.
  if (Instance == this) Instance = nullptr;
}

const Pen* PenControl::CurrentPenLook() const {
  if (!catalogue || catalogue->pens.empty()) return nullptr;
  // The cast turns a negative id into a huge number, so -1 and an id past the end both fail this
  // one comparison and give entry 0.
  const size_t i = static_cast<size_t>(currentPen) < catalogue->pens.size() ? static_cast<size_t>(currentPen) : 0;
  return &catalogue->pens[i];
}

const Effect* PenControl::CurrentEffectLook() const {
  if (!catalogue || catalogue->effects.empty()) return nullptr;
  const size_t i =
      static_cast<size_t>(currentEffect) < catalogue->effects.size() ? static_cast<size_t>(currentEffect) : 0;
  return &catalogue->effects[i];
}

void PenControl::SetInfor() {
  const ShopKeys keys(GetScene());
  // Without a catalogue the count is 0, which makes every stored id out of range and yields 0.
  currentPen = keys.PenInUse(catalogue ? static_cast<int>(catalogue->pens.size()) : 0);
  currentEffect = keys.EffectInUse(catalogue ? static_cast<int>(catalogue->effects.size()) : 0);
  if (const Pen* pen = CurrentPenLook()) {
    if (SpriteRenderer* sprite = spriteRenderer.Get()) {
      sprite->sprite = Sprite::MakeIcon(pen->icon, PEN_SIZE);
      // With the pivot on the nib, placing the object puts the nib on the stroke point and the
      // rocking turns the pen about it.
      sprite->sprite.pivot = PEN_NIB;
    }
  }
  if (const Effect* look = CurrentEffectLook()) ConfigureTrail(*look);
}

// One particle system serves whichever effect is chosen, so a field left unset here would keep the
// previous effect's value.
void PenControl::ConfigureTrail(const Effect& look) {
  ParticleSystem* trail = effect.Get();
  if (!trail) return;
  const TrailLook& t = look.trail;
  trail->main.loop = true;
  trail->main.playOnAwake = false;
  // Emitted particles stay where they were born while the emitter moves on with the pen; that is
  // what draws a trail.
  trail->main.simulationSpace = SimulationSpace::World;
  trail->main.startLifetime = t.lifetime;
  trail->main.startSpeed = t.speed;
  trail->main.startSize = t.size;
  trail->main.angularVelocity = t.spin;
  trail->main.startRotation = FloatRange(0.0f, 360.0f);
  trail->main.colorMode = t.pick ? StartColorMode::RandomPick : StartColorMode::RandomBetween;
  trail->main.startColor = look.color;
  trail->main.startColor2 = t.color2;
  trail->main.gravityModifier = t.gravity;
  trail->emission.rateOverTime = t.rate;
  trail->emission.bursts.clear();
  trail->shape.shape = EmissionShape::Circle;
  trail->shape.radius = 0.05f;
  trail->look.shape = t.shape;
  trail->look.icon = t.icon;
  trail->look.endSizeFactor = t.endSize;
  trail->look.fadeOut = true;
  trail->look.fadeStart = 0.4f;
}

void PenControl::OnRotate(Vec2 v) {
  ParticleSystem* trail = effect.Get();
  if (trail && currentEffect != 0) {
    GameObject& object = trail->GetGameObject();
    // A stroke begun within TRAIL_LINGER_SECONDS of the last one would otherwise have its trail
    // hidden by the earlier timer.
    CancelInvoke("PutTrailAway");
    object.GetTransform().SetPosition(v);
    if (!object.ActiveSelf()) object.SetActive(true);
    if (!trail->IsEmitting()) trail->Play();
  }
  // The step is taken before the flip, so the tenth still goes forward: ten steps of +2 reach 20
  // degrees, the next ten of -2 return to the start.
  const int step = direction;
  ++count;
  if (count % ROCK_STEPS == 0) direction = -direction;
  Transform& pen = GetGameObject().GetTransform();
  pen.SetLocalRotation(pen.LocalRotation() + static_cast<float>(step));
}

void PenControl::DeActiveEffect() {
  ParticleSystem* trail = effect.Get();
  if (!trail) return;
  trail->Stop();
  // The delayed call holds a handle, not the raw pointer, because the trail may be destroyed
  // before the delay ends.
  const Handle<ParticleSystem> lingering = trail;
  Invoke("PutTrailAway", TRAIL_LINGER_SECONDS, [lingering] {
    if (ParticleSystem* t = lingering.Get()) t->GetGameObject().SetActive(false);
  });
}

void PenControl::StyleStroke(GameObject& stroke, LineRenderer& line) {
  const Pen* pen = CurrentPenLook();
  if (!pen || pen->layers.empty()) return;
  // SetUp takes the layers by value, so a stroke keeps its look when the player later changes
  // pens. A pen without layers leaves the plain line.
  stroke.AddComponent<PenStroke>().SetUp(line, pen->layers);
}

PenControl& CreatePenControl(Scene& scene, std::shared_ptr<const ShopCatalogue> catalogue) {
  GameObject& trailObject = scene.CreateObject("PenTrail");
  ParticleSystem& trail = trailObject.AddComponent<ParticleSystem>();
  trail.SetMaxParticles(TRAIL_CAPACITY);
  trail.main.playOnAwake = false;
  trail.SetSortingLayerName("Effects");
  trailObject.SetActive(false);

  GameObject& pen = scene.CreateObject("PenControl");
  SpriteRenderer& sprite = pen.AddComponent<SpriteRenderer>();
  sprite.SetSortingLayerName("Effects");
  sprite.sortingOrder = 1;
  PenControl& control = pen.AddComponent<PenControl>();
  control.spriteRenderer = &sprite;
  control.effect = &trail;
  control.catalogue = std::move(catalogue);
  pen.SetActive(false);
  // Comes after the handles and the catalogue are set: with them empty it would find no sprite or
  // trail to dress.
  control.SetInfor();
  return control;
}

}  // namespace inkleap
