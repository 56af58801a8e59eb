#pragma once
// A reduced play scene for the drawing code: the game's physics layers, a camera showing ten world
// units from top to bottom around the origin, the drawing manager with ink, draw areas and ground
// boxes built on demand, and a finger driven in world points one frame at a time. An app root with
// a small palette and a level-play controller with its HUD can stand in (inactive, so their own
// start-up does not run) when a test needs colours or the input gate.

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "drawing/BlockDrawing.h"
#include "drawing/DrawArea.h"
#include "drawing/DrawingManager.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/input/InputState.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "play/GameController.h"
#include "play/GameLayers.h"
#include "play/GameUI.h"
#include "play/format/LevelObjects.h"
#include "theme/SceneTheme.h"

namespace inkleap::test {

// Class k of the tests takes palette entry k - 1.
inline std::vector<PaletteEntry> TestPalette() {
  return {{"Blue", Color::FromRgb(0x3D7BF2), "class_dot"},
          {"Green", Color::FromRgb(0x2FAE5A), "class_triangle"},
          {"Olympic", Color::FromRgb(0x0A93C9), "class_square"},
          {"Purple", Color::FromRgb(0x8A4FE0), "class_diamond"}};
}

// What the drawing code needs in a scene; see the top of this file.
class DrawingStage {
 public:
  static constexpr float INK = 20.0f;

  explicit DrawingStage(Scene& scene) : scene_(scene) {
    EXPECT_EQ(DrawingManager::Instance, nullptr) << "a drawing manager outlived its scene";
    ConfigureGameLayers(PhysicsWorld::Of(scene));
    camera = &scene.CreateObject("Main Camera").AddComponent<Camera>();
    manager = &DrawingManager::Create(scene);
    manager->currentInk = INK;
    level = &scene.CreateObject("Level");
  }
  ~DrawingStage() {
    if (GameController::Instance == gameController_) GameController::Instance = nullptr;
  }
  DrawingStage(const DrawingStage&) = delete;
  DrawingStage& operator=(const DrawingStage&) = delete;

  // A draw area over `rect` (world units).
  DrawArea& Area(AreaType type, BlockType color, Rect rect) {
    DrawAreaDef def;
    def.typeArea = type;
    def.colorArea = color;
    def.bounds = {rect.x, rect.x + rect.width, rect.y + rect.height, rect.y};
    return DrawArea::Create(*level, def);
  }
  // A static box of scenery on the ground layer.
  GameObject& Ground(Vec2 centre, Vec2 size) {
    GameObject& ground = scene_.CreateObject("Ground", level);
    ground.GetTransform().SetLocalPosition(centre);
    ground.SetLayer(layers::GROUND);
    ground.SetTag(std::string(tags::GROUND));
    ground.AddComponent<BoxCollider2D>(size);
    return ground;
  }
  // A scene theme whose materials are TestPalette().
  SceneTheme& UseTheme() {
    SceneTheme& theme = scene_.CreateObject("SceneTheme").AddComponent<SceneTheme>();
    theme.colors.materials = TestPalette();
    return theme;
  }
  // A level-play controller with a HUD, whose input gate the test holds.
  GameUI& UseHud() {
    GameObject& object = scene_.CreateObject("GameController");
    object.SetActive(false);
    gameController_ = &object.AddComponent<GameController>();
    GameUI& hud = object.AddComponent<GameUI>();
    gameController_->ui = &hud;
    GameController::Instance = gameController_;
    return hud;
  }

  // The stroke named `name` ("Drawing0" ...), or null.
  GameObject* Stroke(const std::string& name) const { return scene_.Find(name); }
  static LineRenderer& Line(const GameObject& stroke) { return *stroke.GetComponent<LineRenderer>(); }
  static Rigidbody2D& Body(const GameObject& stroke) { return *stroke.GetComponent<Rigidbody2D>(); }
  static std::vector<Vec2> Positions(const GameObject& stroke) {
    const auto positions = Line(stroke).Positions();
    return {positions.begin(), positions.end()};
  }

  Camera* camera = nullptr;
  DrawingManager* manager = nullptr;
  GameObject* level = nullptr;

 private:
  Scene& scene_;
  GameController* gameController_ = nullptr;
};

// A scene of its own with a DrawingStage, ticking frames of `frameSeconds` with a finger the test
// moves in world points.
class DrawingRig {
 public:
  static constexpr double FRAME = 1.0 / 60.0;

  DrawingRig() {
    scene.Services().Provide<InputState>(&input);
    Frame();
  }

  // One frame with `event` (at a world point) in it.
  void Frame(std::optional<InputEvent> event = std::nullopt, double seconds = FRAME) {
    input.BeginFrame();
    if (event) input.Apply(*event);
    scene.Tick(seconds);
  }
  // One frame with all of `events` in it, in order (a mouse reports several between two frames).
  void Frame(const std::vector<InputEvent>& events, double seconds = FRAME) {
    input.BeginFrame();
    input.Apply(events);
    scene.Tick(seconds);
  }
  void Frames(int n, double seconds = FRAME) {
    for (int i = 0; i < n; ++i) Frame(std::nullopt, seconds);
  }
  void Down(Vec2 world) { Frame(InputEvent::PointerDown(Screen(world))); }
  void Move(Vec2 world) { Frame(InputEvent::PointerMove(Screen(world))); }
  void Up(Vec2 world) { Frame(InputEvent::PointerUp(Screen(world))); }
  // Down at the first point, one point per frame through the rest, up at the last.
  void Draw(std::initializer_list<Vec2> points) {
    const Vec2* p = points.begin();
    Down(*p);
    for (++p; p != points.end(); ++p) Move(*p);
    Up(*(points.end() - 1));
  }
  Vec2 Screen(Vec2 world) const { return stage.camera->WorldToScreen(world); }

  InputState input;
  Scene scene{7};
  DrawingStage stage{scene};
};

}  // namespace inkleap::test
