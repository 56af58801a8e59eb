/*
 * Fills one scene with fixed content whose positions are computed from loop indices, then draws it
 * on demand. The constructor prepares fonts, glyph atlas and render context, adds a camera, lets
 * the Add functions place their objects, and ticks the scene so that the particles are already in
 * flight. Frame empties the shared draw list, has DrawWorld refill it through the context and
 * passes it to the backend. Frame does not tick the scene, so repeated calls draw the same moment.
 */
#include "SampleScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TextMesh.h"
#include "platform/graphics/WorldRenderer.h"

namespace inkleap {

namespace {

constexpr int SPRITES = 40;
constexpr int STROKES = 10;
constexpr int STROKE_POINTS = 50;
constexpr int TEXTS = 30;
constexpr int BURSTS = 4;
constexpr int PARTICLES_PER_BURST = 50;

const Color INKS[] = {Color::FromRgb(0xff3b6b), Color::FromRgb(0x2f80ff), Color::FromRgb(0x18c27a),
                      Color::FromRgb(0xffb300), Color::FromRgb(0x9b51e0)};

void AddGround(Scene& scene) {
  GameObject& ground = scene.CreateObject("Ground");
  ground.GetTransform().SetPosition({-4.5f, -8.0f});
  auto& mesh = ground.AddComponent<MeshRenderer>();
  mesh.material.color = Color::FromRgb(0x5b4636);
  // The points are local to the object at (-4.5, -8), so the ground spans x from -4.5 to 4.5 and
  // its highest edge lies at y = -4.6. The dip between the two raised ends makes the outline
  // concave.
  mesh.SetOutline(std::vector<Vec2>{{0, 0}, {9, 0}, {9, 2.5f}, {6, 2.5f}, {6, 1.2f}, {3.2f, 1.2f}, {2.4f, 3.4f}, {0, 3.4f}});
  mesh.SetSortingLayerName("Level");

  GameObject& box = scene.CreateObject("StarBox");
  box.GetTransform().SetLocal({2.9f, -4.6f}, 12.0f, {1, 1});
  auto& boxMesh = box.AddComponent<MeshRenderer>();
  boxMesh.material.color = Color::FromRgb(0xffd166);
  boxMesh.drawOutline = true;
  boxMesh.outlineColor = Color::FromRgb(0xb5651d);
  boxMesh.outlineWidth = 0.08f;
  std::vector<Vec2> rounded;
  // Each corner is a quarter circle of radius 0.15 in seven points, 15 degrees apart, and the
  // corners follow one another counterclockwise. Corner 0 ends at (0.45, 0.6) and corner 1 starts
  // at (-0.45, 0.6), so the straight sides come from joining neighbouring arcs. The result is a
  // box 1.2 across with 28 points.
  for (int c = 0; c < 4; ++c) {
    const Vec2 center{c == 0 || c == 3 ? 0.45f : -0.45f, c < 2 ? 0.45f : -0.45f};
    for (int i = 0; i <= 6; ++i) {
      const float a = (static_cast<float>(c) * 90.0f + static_cast<float>(i) * 15.0f) * DEG2RAD;
      rounded.push_back(center + Vec2{std::cos(a), std::sin(a)} * 0.15f);
    }
  }
  boxMesh.SetOutline(rounded);
  boxMesh.SetSortingLayerName("Level");
  // As a child of the box, the star follows its position and its 12 degree tilt.
  auto& star = scene.CreateObject("Star", &box).AddComponent<SpriteRenderer>();
  star.sprite = Sprite::MakeIcon("star", 0.8f);
  star.color = Color::FromRgb(0xff7b00);
  star.SetSortingLayerName("Level");
  star.sortingOrder = 1;
}

void AddStrokes(Scene& scene) {
  for (int s = 0; s < STROKES; ++s) {
    GameObject& o = scene.CreateObject("Drawing" + std::to_string(s));
    auto& line = o.AddComponent<LineRenderer>();
    std::vector<Vec2> points;
    const float y = 5.5f - static_cast<float>(s) * 1.1f;
    for (int i = 0; i < STROKE_POINTS; ++i) {
      // Dividing by one less than the point count makes t reach exactly 1, so the stroke runs from
      // x = -3.8 to x = 3.8.
      const float t = static_cast<float>(i) / (STROKE_POINTS - 1);
      const float x = -3.8f + 7.6f * t;
      points.push_back({x, y + 0.35f * std::sin(t * 9.0f + static_cast<float>(s)) + 0.15f * std::sin(t * 23.0f)});
    }
    if (s == 3) {
      // A closed loop drawn by hand.
      points.clear();
      for (int i = 0; i < STROKE_POINTS; ++i) {
        // Here the divisor is the full point count: the last point stops 7.2 degrees short of the
        // first, and the loop flag closes that gap without a duplicate point.
        const float a = 2.0f * PI * static_cast<float>(i) / STROKE_POINTS;
        points.push_back({-2.2f + 0.9f * std::cos(a), y + 0.5f * std::sin(a) + 0.1f * std::sin(3 * a)});
      }
      line.loop = true;
    }
    line.SetPositions(points);
    line.SetWidth(s == 7 ? 0.08f : 0.15f);
    line.SetColor(INKS[s % std::size(INKS)]);
    if (s == 5) {
      // A hint line: dashed and see-through.
      line.material.dashLength = 0.25f;
      line.material.gapLength = 0.15f;
      line.SetColor(Color::FromRgb(0x3a3a3a).WithAlpha(0.6f));
    }
    // This stroke tapers, so its two end widths are set after the uniform width above.
    if (s == 8) {
      line.startWidth = 0.05f;
      line.endWidth = 0.3f;
    }
    line.sortingOrder = 2;
    line.SetSortingLayerName("Strokes");
  }
}

void AddSprites(Scene& scene) {
  const char* const icons[] = {"star", "coin", "medal_on", "ink_drop", "ghost", "pumpkin", "gift", "trophy"};
  for (int i = 0; i < SPRITES; ++i) {
    GameObject& o = scene.CreateObject("Sprite" + std::to_string(i));
    const float x = -3.9f + static_cast<float>(i % 8) * 1.1f;
    const float y = 7.2f - static_cast<float>(i / 8) * 0.75f;
    // The remainder is taken before the subtraction, so the tilts stay between -30 and 29 degrees.
    // For example, i = 4 gives 68 % 60 = 8 and a tilt of -22.
    o.GetTransform().SetLocal({x, y}, static_cast<float>(i * 17 % 60) - 30.0f, {1, 1});
    auto& r = o.AddComponent<SpriteRenderer>();
    // Five cases over 40 sprites give 16 icons and 8 each of circles, stars and rounded
    // rectangles.
    switch (i % 5) {
      case 0:
      case 1:
        r.sprite = Sprite::MakeIcon(icons[i % std::size(icons)], 0.6f);
        // White icons take a colour; coloured ones keep their own.
        if (i % 8 == 0) r.color = Color::FromRgb(0xffc83d);
        // Index 3 in the icon list is the ink drop. Among the sprites that reach this case, the
        // test holds for i = 11 and i = 35.
        if (i % 8 == 3) r.color = INKS[1];
        break;
      case 2:
        r.sprite = Sprite::MakeCircle(0.45f);
        r.color = INKS[i % std::size(INKS)];
        break;
      case 3:
        r.sprite = Sprite::MakeStar(5, 0.45f, 0.55f);
        r.color = Color::FromRgb(0xffb300);
        break;
      default:
        r.sprite = Sprite::MakeRoundedRect({0.7f, 0.4f}, 0.12f);
        r.color = INKS[(i + 2) % std::size(INKS)].WithAlpha(0.85f);
        break;
    }
  }
}

void AddParticles(Scene& scene) {
  for (int b = 0; b < BURSTS; ++b) {
    GameObject& o = scene.CreateObject("Burst" + std::to_string(b));
    o.GetTransform().SetPosition({-3.0f + 2.0f * static_cast<float>(b), -2.0f + (b % 2) * 0.8f});
    auto& ps = o.AddComponent<ParticleSystem>();
    // The shortest lifetime is well above the third of a second that the constructor simulates, so
    // no particle has expired when the first frame is drawn.
    ps.main.startLifetime = {1.6f, 2.2f};
    ps.main.startSpeed = {0.8f, 2.2f};
    ps.main.startSize = {0.08f, 0.2f};
    ps.main.colorMode = StartColorMode::RandomPick;
    ps.main.startColor = INKS[b % std::size(INKS)];
    ps.main.startColor2 = Color::FromRgb(0xffd166);
    ps.main.gravityModifier = 0.15f;
    ps.main.startRotation = {0.0f, 360.0f};
    ps.main.angularVelocity = {-180.0f, 180.0f};
    // The cast relies on the values 0 to 2 being valid shapes; burst 3 wraps round to the shape of
    // burst 0.
    ps.look.shape = static_cast<ParticleShape>(b % 3);
    ps.look.endSizeFactor = 0.4f;
    ps.look.fadeStart = 0.6f;
    ps.emission.bursts = {ParticleBurst{.time = 0.0f, .count = PARTICLES_PER_BURST}};
    ps.SetSortingLayerName("Effects");
  }
}

void AddTexts(Scene& scene) {
  const char* const texts[] = {"+100", "<b>Level 7</b>", "x2", "<color=#ff3b6b>Great!</color>", "Ink 42%"};
  for (int i = 0; i < TEXTS; ++i) {
    GameObject& o = scene.CreateObject("Text" + std::to_string(i));
    o.GetTransform().SetPosition({-3.6f + static_cast<float>(i % 6) * 1.45f, -5.6f - static_cast<float>(i / 6) * 0.45f});
    auto& text = o.AddComponent<TextMesh>();
    text.text = texts[i % std::size(texts)];
    text.fontSize = 0.32f;
    // The face alternates with period 2 and the strings repeat with period 5, so over 30 texts
    // each string appears in both faces.
    text.face = i % 2 == 0 ? FontFace::Heading : FontFace::Body;
    text.color = Color::FromRgb(0xfff4e0);
    text.SetSortingLayerName("UI");
  }
}

}  // namespace

SampleScene::SampleScene() {
  fonts = std::move(FontLibrary::Create().Value());
  // The atlas is built from the fonts and the context from the atlas, so these steps must keep
  // their order.
  atlas = std::make_unique<GlyphAtlas>(*fonts, backend.Textures());
  context = std::make_unique<RenderContext>(RenderContext{list, tessellator, backend.Textures(), icons, *atlas});
  GameObject& cameraObject = scene.CreateObject("Main Camera");
  camera = &cameraObject.AddComponent<Camera>();
  camera->SetScreenSize({WIDTH, HEIGHT});
  camera->SetOrthographicSize(8.0f);
  // Frame clears to this colour, so the camera's value replaces the default given in the header.
  background = camera->BackgroundColor();
  AddGround(scene);
  AddStrokes(scene);
  AddSprites(scene);
  AddParticles(scene);
  AddTexts(scene);
  // A third of a second in: the bursts have spread out.
  for (int i = 0; i < 20; ++i) scene.Tick(1.0 / 60.0);
}

void SampleScene::Frame() {
  // The same list serves each frame, so it is emptied before the world is gathered into it again.
  list.Clear();
  DrawWorld(scene, *camera, *context);
  backend.Present(list, background);
}

}  // namespace inkleap
