#pragma once
// Routines: C++20 coroutines that wait and resume, owned by a component and run by its scene.
//
//   Routine Pop() {
//     co_await Seconds(0.3f);          // scaled time: frozen while the time scale is 0
//     co_await RealSeconds(0.1f);      // real time: runs while physics is frozen
//     co_await Until([&] { return done; });
//     co_await NextFrame();
//     co_await OtherRoutine();         // runs a nested routine to its end
//   }
//   StartRoutine(Pop());

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace inkleap {

// Resume at the next frame.
struct NextFrame {};
// Resume once this many scaled seconds have passed.
struct Seconds {
  float seconds;
};
// Resume once this many real seconds have passed, whatever the time scale.
struct RealSeconds {
  float seconds;
};
// Resume at the first frame where the predicate holds (checked once a frame).
struct Until {
  std::function<bool()> predicate;
};

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, NextFrame, ScaledSeconds, RealSeconds, Predicate };
  Kind kind = Kind::None;
  double seconds = 0.0;   // duration, turned into a deadline when the scheduler first sees the wait
  double deadline = 0.0;
  bool stamped = false;
  int64_t frameSet = 0;
  std::function<bool()> predicate;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using CoroutineHandle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineWait wait;
    CoroutineHandle child;  // a nested routine this one is waiting for; owned
    std::exception_ptr error;

    ~promise_type() {
      if (child) child.destroy();
    }
    Routine get_return_object() { return Routine(CoroutineHandle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(NextFrame) { return Wait(RoutineWait::Kind::NextFrame, 0.0); }
    std::suspend_always await_transform(Seconds s) { return Wait(RoutineWait::Kind::ScaledSeconds, s.seconds); }
    std::suspend_always await_transform(RealSeconds s) { return Wait(RoutineWait::Kind::RealSeconds, s.seconds); }
    std::suspend_always await_transform(Until u) {
      Wait(RoutineWait::Kind::Predicate, 0.0);
      wait.predicate = std::move(u.predicate);
      return {};
    }
    auto await_transform(Routine nested);

   private:
    std::suspend_always Wait(RoutineWait::Kind kind, double seconds) {
      wait = RoutineWait{};
      wait.kind = kind;
      wait.seconds = seconds;
      return {};
    }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine over to a scheduler or a parent routine.
  CoroutineHandle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(CoroutineHandle handle) : handle_(handle) {}
  CoroutineHandle handle_;
};

// Awaiting a nested routine: it starts at once and runs until it first waits; the parent
// resumes when it ends (the scheduler drives the innermost routine of a chain).
inline auto Routine::promise_type::await_transform(Routine nested) {
  struct Awaiter {
    promise_type& parent;
    CoroutineHandle child;

    bool await_ready() const noexcept { return !child; }
    bool await_suspend(CoroutineHandle) {
      child.resume();
      if (!child.done()) {
        parent.child = std::exchange(child, {});
        return true;
      }
      return false;  // finished without waiting: carry on at once
    }
    void await_resume() {
      if (child) {  // finished inline
        std::exception_ptr error = child.promise().error;
        child.destroy();
        child = {};
        if (error) std::rethrow_exception(error);
      }
    }
    ~Awaiter() {
      if (child) child.destroy();
    }
  };
  return Awaiter{*this, nested.Release()};
}

}  // namespace inkleap
