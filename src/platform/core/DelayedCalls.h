#pragma once
// Delayed calls of named steps: "call Hide in 0.7 s", cancelled by name or by owner.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace inkleap {

class Component;
class Time;

class DelayedCalls {
 public:
  explicit DelayedCalls(const Time& time) : time_(time) {}

  // Calls `call` once `delaySeconds` of scaled time have passed, then every `repeatSeconds` if > 0.
  void Add(Component* owner, std::string name, float delaySeconds, float repeatSeconds, std::function<void()> call);
  void Cancel(const Component* owner, std::string_view name);
  void CancelAll(const Component* owner);
  bool IsPending(const Component* owner, std::string_view name) const;

  // Runs the calls that are due, in the order they fall due; calls added meanwhile wait for the next frame.
  void RunDue();

 private:
  struct Call {
    Component* owner;
    std::string name;
    double due;
    float repeatSeconds;
    std::function<void()> call;
    bool cancelled = false;
  };
  const Time& time_;
  std::vector<Call> calls_;
  std::vector<size_t> due_;  // the calls due this frame, its memory kept
  bool running_ = false;
};

}  // namespace inkleap
