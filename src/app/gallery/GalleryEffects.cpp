// A sample of each particle effect style: a burst, a firework and a sparkle loop, each on its own
// stage and kept inside it. They loop, so the gallery shows them again and again.

#include <string>

#include "app/gallery/GalleryCamera.h"
#include "app/gallery/Gallery_internal.h"
#include "theme/ThemeColors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"

namespace inkleap {

namespace {

// Reference units. The inset is taken off each side of a stage, so neighbouring backdrops stand 12
// units apart.
constexpr float STAGE_HEIGHT = 200.0f;
constexpr float STAGE_INSET = 6.0f;
constexpr float CAPTION_HEIGHT = 18.0f;
constexpr const char* EFFECTS_LAYER = "Effects";

ParticleSystem& AddEffect(GalleryCanvas& gallery, GameObject& root, std::string name, Vec2 units) {
  GameObject& object = gallery.scene.CreateObject(std::move(name), &root);
  // The root is created without a position of its own, so this local position is meant as the
  // world point under the column's `units`.
  object.GetTransform().SetLocalPosition(GalleryCamera::ToWorld(units));
  ParticleSystem& particles = object.AddComponent<ParticleSystem>();
  particles.SetSortingLayerName(EFFECTS_LAYER);
  // Particles already emitted keep their own place in the world instead of being carried along by
  // the object.
  particles.main.simulationSpace = SimulationSpace::World;
  particles.main.loop = true;
  return particles;
}

// A pop of dots, as when a star is collected.
void SetUpBurst(ParticleSystem& p, const ThemeColors& theme) {
  // The burst comes at 0.65 s and its dots live at most 0.8 s, so the last is gone at 1.45 s, 0.25
  // s into the next loop and well before that loop's burst. At the 1 s headless picture the dots
  // are 0.35 s old, under the shortest lifetime of 0.5 s, so the full burst shows.
  p.main.duration = 1.2f;
  p.main.startLifetime = {0.5f, 0.8f};
  p.main.startSpeed = {0.6f, 1.2f};
  p.main.startSize = {0.07f, 0.13f};
  p.main.colorMode = StartColorMode::RandomPick;
  p.main.startColor = theme.Material("Blue").color;
  p.main.startColor2 = theme.Material("Sky").color;
  p.main.gravityModifier = 0.15f;
  p.emission.bursts = {ParticleBurst{.time = 0.65f, .count = 26}};
  p.shape.shape = EmissionShape::Circle;
  p.shape.radius = 0.05f;
  p.look.endSizeFactor = 0.3f;
}

// Stars thrown up that fall back, then a late ring of sparks: a win's firework.
void SetUpFirework(ParticleSystem& p, const ThemeColors& theme) {
  p.main.duration = 1.6f;
  p.main.startLifetime = {0.7f, 1.0f};
  p.main.startSpeed = {0.5f, 1.1f};
  p.main.startSize = {0.1f, 0.18f};
  p.main.startRotation = {0.0f, 360.0f};
  p.main.angularVelocity = {-240.0f, 240.0f};
  p.main.colorMode = StartColorMode::RandomBetween;
  p.main.startColor = theme.Ui("medalGold");
  p.main.startColor2 = theme.Material("Pink").color;
  p.main.gravityModifier = 0.2f;
  // At 1 s the two bursts are 0.5 s and 0.3 s old, both below the shortest lifetime of 0.7 s, so
  // all 44 stars are still in the headless picture. Moving a burst or shortening the lifetime has
  // to keep that in mind.
  p.emission.bursts = {ParticleBurst{.time = 0.5f, .count = 30}, ParticleBurst{.time = 0.7f, .count = 14}};
  p.shape.shape = EmissionShape::Circle;
  p.shape.radius = 0.08f;
  // Stars start on the rim of the small circle rather than anywhere inside it, which gives each
  // burst its ring.
  p.shape.fromEdge = true;
  p.look.shape = ParticleShape::Star;
  p.look.endSizeFactor = 0.5f;
  p.look.fadeStart = 0.5f;
}

// A steady shimmer of the effect icon, as behind a prize.
void SetUpSparkle(ParticleSystem& p, const ThemeColors& theme) {
  p.main.duration = 1.0f;
  p.main.startLifetime = {0.7f, 1.2f};
  p.main.startSpeed = {0.05f, 0.25f};
  p.main.startSize = {0.2f, 0.34f};
  p.main.startRotation = {-20.0f, 20.0f};
  p.main.colorMode = StartColorMode::RandomPick;
  p.main.startColor = theme.Material("Purple").color;
  p.main.startColor2 = theme.Ui("medalGold");
  // With lifetimes averaging 0.95 s, 24 a second settles at about 23 icons alive at once.
  p.emission.rateOverTime = 24.0f;
  // Leaves the steady rate as the sole source, so no pop marks the start of each loop.
  p.emission.bursts.clear();
  p.shape.shape = EmissionShape::Circle;
  p.shape.radius = 0.5f;
  p.look.shape = ParticleShape::Icon;
  p.look.icon = "effect";
  p.look.endSizeFactor = 0.4f;
  p.look.fadeStart = 0.5f;
}

}  // namespace

// Stages and particles are world objects while captions are interface objects, yet all are placed
// from the same column coordinates; ToWorld converts the former. Returns y + 222: the stage, the
// caption and 4 units of space.
float BuildEffectSection(GalleryCanvas& gallery, float top) {
  const ThemeColors& theme = gallery.theme;
  const float y = AddSectionTitle(gallery, "Effects", top);
  GameObject& root = gallery.scene.CreateObject("Effects");
  // Three equal stages share the 500 units between the margins, about 166.7 each, so they start at
  // 20, 186.7 and 353.3.
  const float width = (GalleryCamera::COLUMN_WIDTH - 2 * GALLERY_MARGIN) / 3;
  // The order is tied to the index tests below that choose each set-up; change both together.
  const char* names[] = {"burst", "firework", "sparkle loop"};
  for (int i = 0; i < 3; ++i) {
    const float left = GALLERY_MARGIN + i * width;
    GameObject& stage = gallery.scene.CreateObject(std::string("Stage ") + names[i], &root);
    stage.GetTransform().SetLocalPosition(GalleryCamera::ToWorld(Vec2{left + width * 0.5f, y + STAGE_HEIGHT * 0.5f}));
    SpriteRenderer& backdrop = stage.AddComponent<SpriteRenderer>();
    // The sprite is sized in world units: 166.7 by 200 less the insets gives about 1.55 by 1.88.
    backdrop.sprite = Sprite::MakeRoundedRect(
        {GalleryCamera::ToWorld(width - 2 * STAGE_INSET), GalleryCamera::ToWorld(STAGE_HEIGHT - 2 * STAGE_INSET)}, 0.12f);
    backdrop.color = theme.Ui("panel");
    // Backdrop and particles use different sorting layers, so their order does not hang on which
    // was created first.
    backdrop.SetSortingLayerName("Background");
    const Vec2 centre{left + width * 0.5f, y + STAGE_HEIGHT * 0.5f};
    ParticleSystem& effect = AddEffect(gallery, root, std::string("Effect ") + names[i], centre);
    if (i == 0) SetUpBurst(effect, theme);
    if (i == 1) SetUpFirework(effect, theme);
    if (i == 2) SetUpSparkle(effect, theme);
    AddCaption(gallery, std::string("Caption ") + names[i], names[i], {left, y + STAGE_HEIGHT + 2}, {width, CAPTION_HEIGHT});
  }
  return y + STAGE_HEIGHT + CAPTION_HEIGHT + 4;
}

}  // namespace inkleap
