#pragma once
// Result<T>: a value or a readable error, for failures of content and of the outside world
// (a bad file, a damaged database, a refused request). Programmer mistakes are asserts instead.

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace inkleap {

// The error side of a Result: one clear line for a log or a message.
struct Error {
  std::string message;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(Error error) : state_(std::move(error)) {}

  bool Ok() const { return state_.index() == 0; }
  explicit operator bool() const { return Ok(); }

  T& Value() & { assert(Ok() && "Result holds an error"); return std::get<0>(state_); }
  const T& Value() const& { assert(Ok() && "Result holds an error"); return std::get<0>(state_); }
  T&& Value() && { assert(Ok() && "Result holds an error"); return std::get<0>(std::move(state_)); }
  T* operator->() { return &Value(); }
  const T* operator->() const { return &Value(); }
  T& operator*() & { return Value(); }

  const std::string& ErrorMessage() const { assert(!Ok() && "Result holds a value"); return std::get<1>(state_).message; }

 private:
  std::variant<T, Error> state_;
};

// Result of an operation that yields nothing but may fail.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error.message)), failed_(true) {}

  bool Ok() const { return !failed_; }
  explicit operator bool() const { return Ok(); }
  const std::string& ErrorMessage() const { return error_; }

 private:
  std::string error_;
  bool failed_ = false;
};

}  // namespace inkleap
