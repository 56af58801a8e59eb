// Emission and simulation of particles; drawing is in ParticleDraw.cpp.

#include "platform/graphics/ParticleSystem.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace inkleap {

namespace {

// Equal ends return without touching the random sequence, so a constant setting does not shift
// later picks. Swapped ends are put in order first: {3, 1} picks between 1 and 3.
float Pick(Random& random, const FloatRange& range) {
  return range.min == range.max ? range.min : random.Range(std::min(range.min, range.max), std::max(range.min, range.max));
}

Vec2 Direction(float degrees) { return {std::cos(degrees * DEG2RAD), std::sin(degrees * DEG2RAD)}; }

}  // namespace

void ParticleSystem::Awake() {
  Renderer::Awake();
  Allocate();
}

// Only notes the request; LateUpdate acts on it, and a Play or Stop called before then cancels it.
void ParticleSystem::OnEnable() { playPending_ = true; }

void ParticleSystem::OnDisable() {
  // A hidden system does not simulate, so it lets go of its particles and reads as stopped.
  emitting_ = false;
  playPending_ = false;
  liveCount_ = 0;
}

// A pending start is settled before simulating, so a system that plays on awake already emits for
// this frame's time.
void ParticleSystem::LateUpdate() {
  if (playPending_) {
    playPending_ = false;
    if (main.playOnAwake) Play();
  }
  const Time& time = GetTime();
  Simulate(main.useUnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime());
}

void ParticleSystem::Allocate() {
  // The memory comes with the first play: most systems are effects kept in pools, idle for good.
  particles_ = {};
  liveCount_ = 0;
}

// A size that already matches leaves the array alone, so repeated plays reuse the same memory.
void ParticleSystem::HoldStorage() {
  if (particles_.size() != static_cast<size_t>(maxParticles_)) particles_.assign(static_cast<size_t>(maxParticles_), Particle{});
}

void ParticleSystem::SetMaxParticles(int count) {
  assert(count >= 0 && "a particle system cannot hold a negative number of particles");
  maxParticles_ = std::max(0, count);
  Allocate();
}

// The pending flag is dropped even when already emitting, so playOnAwake cannot act again after an
// explicit Play. One fired-cycle counter is set up per burst present now; FireBursts ignores
// bursts added beyond that count until the next start.
void ParticleSystem::Play() {
  playPending_ = false;
  if (emitting_) return;
  HoldStorage();
  emitting_ = true;
  time_ = 0.0f;
  rateAccumulator_ = 0.0f;
  burstsFired_.assign(emission.bursts.size(), 0);
}

void ParticleSystem::Stop() {
  emitting_ = false;
  playPending_ = false;
}

void ParticleSystem::Clear() { liveCount_ = 0; }

// New particles get no simulation step here, so the bounds are refreshed at once to include them.
void ParticleSystem::Emit(int count) {
  if (count > 0) HoldStorage();
  const Transform& t = GetTransform();
  const Mat23& localToWorld = t.LocalToWorld();
  const float rotation = t.Rotation();
  for (int i = 0; i < count && liveCount_ < maxParticles_; ++i) EmitOne(localToWorld, rotation);
  UpdateBounds();
}

void ParticleSystem::EmitOne(const Mat23& localToWorld, float worldRotation) {
  // At capacity the particle is dropped, not queued: FireBursts and the rate loop still count it
  // as emitted.
  if (liveCount_ >= maxParticles_) return;
  Random& random = GetRandom();
  Vec2 position{}, direction{};
  switch (shape.shape) {
    case EmissionShape::Point:
      direction = Direction(random.Range(0.0f, 360.0f));
      break;
    case EmissionShape::Circle: {
      direction = Direction(random.Range(0.0f, 360.0f));
      // The square root spreads particles evenly over the disc's area: a pick of 0.25 gives half
      // the radius, and that inner circle holds a quarter of the area.
      const float r = shape.fromEdge ? shape.radius : shape.radius * std::sqrt(random.Value());
      position = direction * r;
      break;
    }
    case EmissionShape::Cone: {
      const Vec2 axis = Direction(shape.direction);
      position = Perp(axis) * (shape.radius > 0.0f ? random.Range(-shape.radius, shape.radius) : 0.0f);
      // With direction 90 and angle 25, headings fall between 65 and 115 degrees.
      direction = Direction(shape.direction + (shape.angle > 0.0f ? random.Range(-shape.angle, shape.angle) : 0.0f));
      break;
    }
  }
  // Appending after the last live particle keeps the array oldest first.
  Particle& p = particles_[static_cast<size_t>(liveCount_++)];
  const float speed = Pick(random, main.startSpeed);
  // In World space the start point takes the object's full transform, but the velocity only its
  // rotation, so scaling the object does not change the speed. Local values stay untransformed;
  // WorldBounds applies the matrix later.
  if (main.simulationSpace == SimulationSpace::World) {
    p.position = localToWorld.TransformPoint(position);
    p.velocity = Rotate(direction, worldRotation) * speed;
  } else {
    p.position = position;
    p.velocity = direction * speed;
  }
  // The floor keeps the lifetime positive even when the range gives zero or less.
  p.lifetime = std::max(1e-4f, Pick(random, main.startLifetime));
  p.startSize = std::max(0.0f, Pick(random, main.startSize));
  p.rotation = Pick(random, main.startRotation);
  p.angularVelocity = Pick(random, main.angularVelocity);
  p.age = 0.0f;
  switch (main.colorMode) {
    case StartColorMode::Constant:
      p.startColor = main.startColor;
      break;
    case StartColorMode::RandomBetween:
      p.startColor = Lerp(main.startColor, main.startColor2, random.Value());
      break;
    case StartColorMode::RandomPick:
      p.startColor = random.Value() < 0.5f ? main.startColor : main.startColor2;
      break;
  }
}

