#pragma once
// Runs the routines of a scene once a frame, in the order they were started.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Routine.h"

namespace inkleap {

class Component;
class Time;

// Identifies a started routine; 0 is "none".
using RoutineId = uint64_t;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs `routine` at once until it first waits, then once a frame; owned by `owner`.
  RoutineId Start(Component* owner, Routine routine);
  // Stops one routine (safe from inside any routine, itself included).
  void Stop(RoutineId id);
  // Stops every routine of `owner`.
  void StopAll(const Component* owner);
  bool IsRunning(RoutineId id) const;
  // Routines still running.
  size_t Count() const;

  // Resumes every routine whose wait is over; routines started during this pass wait for the next.
  void ResumeAll();

 private:
  struct Entry {
    RoutineId id = 0;
    Component* owner = nullptr;
    Routine::CoroutineHandle root;
    bool stopped = false;
    bool running = false;
  };

  void Advance(Entry& entry);
  bool IsReady(RoutineWait& wait) const;
  void Stamp(RoutineWait& wait) const;
  void Finish(Entry& entry);
  void Compact();

  const Time& time_;
  std::vector<std::unique_ptr<Entry>> entries_;
  RoutineId nextId_ = 1;
  bool compactPending_ = false;
  int passDepth_ = 0;
};

}  // namespace inkleap
