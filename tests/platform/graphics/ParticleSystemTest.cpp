// Particle systems through real frames of a scene: bursts, lifetimes, capacity, memory that stays
// put, determinism, spaces, gravity and time.

#include <cstring>
#include <vector>

#include "GraphicsTestKit.h"
#include "platform/graphics/ParticleSystem.h"

namespace inkleap {
namespace {

constexpr double FRAME = 1.0 / 60.0;

// Makes a system that fires count particles at time 0 and waits for the test to call Play or Emit,
// as playOnAwake is off. Its 0.1 second cycle is over quickly, so unless a test changes the cycle,
// what remains is the life of the burst.
ParticleSystem& Burst(Scene& scene, int count, float lifetime) {
  GameObject& o = scene.CreateObject("Effect");
  ParticleSystem& ps = o.AddComponent<ParticleSystem>();
  ps.main.startLifetime = lifetime;
  ps.main.duration = 0.1f;
  ps.main.startSpeed = {1.0f, 3.0f};
  ps.emission.bursts = {ParticleBurst{.time = 0.0f, .count = count}};
  ps.main.playOnAwake = false;
  return ps;
}

void RunFrames(Scene& scene, int frames) {
  for (int i = 0; i < frames; ++i) scene.Tick(FRAME);
}

TEST(ParticleSystem, BurstLivesItsLifetimeThenStops) {
  Scene scene;
  ParticleSystem& ps = Burst(scene, 30, 0.5f);
  EXPECT_TRUE(ps.IsStopped());
  ps.Play();
  RunFrames(scene, 1);
  EXPECT_EQ(ps.ParticleCount(), 30);
  EXPECT_FALSE(ps.IsStopped());
  RunFrames(scene, 20);  // a third of a second: all alive, no more emitted
  EXPECT_EQ(ps.ParticleCount(), 30);
  // 41 frames in all are about 0.68 seconds, past the 0.5 second lifetime. The system counts as
  // stopped once it has nothing left to emit and no live particles.
  RunFrames(scene, 20);
  EXPECT_EQ(ps.ParticleCount(), 0);
  EXPECT_TRUE(ps.IsStopped());
  EXPECT_FALSE(ps.IsPlaying());
  // Played again, it bursts again.
  ps.Play();
  RunFrames(scene, 1);
  EXPECT_EQ(ps.ParticleCount(), 30);
}

// How many particles a cycle makes: bursts at their times, repeated bursts, looping, a steady rate.
struct EmissionCase {
  const char* name;
  std::vector<ParticleBurst> bursts;
  float rate;
  float duration;
  bool loop;
  int frames;
  int expected;
  // Whether the cycle is still running after the given frames, even if no burst is left in it.
  bool stillEmitting;
};

TEST(ParticleSystem, EmitsWhatItsCycleSays) {
  // Frames are sixtieths of a second. The repeated burst fires at 0, 0.1 and 0.2 seconds, so 21
  // frames (0.35 seconds) hold 3 x 4 = 12 particles. The looping one restarts every 0.5 seconds,
  // so 72 frames (1.2 seconds) see bursts at 0, 0.5 and 1.0, again 12.
  const EmissionCase cases[] = {
      {"first burst only so far", {{.time = 0, .count = 10}, {.time = 0.5f, .count = 5}}, 0, 1, false, 15, 10, true},
      {"both bursts", {{.time = 0, .count = 10}, {.time = 0.5f, .count = 5}}, 0, 1, false, 45, 15, true},
      {"one cycle, then done", {{.time = 0, .count = 10}, {.time = 0.5f, .count = 5}}, 0, 1, false, 120, 15, false},
      {"repeated burst", {{.time = 0, .count = 4, .cycles = 3, .interval = 0.1f}}, 0, 1, false, 21, 12, true},
      {"looping burst", {{.time = 0, .count = 4}}, 0, 0.5f, true, 72, 12, true},
      {"steady rate", {}, 30, 2, false, 60, 30, true},
  };
  for (const EmissionCase& c : cases) {
    Scene scene;
    // A 100 second lifetime outlasts the longest case, 2 seconds, so the live count equals the
    // number emitted.
    ParticleSystem& ps = Burst(scene, 0, 100.0f);
    ps.emission.bursts = c.bursts;
    ps.emission.rateOverTime = c.rate;
    ps.main.duration = c.duration;
    ps.main.loop = c.loop;
    ps.SetMaxParticles(1000);
    ps.Play();
    RunFrames(scene, c.frames);
    // Bursts must match exactly, while a rate may be one off, as its share per frame is a
    // fraction: 30 per second is half a particle a frame.
    EXPECT_NEAR(ps.ParticleCount(), c.expected, c.rate > 0 ? 1 : 0) << c.name;
    EXPECT_EQ(ps.IsEmitting(), c.stillEmitting) << c.name;
  }
}

TEST(ParticleSystem, StopLetsLiveParticlesFinish) {
  Scene scene;
  ParticleSystem& ps = Burst(scene, 5, 0.5f);
  ps.main.loop = true;
  ps.main.duration = 0.1f;
  ps.emission.rateOverTime = 60.0f;
  ps.Play();
  RunFrames(scene, 10);
  const int alive = ps.ParticleCount();
  EXPECT_GT(alive, 10);
  ps.Stop();
  EXPECT_FALSE(ps.IsEmitting());
  EXPECT_FALSE(ps.IsStopped()) << "live particles keep it busy";
  RunFrames(scene, 1);
  EXPECT_LE(ps.ParticleCount(), alive);
  RunFrames(scene, 40);
  EXPECT_TRUE(ps.IsStopped());
  // Clear empties at once; Emit works while stopped.
  ps.Emit(4);
  EXPECT_EQ(ps.ParticleCount(), 4);
  ps.Clear();
  EXPECT_TRUE(ps.IsStopped());
}

TEST(ParticleSystem, NeverExceedsItsCapacityNorReallocates) {
  Scene scene;
  ParticleSystem& ps = Burst(scene, 500, 2.0f);
  ps.SetMaxParticles(64);
  ps.main.loop = true;
  ps.emission.rateOverTime = 1000.0f;
  ps.Play();
  // Taken after the capacity is set and before the first frame, so a move of the buffer during
  // emission shows up as a different pointer.
  const Particle* storage = ps.ParticleStorage();
  ASSERT_NE(storage, nullptr);
  for (int i = 0; i < 120; ++i) {
    scene.Tick(FRAME);
    ASSERT_LE(ps.ParticleCount(), 64);
    ASSERT_EQ(ps.ParticleStorage(), storage);
  }
  EXPECT_EQ(ps.ParticleCount(), 64);
  ps.Emit(10);
  EXPECT_EQ(ps.ParticleCount(), 64);
}

TEST(ParticleSystem, SameSeedSameParticles) {
  auto run = [](uint64_t seed) {
    Scene scene(seed);
    ParticleSystem& ps = Burst(scene, 20, 1.0f);
    ps.main.startSize = {0.05f, 0.2f};
    ps.main.colorMode = StartColorMode::RandomPick;
    ps.main.startColor2 = Color::Black();
    ps.shape.shape = EmissionShape::Circle;
    ps.shape.radius = 0.5f;
    ps.main.gravityModifier = 1.0f;
    ps.Play();
    RunFrames(scene, 12);
    const auto particles = ps.Particles();
    // Copied out because the scene, and the system with it, is gone when the lambda returns.
    return std::vector<Particle>(particles.begin(), particles.end());
  };
  const std::vector<Particle> a = run(7), b = run(7), c = run(8);
  ASSERT_EQ(a.size(), 20u);
  ASSERT_EQ(b.size(), a.size());
  // Compares raw bytes, so even the smallest floating point difference counts; the sizes were
  // asserted equal first because one length is used for both.
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(Particle)), 0);
  EXPECT_NE(std::memcmp(a.data(), c.data(), a.size() * sizeof(Particle)), 0);
}