void ParticleSystem::FireBursts(float from, float to, const Mat23& localToWorld, float worldRotation) {
  for (size_t b = 0; b < emission.bursts.size() && b < burstsFired_.size(); ++b) {
    const ParticleBurst& burst = emission.bursts[b];
    // The counter is a reference into burstsFired_, so progress carries over between calls. With
    // time 0.1, interval 0.2 and 3 cycles, the window [0, 0.35) fires those at 0.1 and 0.3 and
    // leaves the counter at 2 for the one at 0.5.
    for (int& fired = burstsFired_[b]; fired < burst.cycles; ++fired) {
      const float at = burst.time + static_cast<float>(fired) * burst.interval;
      if (at >= to) break;
      // A cycle due before the window (a negative time) is skipped, not fired late.
      if (at < from) continue;
      for (int i = 0; i < burst.count; ++i) EmitOne(localToWorld, worldRotation);
    }
  }
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds < 0.0f) seconds = 0.0f;
  const Transform& t = GetTransform();
  const Mat23& localToWorld = t.LocalToWorld();

  // Age, move and cull the live particles, keeping their order.
  Vec2 gravity{0.0f, GRAVITY * main.gravityModifier};
  // Gravity is a world direction; turning it into local space keeps particles falling down the
  // world when the object is rotated.
  if (main.simulationSpace == SimulationSpace::Local) gravity = t.WorldToLocal().TransformVector(gravity);
  int kept = 0;
  for (int i = 0; i < liveCount_; ++i) {
    // Survivors are compacted in place. The write index never passes the read index, so no unread
    // particle is overwritten.
    Particle p = particles_[static_cast<size_t>(i)];
    p.age += seconds;
    if (p.age >= p.lifetime) continue;
    // Velocity is updated before position, so the move already includes this step's gravity.
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
    p.rotation += p.angularVelocity * seconds;
    particles_[static_cast<size_t>(kept++)] = p;
  }
  liveCount_ = kept;

  // Emit what this stretch of the cycle calls for: new particles start at age 0.
  if (emitting_ && seconds > 0.0f) {
    const float rotation = t.Rotation();
    // The floor matters for looping: with a duration of 0 each step would be 0, remaining would
    // never shrink and the loop would not end.
    const float duration = std::max(1e-3f, main.duration);
    float remaining = seconds;
    while (remaining > 0.0f && emitting_) {
      // A step stops at the cycle's end. With duration 1, time_ 0.9 and 0.3 seconds to cover, the
      // steps are 0.1 and then 0.2 in the next cycle.
      const float step = std::clamp(duration - time_, 0.0f, remaining);
      FireBursts(time_, time_ + step, localToWorld, rotation);
      rateAccumulator_ += emission.rateOverTime * step;
      // Fractions carry over to later steps and across loops: a rate of 10 over 0.25 seconds gives
      // 2.5, so two particles now and 0.5 kept.
      while (rateAccumulator_ >= 1.0f) {
        EmitOne(localToWorld, rotation);
        rateAccumulator_ -= 1.0f;
      }
      time_ += step;
      remaining -= step;
      if (time_ >= duration - 1e-6f) {
        if (main.loop) {
          time_ = 0.0f;
          // Clearing the counters lets every burst fire again in the new cycle.
          std::fill(burstsFired_.begin(), burstsFired_.end(), 0);
        } else {
          time_ = duration;
          // Ends the loop and drops the leftover time; live particles go on ageing in later calls.
          emitting_ = false;
        }
      }
    }
  }
  UpdateBounds();
}

void ParticleSystem::UpdateBounds() {
  if (liveCount_ == 0) {
    bounds_ = {};
    return;
  }
  Vec2 lo = particles_[0].position, hi = lo;
  float largest = 0.0f;
  for (int i = 0; i < liveCount_; ++i) {
    const Particle& p = particles_[static_cast<size_t>(i)];
    lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y)};
    hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y)};
    largest = std::max(largest, p.startSize);
  }
  // Half the largest size, times the growth over the life; squares and stars reach √2 further when turned.
  const float reach = 0.5f * largest * std::max(1.0f, look.endSizeFactor) * 1.4143f;
  bounds_ = InflateBounds({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, reach);
}

Rect ParticleSystem::WorldBounds() const {
  if (main.simulationSpace == SimulationSpace::World) return bounds_;
  return TransformBounds(GetTransform().LocalToWorld(), bounds_);
}

}  // namespace inkleap
