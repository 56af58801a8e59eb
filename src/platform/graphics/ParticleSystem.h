#pragma once
// CPU particles for short effects: bursts and a steady rate, a lifetime, a speed, a size that can
// shrink or grow, a colour that fades out, gravity, an emission shape, and circles, squares, stars or
// an icon as the particle. Memory for `MaxParticles()` particles is taken once when the system wakes
// (or when the capacity changes); playing never allocates. Random picks come from the scene's Random,
// so a run is the same for the same seed. The system simulates in LateUpdate, after the game has
// moved it, with scaled frame time unless told to use unscaled time.

#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/graphics/Renderer.h"

namespace inkleap {

// A value picked uniformly between min and max for each particle (equal ends: a constant).
struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;
  constexpr FloatRange() = default;
  constexpr FloatRange(float value) : min(value), max(value) {}
  constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
  constexpr bool operator==(const FloatRange&) const = default;
};

// Where particles start and which way they go.
enum class EmissionShape : uint8_t {
  Point,   // from the origin, in every direction
  Circle,  // from inside (or on the edge of) a circle of `radius`, straight outward
  Cone,    // from a base `radius` wide across `direction`, spread up to `angle` either side of it
};

// What each particle looks like.
enum class ParticleShape : uint8_t { Circle, Square, Star, Icon };

// Whether live particles move with the object (Local) or stay where they were emitted (World).
enum class SimulationSpace : uint8_t { Local, World };

// How each particle's start colour is chosen.
enum class StartColorMode : uint8_t {
  Constant,       // startColor
  RandomBetween,  // a random blend of startColor and startColor2
  RandomPick,     // startColor or startColor2, evenly
};

// `count` particles at `time` seconds into the cycle, repeated `cycles` times `interval` apart.
struct ParticleBurst {
  float time = 0.0f;
  int count = 10;
  int cycles = 1;
  float interval = 0.01f;
};

// One live particle, in the simulation space (world units, degrees).
struct Particle {
  Vec2 position;
  Vec2 velocity;
  float rotation = 0.0f;
  float angularVelocity = 0.0f;
  float startSize = 0.0f;
  float age = 0.0f;
  float lifetime = 1.0f;
  Color startColor;
};

class ParticleSystem : public Renderer {
 public:
  static constexpr int DEFAULT_MAX_PARTICLES = 256;
  // Gravity a gravityModifier of 1 gives, world units per second squared.
  static constexpr float GRAVITY = -9.81f;

  // The timing and the start values of particles.
  struct MainSettings {
    // Length of one emission cycle, seconds.
    float duration = 1.0f;
    // Start a new cycle when one ends (otherwise emission stops after one).
    bool loop = false;
    // Play whenever the object is enabled (from its next frame, so settings made right after
    // adding the component, this switch included, apply).
    bool playOnAwake = true;
    FloatRange startLifetime{1.0f};   // seconds
    FloatRange startSpeed{2.0f};      // world units per second
    FloatRange startSize{0.1f};       // world units across
    FloatRange startRotation{0.0f};   // degrees
    FloatRange angularVelocity{0.0f}; // degrees per second
    StartColorMode colorMode = StartColorMode::Constant;
    Color startColor = Color::White();
    Color startColor2 = Color::White();
    // Multiplies GRAVITY.
    float gravityModifier = 0.0f;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    // Advance with unscaled time (effects that play while the game is paused).
    bool useUnscaledTime = false;
  };
  // How many particles are made.
  struct EmissionSettings {
    // Particles per second while emitting.
    float rateOverTime = 0.0f;
    std::vector<ParticleBurst> bursts{ParticleBurst{}};
  };
  // Where particles start, in the object's local space.
  struct ShapeSettings {
    EmissionShape shape = EmissionShape::Point;
    float radius = 0.0f;         // world units
    float angle = 25.0f;         // cone half-angle, degrees
    float direction = 90.0f;     // cone axis, degrees counter-clockwise from +x (90: up)
    bool fromEdge = false;       // circle: start on the edge instead of inside
  };
  // How a particle changes as it ages, and what it looks like.
  struct LookSettings {
    ParticleShape shape = ParticleShape::Circle;
    // Icon name for ParticleShape::Icon.
    std::string icon;
    int starPoints = 5;
    float starInnerRatio = 0.5f;
    // Size at the end of its life as a multiple of its start size (linear in between).
    float endSizeFactor = 1.0f;
    // Fade alpha to 0 over the life, starting at `fadeStart` (fraction of the life).
    bool fadeOut = true;
    float fadeStart = 0.0f;
  };

  MainSettings main;
  EmissionSettings emission;
  ShapeSettings shape;
  LookSettings look;

  // Starts emitting from the start of a cycle (a system already emitting goes on as it is).
  void Play();
  // Stops emitting; live particles live out their lives.
  void Stop();
  // Removes every live particle (emission goes on if playing).
  void Clear();
  // Emits `count` particles now, playing or not (as many as there is room for).
  void Emit(int count);
  // Advances the system by `seconds` (the frame loop calls this; tools may too).
  void Simulate(float seconds);

  // Emitting (or about to, by playOnAwake), or particles still alive: the system is busy.
  bool IsPlaying() const { return emitting_ || liveCount_ > 0 || (playPending_ && main.playOnAwake); }
  // Not emitting and no particle alive.
  bool IsStopped() const { return !IsPlaying(); }
  bool IsEmitting() const { return emitting_; }
  // Seconds into the current cycle.
  float CycleTime() const { return time_; }

  // Number of live particles.
  int ParticleCount() const { return liveCount_; }
  // The live particles, oldest first.
  std::span<const Particle> Particles() const { return {particles_.data(), static_cast<size_t>(liveCount_)}; }
  // Capacity; changing it frees and clears the live particles (memory comes again with a play).
  int MaxParticles() const { return maxParticles_; }
  void SetMaxParticles(int count);
  // Where the particle memory lives: none until the system first plays or emits, then it stays
  // put.
  const Particle* ParticleStorage() const { return particles_.data(); }

  bool HasContent() const override { return liveCount_ > 0; }
  Rect WorldBounds() const override;
  void Draw(RenderContext& context) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  // Lets go of the particles (and their memory); HoldStorage makes room for maxParticles_.
  void Allocate();
  void HoldStorage();
  void EmitOne(const Mat23& localToWorld, float worldRotation);
  // Fires the bursts due in [from, to) of the cycle.
  void FireBursts(float from, float to, const Mat23& localToWorld, float worldRotation);
  void UpdateBounds();

  std::vector<Particle> particles_;
  std::vector<int> burstsFired_;
  int maxParticles_ = DEFAULT_MAX_PARTICLES;
  int liveCount_ = 0;
  bool emitting_ = false;
  bool playPending_ = false;  // enabled since the last frame: playOnAwake decides at the next one
  float time_ = 0.0f;
  float rateAccumulator_ = 0.0f;
  // Bounds of the live particles in the simulation space, sizes included.
  Rect bounds_{};
  // Scratch of the draw.
  std::vector<Vec2> normals_;
};

}  // namespace inkleap