TEST(ParticleSystem, EmissionShapesAimTheParticles) {
  Scene scene;
  ParticleSystem& ps = Burst(scene, 50, 1.0f);
  ps.shape.shape = EmissionShape::Cone;
  ps.shape.direction = 90.0f;
  ps.shape.angle = 10.0f;
  ps.Play();
  RunFrames(scene, 1);
  for (const Particle& p : ps.Particles()) {
    // A particle 10 degrees off straight up still has cos 10 = 0.985 of its speed in y, just above
    // the limit.
    EXPECT_GT(p.velocity.y, 0.98f * p.velocity.Length());
  }
  ps.Clear();
  ps.Stop();
  ps.shape.shape = EmissionShape::Circle;
  ps.shape.radius = 2.0f;
  ps.shape.fromEdge = true;
  // Emitted with no frame run before the check, so the particles are still on the rim where they
  // were born.
  ps.Emit(20);
  for (const Particle& p : ps.Particles()) {
    EXPECT_NEAR(p.position.Length(), 2.0f, 1e-4f);
    EXPECT_GT(Dot(p.position, p.velocity), 0.0f) << "outward";
  }
}

TEST(ParticleSystem, LocalParticlesFollowTheirObjectWorldOnesStay) {
  Scene scene;
  ParticleSystem& local = Burst(scene, 10, 1.0f);
  ParticleSystem& world = Burst(scene, 10, 1.0f);
  world.main.simulationSpace = SimulationSpace::World;
  for (ParticleSystem* ps : {&local, &world}) {
    ps->main.startSpeed = 0.0f;
    ps->GetTransform().SetPosition({1, 1});
    ps->Play();
  }
  RunFrames(scene, 1);
  // Moved after the particles exist: local ones are carried along to x = 4, world ones stay where
  // they were emitted, at x = 1.
  for (ParticleSystem* ps : {&local, &world}) ps->GetTransform().SetPosition({4, 0});
  RunFrames(scene, 1);
  EXPECT_NEAR(local.WorldBounds().Center().x, 4.0f, 1e-3f);
  EXPECT_NEAR(world.WorldBounds().Center().x, 1.0f, 1e-3f);
}

