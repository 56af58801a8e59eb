/*
 * Describes how each pooled effect and the win fireworks look. The SetUp functions tune one
 * particle system each, and the Make functions assemble an object from such systems or sprites and
 * add the effect component that drives it. EffectManager calls a Make function once per pooled
 * instance, so pointers wired inside one belong to that instance alone. The particle cap passed to
 * AddSystem has to cover what the matching SetUp function emits.
 */
#include "effects/EffectTemplates_internal.h"

#include <string>

#include "effects/ParticleEffects.h"
#include "effects/StarPopUpEffect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"

namespace inkleap::effects {

namespace {

constexpr const char* EFFECTS_LAYER = "Effects";
// Star pop-up sizes, world units.
constexpr float STAR_SIZE = 0.7f;
constexpr float GLOW_SIZE = 1.15f;
constexpr float GLOW_ALPHA = 0.2f;

// Colours of the effects that keep their own.
constexpr Color SPARK_WHITE = Color::FromRgb(0xFFFBEA);
constexpr Color SPARK_GOLD = Color::FromRgb(0xFFD45C);
constexpr Color FIRE_YELLOW = Color::FromRgb(0xFFE066);
constexpr Color FIRE_RED = Color::FromRgb(0xF0502E);
constexpr Color SMOKE_GREY = Color::FromRgb(0x6B6470);
// One colour pair per win shell, picked by the shell's index, so there must be at least as many
// rows as spots in BuildWinFireworks.
constexpr Color WIN_COLORS[][2] = {
    {Color::FromRgb(0xFFD45C), Color::FromRgb(0xFF7AA8)},
    {Color::FromRgb(0x6FD3FF), Color::FromRgb(0xB98CFF)},
    {Color::FromRgb(0x7CE38B), Color::FromRgb(0xFFE066)},
    {Color::FromRgb(0xFF8A5C), Color::FromRgb(0xFFFBEA)},
};

GameObject& EffectObject(Scene& scene, GameObject* parent, const char* name) {
  return scene.CreateObject(name, parent);
}

// A one-shot particle system on `object`, played by its effect, in world space.
ParticleSystem& AddSystem(GameObject& object, int maxParticles, int sortingOrder = 0) {
  ParticleSystem& p = object.AddComponent<ParticleSystem>();
  p.SetMaxParticles(maxParticles);
  p.SetSortingLayerName(EFFECTS_LAYER);
  p.sortingOrder = sortingOrder;
  // The pools are built long before an effect is wanted, so a system must wait for an explicit
  // Play instead of starting when its object wakes.
  p.main.playOnAwake = false;
  // Particles already in flight stay on their own paths if the object is moved.
  p.main.simulationSpace = SimulationSpace::World;
  return p;
}

// Shards flung out of a broken object, tumbling and falling.
void SetUpShards(ParticleSystem& p) {
  p.main.duration = 0.5f;
  p.main.startLifetime = {0.45f, 0.85f};
  p.main.startSpeed = {1.6f, 4.2f};
  p.main.startSize = {0.07f, 0.2f};
  p.main.startRotation = {0.0f, 360.0f};
  // The range runs through zero, so shards tumble in both directions.
  p.main.angularVelocity = {-540.0f, 540.0f};
  p.main.gravityModifier = 0.7f;
  // 30 shards in all, within the cap of 64 that MakeExplode sets. The latest are born at 0.05 s
  // and live up to 0.85 s, so the break can show for 0.9 s, longer than the 0.5 s duration.
  p.emission.bursts = {ParticleBurst{.time = 0.0f, .count = 22}, ParticleBurst{.time = 0.05f, .count = 8}};
  p.shape.shape = EmissionShape::Circle;
  p.shape.radius = 0.25f;
  p.look.shape = ParticleShape::Square;
  p.look.endSizeFactor = 0.25f;
  p.look.fadeStart = 0.55f;
}

// A quick pale puff under the shards, so the break reads as a blow.
void SetUpPuff(ParticleSystem& p) {
  p.main.duration = 0.3f;
  p.main.startLifetime = {0.2f, 0.32f};
  p.main.startSpeed = {0.4f, 1.2f};
  p.main.startSize = {0.35f, 0.6f};
  p.main.startColor = SPARK_WHITE.WithAlpha(0.55f);
  p.emission.bursts = {ParticleBurst{.time = 0.0f, .count = 8}};
  p.shape.shape = EmissionShape::Circle;
  p.shape.radius = 0.1f;
  // Above 1, so the puff swells as it ages: a 0.6 particle ends at 1.08, while the shards shrink.
  p.look.endSizeFactor = 1.8f;
}

// A ring of star sparks that drift and fade, with a few fast streaks.
void SetUpStarBurst(ParticleSystem& p) {
  p.main.duration = 0.4f;
  p.main.startLifetime = {0.5f, 0.9f};
  p.main.startSpeed = {1.8f, 3.2f};
  p.main.startSize = {0.12f, 0.24f};
  p.main.startRotation = {0.0f, 360.0f};
  p.main.angularVelocity = {-300.0f, 300.0f};
  p.main.colorMode = StartColorMode::RandomBetween;
  p.main.startColor = SPARK_GOLD;
  p.main.startColor2 = SPARK_WHITE;
  p.main.gravityModifier = 0.25f;
  p.emission.bursts = {ParticleBurst{.time = 0.0f, .count = 18}, ParticleBurst{.time = 0.08f, .count = 10}};
  p.shape.shape = EmissionShape::Circle;
  p.shape.radius = 0.15f;
  // Sparks start on the rim instead of anywhere inside the circle, which makes the burst open as a
  // ring.
  p.shape.fromEdge = true;
  p.look.shape = ParticleShape::Star;
  p.look.starInnerRatio = 0.45f;
  p.look.endSizeFactor = 0.3f;
  p.look.fadeStart = 0.4f;
}

// Small white glints round the burst's centre.
void SetUpGlints(ParticleSystem& p) {
  p.main.duration = 0.3f;
  p.main.startLifetime = {0.25f, 0.45f};
  p.main.startSpeed = {0.3f, 1.0f};
  p.main.startSize = {0.05f, 0.1f};
  p.main.startColor = SPARK_WHITE;
  p.emission.bursts = {ParticleBurst{.time = 0.0f, .count = 12}};
  p.shape.shape = EmissionShape::Circle;
  p.shape.radius = 0.2f;
  p.look.endSizeFactor = 0.2f;
}

// The laser's sparkle: a steady spray of hot sparks where the beam ends.
void SetUpSparkle(ParticleSystem& p) {
  p.main.duration = 1.0f;
  p.main.loop = true;
  p.main.startLifetime = {0.2f, 0.45f};
  p.main.startSpeed = {0.8f, 2.2f};
  p.main.startSize = {0.08f, 0.18f};
  p.main.startRotation = {0.0f, 360.0f};
  p.main.colorMode = StartColorMode::RandomBetween;
  p.main.startColor = SPARK_GOLD;
  p.main.startColor2 = FIRE_RED;
  p.main.gravityModifier = 0.4f;
  // At 60 a second and at most 0.45 s of life, about 27 sparks are alive at once, within the cap
  // of 48 set in MakeSmoke.
  p.emission.rateOverTime = 60.0f;
  // Leaves the rate as the only source, so the looping spray has no pulse at each restart.
  p.emission.bursts.clear();
  p.shape.shape = EmissionShape::Circle;
  p.shape.radius = 0.05f;
  p.look.shape = ParticleShape::Star;
  p.look.starPoints = 4;
  p.look.starInnerRatio = 0.35f;
  p.look.endSizeFactor = 0.2f;
}

// The crate's blast: a ball of fire ...
void SetUpFireBall(ParticleSystem& p) {
  p.main.duration = 0.4f;
  p.main.startLifetime = {0.35f, 0.65f};
  p.main.startSpeed = {3.0f, 7.0f};
  p.main.startSize = {0.18f, 0.42f};
  p.main.colorMode = StartColorMode::RandomBetween;
  p.main.startColor = FIRE_YELLOW;
  p.main.startColor2 = FIRE_RED;
  // 48 particles in all against a cap of 64 in MakeTnt.
  p.emission.bursts = {ParticleBurst{.time = 0.0f, .count = 34}, ParticleBurst{.time = 0.06f, .count = 14}};
  p.shape.shape = EmissionShape::Circle;
  p.shape.radius = 0.2f;
  p.look.endSizeFactor = 0.2f;
  p.look.fadeStart = 0.0f;
}

// ... the splinters of the crate ...
void SetUpSplinters(ParticleSystem& p) {
  p.main.duration = 0.3f;
  p.main.startLifetime = {0.6f, 1.0f};
  p.main.startSpeed = {3.0f, 6.0f};
  p.main.startSize = {0.08f, 0.18f};
  p.main.startRotation = {0.0f, 360.0f};
  p.main.angularVelocity = {-720.0f, 720.0f};
  // Each splinter takes one of the two browns, where the fire around it uses RandomBetween for its
  // yellow and red.
  p.main.colorMode = StartColorMode::RandomPick;
  p.main.startColor = Color::FromRgb(0xB07A45);
  p.main.startColor2 = Color::FromRgb(0x7A4F2A);
  p.main.gravityModifier = 0.9f;
  p.emission.bursts = {ParticleBurst{.time = 0.0f, .count = 14}};
  p.shape.shape = EmissionShape::Circle;
  p.shape.radius = 0.25f;
  p.look.shape = ParticleShape::Square;
  p.look.endSizeFactor = 0.5f;
  p.look.fadeStart = 0.6f;
}

// ... and the smoke it leaves, rising and spreading.
void SetUpSmoke(ParticleSystem& p) {
  p.main.duration = 0.5f;
  p.main.startLifetime = {0.7f, 1.2f};
  p.main.startSpeed = {0.3f, 0.9f};
  p.main.startSize = {0.4f, 0.7f};
  p.main.startColor = SMOKE_GREY.WithAlpha(0.5f);
  // Negative gravity lifts the smoke slowly.
  p.main.gravityModifier = -0.05f;
  // Starts after the fire's second burst at 0.06 s, so the smoke follows the flames.
  p.emission.bursts = {ParticleBurst{.time = 0.08f, .count = 12}};
  p.shape.shape = EmissionShape::Circle;
  p.shape.radius = 0.35f;
  p.look.endSizeFactor = 2.0f;
}

// The shards sit on the root with sorting order 1 and the puff on a child with the default 0,
// which keeps the puff beneath them.
GameObject& MakeExplode(Scene& scene, GameObject* parent) {
  GameObject& object = EffectObject(scene, parent, "Explode");
  SetUpShards(AddSystem(object, 64, 1));
  SetUpPuff(AddSystem(EffectObject(scene, &object, "Puff"), 16));
  object.AddComponent<ExplodeFX>();
  return object;
}

GameObject& MakeExplodeFirework(Scene& scene, GameObject* parent) {
  GameObject& object = EffectObject(scene, parent, "ExplodeFirework");
  SetUpStarBurst(AddSystem(object, 64, 1));
  SetUpGlints(AddSystem(EffectObject(scene, &object, "Glints"), 24, 2));
  object.AddComponent<ParticleFireWorkEffect>();
  return object;
}

// The effect component animates parts it does not look up here, so the star, the glow and the
// star's transform are handed to it directly. Sorting order 1 puts the star over its glow.
GameObject& MakeStarPopUp(Scene& scene, GameObject* parent) {
  GameObject& object = EffectObject(scene, parent, "StarPopUp");
  SpriteRenderer& glow = EffectObject(scene, &object, "Glow").AddComponent<SpriteRenderer>();
  glow.sprite = Sprite::MakeCircle(GLOW_SIZE);
  glow.color = Color::White().WithAlpha(GLOW_ALPHA);
  glow.SetSortingLayerName(EFFECTS_LAYER);
  SpriteRenderer& star = EffectObject(scene, &object, "Star").AddComponent<SpriteRenderer>();
  star.sprite = Sprite::MakeIcon("star", STAR_SIZE);
  star.SetSortingLayerName(EFFECTS_LAYER);
  star.sortingOrder = 1;
  StarPopUpEffect& effect = object.AddComponent<StarPopUpEffect>();
  effect.sr = &star;
  effect.glowSr = &glow;
  effect.starTransform = &star.GetTransform();
  return object;
}

// This kind is the laser's looping sparkle. The grey smoke of the crate blast is a separate child
// built in MakeTnt.
GameObject& MakeSmoke(Scene& scene, GameObject* parent) {
  GameObject& object = EffectObject(scene, parent, "Smoke");
  SetUpSparkle(AddSystem(object, 48, 1));
  object.AddComponent<ParticleFireWorkEffect>();
  return object;
}

// Sorting orders 2, 1 and 0 stack the fire over the splinters and the splinters over the smoke.
GameObject& MakeTnt(Scene& scene, GameObject* parent) {
  GameObject& object = EffectObject(scene, parent, "TNT");
  SetUpFireBall(AddSystem(object, 64, 2));
  SetUpSplinters(AddSystem(EffectObject(scene, &object, "Splinters"), 16, 1));
  SetUpSmoke(AddSystem(EffectObject(scene, &object, "Smoke"), 16, 0));
  object.AddComponent<ExplodeParticleFX>();
  return object;
}

// One shell of the win fireworks: a star burst that bursts again, `delay` seconds after the call.
void SetUpWinShell(ParticleSystem& p, const Color (&colors)[2], float delay) {
  // Has to outlast the second burst at delay + 0.35. For the last shell, with a delay of 0.75, the
  // bursts come at 0.75 s and 1.1 s and the duration is 1.95 s.
  p.main.duration = delay + 1.2f;
  // Runs on unscaled time, so the fireworks still play when game time is slowed or stopped.
  p.main.useUnscaledTime = true;
  p.main.startLifetime = {0.9f, 1.4f};
  p.main.startSpeed = {1.5f, 3.4f};
  p.main.startSize = {0.16f, 0.32f};
  p.main.startRotation = {0.0f, 360.0f};
  p.main.angularVelocity = {-240.0f, 240.0f};
  p.main.colorMode = StartColorMode::RandomPick;
  p.main.startColor = colors[0];
  p.main.startColor2 = colors[1];
  p.main.gravityModifier = 0.3f;
  // 64 stars in all, within the cap of 80 given in BuildWinFireworks.
  p.emission.bursts = {ParticleBurst{.time = delay, .count = 40},
                       ParticleBurst{.time = delay + 0.35f, .count = 24}};
  p.shape.shape = EmissionShape::Circle;
  p.shape.radius = 0.1f;
  p.shape.fromEdge = true;
  p.look.shape = ParticleShape::Star;
  p.look.endSizeFactor = 0.35f;
  p.look.fadeStart = 0.45f;
}

}  // namespace

// Each slot is chosen by the enum value, matching the cast from index to EffectType in
// EffectManager::Awake. A kind left out here would keep an empty template, and Awake would skip
// it.
std::array<ObjectTemplate, EFFECT_TYPE_COUNT> GameEffectTemplates() {
  std::array<ObjectTemplate, EFFECT_TYPE_COUNT> made;
  made[static_cast<size_t>(EffectType::Explode)] = MakeExplode;
  made[static_cast<size_t>(EffectType::ExplodeFirework)] = MakeExplodeFirework;
  made[static_cast<size_t>(EffectType::StarPopUp)] = MakeStarPopUp;
  made[static_cast<size_t>(EffectType::Smoke)] = MakeSmoke;
  made[static_cast<size_t>(EffectType::TNT)] = MakeTnt;
  return made;
}

GameObject& BuildWinFireworks(GameObject& parent) {
  Scene& scene = parent.GetScene();
  GameObject& rig = scene.CreateObject("Firework", &parent);
  // Shells over the upper half of a 5-unit orthographic view, left and right of the panel's medals.
  const Vec2 spots[] = {{-1.8f, 2.6f}, {1.9f, 3.1f}, {-1.2f, 3.6f}, {1.5f, 1.9f}};
  // Staggers the shells a quarter of a second apart. FireWork plays all the systems at once, so
  // the delay is built into each shell's burst times.
  const float delays[] = {0.0f, 0.25f, 0.5f, 0.75f};
  for (size_t i = 0; i < std::size(spots); ++i) {
    // Shells must be direct children of the rig, because EffectManager::Awake looks for particle
    // systems only one level down.
    GameObject& shell = scene.CreateObject("Shell " + std::to_string(i), &rig);
    shell.GetTransform().SetLocalPosition(spots[i]);
    ParticleSystem& p = AddSystem(shell, 80, 3);
    SetUpWinShell(p, WIN_COLORS[i], delays[i]);
  }
  return rig;
}

}  // namespace inkleap::effects
