#pragma once
// Building blocks of the physics tests: a scene with its world, bodies made in one line, frames,
// and a component that records the contact events its object receives.

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace inkleap::test {

inline constexpr double FRAME = 1.0 / 60.0;

inline void Frames(Scene& scene, int count, double seconds = FRAME) {
  for (int i = 0; i < count; ++i) scene.Tick(seconds);
}

// One frame of exactly one fixed step.
inline void Step(Scene& scene, int count = 1) { Frames(scene, count, Time::FIXED_DELTA_TIME); }

// A static box (a collider without a body) centred at `center`.
inline BoxCollider2D& StaticBox(Scene& scene, Vec2 center, Vec2 size, std::string name = "ground") {
  GameObject& object = scene.CreateObject(std::move(name));
  object.GetTransform().SetPosition(center);
  return object.AddComponent<BoxCollider2D>(size);
}

// An object with a body of `type` and a box collider.
inline Rigidbody2D& BodyBox(Scene& scene, Vec2 center, Vec2 size, BodyType type = BodyType::Dynamic,
                            std::string name = "box") {
  GameObject& object = scene.CreateObject(std::move(name));
  object.GetTransform().SetPosition(center);
  auto& body = object.AddComponent<Rigidbody2D>(type);
  object.AddComponent<BoxCollider2D>(size);
  return body;
}

inline Rigidbody2D& BodyCircle(Scene& scene, Vec2 center, float radius, BodyType type = BodyType::Dynamic,
                               std::string name = "ball") {
  GameObject& object = scene.CreateObject(std::move(name));
  object.GetTransform().SetPosition(center);
  auto& body = object.AddComponent<Rigidbody2D>(type);
  object.AddComponent<CircleCollider2D>(radius);
  return body;
}

// Records every contact hook with the step it arrived in.
class ContactLog : public Component {
 public:
  struct Entry {
    std::string hook;
    std::string other;
    uint64_t step;
  };
  std::vector<Entry> entries;
  std::vector<Collision2D> collisions;

  int Count(const std::string& hook) const {
    int n = 0;
    for (const auto& e : entries) n += e.hook == hook ? 1 : 0;
    return n;
  }

 protected:
  void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
  void OnTriggerStay2D(Collider2D& other) override { Note("stay", other); }
  void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }
  void OnCollisionEnter2D(const Collision2D& collision) override {
    collisions.push_back(collision);
    Note("collision", *collision.collider);
  }

 private:
  void Note(const char* hook, Collider2D& other) {
    entries.push_back({hook, other.GetGameObject().Name(), PhysicsWorld::Of(GetScene()).StepCount()});
  }
};

}  // namespace inkleap::test
