// The engine's physics against bare Box2D on the same 50 bodies: boxes, circles and drawn strokes
// falling onto a ground through trigger zones, stepped at 0.02 s with the same iterations.
// Each pass builds a fresh pile and steps it SETTLE_STEPS times (the bodies fall, collide and come
// to rest), so both sides always measure the same motion. Also: building and destroying 50 bodies.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/StrokeCollider2D.h"

namespace inkleap {
namespace {

constexpr int BODY_COUNT = 50;
constexpr int STROKE_COUNT = 5;
constexpr int STROKE_POINTS = 20;
constexpr int ZONE_COUNT = 4;
// At 0.02 s a step this is 4 simulated seconds.
constexpr int SETTLE_STEPS = 200;
constexpr float STEP = 0.02f;
constexpr float STROKE_WIDTH = 0.15f;

enum class Kind { Box, Circle, Stroke };

struct BodyPlan {
  Kind kind;
  Vec2 position;
};

// Both sides build from this one plan, which is what gives them identical starting positions.
// Changing it changes both piles together.
std::vector<BodyPlan> Pile() {
  std::vector<BodyPlan> plans;
  // The 45 boxes and circles fill three rows of 15, with x from -9 to 8.5 and y at 1.0, 2.4 and
  // 3.8. Even indices become boxes, which makes 23 boxes and 22 circles.
  for (int i = 0; i < BODY_COUNT - STROKE_COUNT; ++i) {
    const Vec2 at{-9.0f + static_cast<float>(i % 15) * 1.25f, 1.0f + static_cast<float>(i / 15) * 1.4f};
    plans.push_back({i % 2 == 0 ? Kind::Box : Kind::Circle, at});
  }
  // The strokes start above those rows, from y = 6 upwards. Each is about 2.3 wide and the next
  // begins 3.5 further right, so they do not overlap at the start.
  for (int i = 0; i < STROKE_COUNT; ++i) {
    plans.push_back({Kind::Stroke, {-8.0f + static_cast<float>(i) * 3.5f, 6.0f + static_cast<float>(i) * 0.6f}});
  }
  return plans;
}

// A drawn zig-zag in the stroke object's local space.
std::vector<Vec2> StrokePoints() {
  std::vector<Vec2> points;
  // The points alternate between y = 0 and y = 0.25 while x grows to 2.28, giving 19 slanted
  // segments.
  for (int i = 0; i < STROKE_POINTS; ++i) points.push_back({static_cast<float>(i) * 0.12f, (i % 2) * 0.25f});
  return points;
}

// A zone is 1.5 high, so a centre at y = 0.75 puts its lower edge on the ground's top at y = 0.
// The centres lie at x = -7.5, -2.5, 2.5 and 7.5.
Vec2 ZoneCenter(int i) { return {-7.5f + static_cast<float>(i) * 5.0f, 0.75f}; }

// --- the engine ---------------------------------------------------------------------------------

void BuildEngine(Scene& scene) {
  GameObject& ground = scene.CreateObject("ground");
  ground.GetTransform().SetPosition({0, -0.5f});
  // The box is 1 high and centred at y = -0.5, which puts the surface the pile lands on at y = 0.
  // Neither the ground nor the zones get a Rigidbody2D; only the falling bodies do.
  ground.AddComponent<BoxCollider2D>(Vec2{40, 1});
  for (int i = 0; i < ZONE_COUNT; ++i) {
    GameObject& zone = scene.CreateObject("zone");
    zone.GetTransform().SetPosition(ZoneCenter(i));
    zone.AddComponent<BoxCollider2D>(Vec2{3, 1.5f}).SetIsTrigger(true);
  }
  const std::vector<Vec2> stroke = StrokePoints();
  for (const BodyPlan& plan : Pile()) {
    GameObject& object = scene.CreateObject("body");
    object.GetTransform().SetPosition(plan.position);
    object.AddComponent<Rigidbody2D>();
    switch (plan.kind) {
      case Kind::Box: object.AddComponent<BoxCollider2D>(Vec2{0.8f, 0.6f}); break;
      case Kind::Circle: object.AddComponent<CircleCollider2D>(0.35f); break;
      case Kind::Stroke: object.AddComponent<StrokeCollider2D>(stroke, STROKE_WIDTH); break;
    }
  }
}

// --- bare Box2D -----------------------------------------------------------------------------------

void AddBox(b2Body* body, Vec2 size, Vec2 center, float angle, bool sensor, float density) {
  b2PolygonShape shape;
  // SetAsBox takes half extents, while callers pass full sizes. The centre and the angle in
  // radians are relative to the body, which lets one body carry many boxes.
  shape.SetAsBox(size.x * 0.5f, size.y * 0.5f, b2Vec2(center.x, center.y), angle);
  b2FixtureDef def;
  def.shape = &shape;
  def.density = density;
  def.friction = 0.4f;
  def.isSensor = sensor;
  // Box2D clones the shape when it creates the fixture, so the local shape and definition may go
  // out of scope afterwards.
  body->CreateFixture(&def);
}

void AddCircle(b2Body* body, float radius, Vec2 center) {
  b2CircleShape shape;
  shape.m_p.Set(center.x, center.y);
  shape.m_radius = radius;
  b2FixtureDef def;
  def.shape = &shape;
  def.density = 1.0f;
  def.friction = 0.4f;
  body->CreateFixture(&def);
}

// Must mirror BuildEngine in sizes, positions and body kinds, or the ratio of the two timings
// loses its meaning. The returned world owns its bodies and fixtures and frees them when it is
// destroyed.
std::unique_ptr<b2World> BuildBare() {
  auto world = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
  b2BodyDef groundDef;
  groundDef.position.Set(0.0f, -0.5f);
  // A b2BodyDef is static unless told otherwise, so the ground and the zones stay put and can have
  // zero density.
  AddBox(world->CreateBody(&groundDef), {40, 1}, {0, 0}, 0, false, 0);
  for (int i = 0; i < ZONE_COUNT; ++i) {
    b2BodyDef zoneDef;
    zoneDef.position.Set(ZoneCenter(i).x, ZoneCenter(i).y);
    AddBox(world->CreateBody(&zoneDef), {3, 1.5f}, {0, 0}, 0, true, 0);
  }
  const std::vector<Vec2> stroke = StrokePoints();
  for (const BodyPlan& plan : Pile()) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(plan.position.x, plan.position.y);
    def.angularDamping = 0.05f;
    b2Body* body = world->CreateBody(&def);
    switch (plan.kind) {
      case Kind::Box: AddBox(body, {0.8f, 0.6f}, {0, 0}, 0, false, 1); break;
      case Kind::Circle: AddCircle(body, 0.35f, {0, 0}); break;
      case Kind::Stroke:
        // A stroke becomes one body with a circle at each point, rounding the joints, and a box
        // along each segment. Twenty points give 20 circles and 19 boxes.
        for (size_t i = 0; i < stroke.size(); ++i) {
          AddCircle(body, STROKE_WIDTH * 0.5f, stroke[i]);
          if (i == 0) continue;
          const Vec2 a = stroke[i - 1], b = stroke[i];
          const Vec2 d = b - a;
          // The box is centred on the segment's midpoint and turned along it. The first segment
          // runs from (0, 0) to (0.12, 0.25): length about 0.277, centre (0.06, 0.125), angle
          // about 64 degrees.
          AddBox(body, {d.Length(), STROKE_WIDTH}, (a + b) * 0.5f, std::atan2(d.y, d.x), false, 1);
        }
        break;
    }
  }
  return world;
}

// --- benchmarks -----------------------------------------------------------------------------------

using Clock = std::chrono::steady_clock;

double EngineSettleSeconds() {
  Scene scene;
  BuildEngine(scene);
  // The clock starts after the pile is built and is read before the scene is destroyed, so only
  // the ticks are counted.
  const auto start = Clock::now();
  for (int i = 0; i < SETTLE_STEPS; ++i) scene.Tick(STEP);
  const std::chrono::duration<double> elapsed = Clock::now() - start;
  benchmark::DoNotOptimize(PhysicsWorld::Of(scene).StepCount());
  return elapsed.count();
}

double BareSettleSeconds() {
  std::unique_ptr<b2World> world = BuildBare();
  const auto start = Clock::now();
  for (int i = 0; i < SETTLE_STEPS; ++i) {
    // The iteration counts come from the engine's own defaults, so the solver does comparable work
    // on both sides.
    world->Step(STEP, PhysicsWorld::DEFAULT_VELOCITY_ITERATIONS, PhysicsWorld::DEFAULT_POSITION_ITERATIONS);
  }
  const std::chrono::duration<double> elapsed = Clock::now() - start;
  benchmark::DoNotOptimize(world->GetBodyList());
  return elapsed.count();
}

// Engine and bare Box2D in turn over the same settling pile; time per step of each and their ratio.
void BM_PhysicsEngineVsBareBox2D(benchmark::State& state) {
  double engine = 0.0;
  double bare = 0.0;
  for (auto _ : state) {
    // Taking turns within each pass spreads changes in machine speed over both totals. The time
    // the framework itself reports also includes building the piles, so the comparison is in the
    // counters.
    engine += EngineSettleSeconds();
    bare += BareSettleSeconds();
  }
  const double steps = static_cast<double>(state.iterations()) * SETTLE_STEPS;
  // Both totals are in seconds: 0.01 s over 200 steps would show as 50 microseconds.
  state.counters["engine_us_per_step"] = engine / steps * 1e6;
  state.counters["box2d_us_per_step"] = bare / steps * 1e6;
  state.counters["engine_over_box2d"] = engine / bare;
}
BENCHMARK(BM_PhysicsEngineVsBareBox2D)->Unit(benchmark::kMillisecond);

// One step of a pile at rest (every body asleep): what the engine adds when nothing moves.
void BM_PhysicsRestingStep(benchmark::State& state) {
  Scene scene;
  BuildEngine(scene);
  // Both piles get 600 untimed steps, 12 simulated seconds, to come to rest before measuring
  // starts.
  for (int i = 0; i < 600; ++i) scene.Tick(STEP);
  std::unique_ptr<b2World> world = BuildBare();
  for (int i = 0; i < 600; ++i) world->Step(STEP, 8, 3);
  double engine = 0.0;
  double bare = 0.0;
  for (auto _ : state) {
    auto start = Clock::now();
    scene.Tick(STEP);
    // One reading ends the engine's span and starts that of bare Box2D, so no time falls between
    // them.
    auto middle = Clock::now();
    world->Step(STEP, 8, 3);
    auto end = Clock::now();
    engine += std::chrono::duration<double>(middle - start).count();
    bare += std::chrono::duration<double>(end - middle).count();
  }
  const double steps = static_cast<double>(state.iterations());
  state.counters["engine_us_per_step"] = engine / steps * 1e6;
  state.counters["box2d_us_per_step"] = bare / steps * 1e6;
}
BENCHMARK(BM_PhysicsRestingStep)->Unit(benchmark::kMicrosecond);

// Building the 50 bodies (with their colliders and zones) and destroying them again, with one
// step between, as in play (Box2D's broad phase only forgets new shapes in a step).
void BM_PhysicsCreateDestroy50(benchmark::State& state) {
  Scene scene;
  // Asking for the physics world before the loop keeps any set-up done on first use out of the
  // first timed build.
  PhysicsWorld::Of(scene);
  double create = 0.0;
  double destroy = 0.0;
  for (auto _ : state) {
    const auto start = Clock::now();
    BuildEngine(scene);
    const auto built = Clock::now();
    // This step lies between the two timed spans and counts towards neither.
    scene.Tick(STEP);
    const auto stepped = Clock::now();
    // Everything BuildEngine creates is a root, so this empties the scene for the next pass.
    // Destroy would put the work off to the end of the frame, outside the timed span.
    for (GameObject* root : scene.Roots()) scene.DestroyImmediate(*root);
    const auto end = Clock::now();
    create += std::chrono::duration<double>(built - start).count();
    destroy += std::chrono::duration<double>(end - stepped).count();
  }
  const double passes = static_cast<double>(state.iterations());
  state.counters["create_us"] = create / passes * 1e6;
  state.counters["destroy_us"] = destroy / passes * 1e6;
}
BENCHMARK(BM_PhysicsCreateDestroy50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace inkleap