TEST(ParticleSystem, GravityAndTimeScale) {
  Scene scene;
  ParticleSystem& scaled = Burst(scene, 1, 5.0f);
  ParticleSystem& unscaled = Burst(scene, 1, 5.0f);
  unscaled.main.useUnscaledTime = true;
  for (ParticleSystem* ps : {&scaled, &unscaled}) {
    ps->main.startSpeed = 0.0f;
    ps->main.gravityModifier = 1.0f;
    ps->Play();
  }
  RunFrames(scene, 31);  // the first frame emits, then half a second falls
  EXPECT_NEAR(scaled.Particles()[0].velocity.y, ParticleSystem::GRAVITY * 0.5f, 0.01f);
  scene.GetTime().SetTimeScale(0.0f);
  RunFrames(scene, 30);
  EXPECT_NEAR(scaled.Particles()[0].age, 0.5f, 1e-3f);
  // At time scale 0 the scaled particle stays at 0.5 seconds while this one gains another 30
  // frames: 0.5 + 0.5 = 1.0.
  EXPECT_NEAR(unscaled.Particles()[0].age, 1.0f, 1e-3f);
}

TEST(ParticleSystem, PlaysOnEnableAndLetsGoWhenHidden) {
  Scene scene;
  GameObject& o = scene.CreateObject("Effect");
  ParticleSystem& ps = o.AddComponent<ParticleSystem>();
  EXPECT_TRUE(ps.IsPlaying());
  scene.Tick(FRAME);
  EXPECT_EQ(ps.ParticleCount(), 10) << "the default burst";
  o.SetActive(false);
  EXPECT_TRUE(ps.IsStopped()) << "a hidden effect is free again";
  o.SetActive(true);
  scene.Tick(FRAME);
  // Ten and not twenty: hiding dropped the old particles and enabling started a new burst.
  EXPECT_EQ(ps.ParticleCount(), 10);
}

TEST(ParticleSystem, DrawsItsParticles) {
  RenderRig rig;
  ParticleSystem& ps = Burst(rig.scene, 1, 1.0f);
  ps.main.startSpeed = 0.0f;
  ps.main.startSize = 1.0f;
  ps.main.startColor = {0.2f, 0.7f, 0.3f, 1.0f};
  ps.look.fadeOut = false;
  ps.GetTransform().SetPosition({-2, 1});
  for (ParticleShape shape : {ParticleShape::Circle, ParticleShape::Square, ParticleShape::Star, ParticleShape::Icon}) {
    ps.look.shape = shape;
    ps.look.icon = "star";
    // Without clearing, particles of the earlier rounds would still lie on the same spot and mix
    // with the new one.
    ps.Clear();
    ps.Emit(1);
    rig.Frame();
    EXPECT_TRUE(Shows(rig.At({-2, 1}), ps.main.startColor, 40)) << "shape " << static_cast<int>(shape);
    // This point is 0.8 right of and above the centre, beyond the corner of a unit square at 0.5,
    // 0.5.
    EXPECT_TRUE(Shows(rig.At({-1.2f, 1.8f}), TEST_BACKGROUND)) << "shape " << static_cast<int>(shape);
  }
  // Half-way through a fade the particle is half see-through.
  ps.look.shape = ParticleShape::Circle;
  ps.look.fadeOut = true;
  ps.Clear();
  ps.Emit(1);
  ps.Simulate(0.5f);
  rig.Frame();
  const Pixel p = rig.At({-2, 1});
  // Green 0.7 over a background of 0.9 at half opacity is 0.8, or 204 of 255.
  EXPECT_NEAR(p.g, (0.7f * 0.5f + 0.9f * 0.5f) * 255.0f, 8.0f);
}

}  // namespace
}  // namespace inkleap
