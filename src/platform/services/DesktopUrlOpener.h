#pragma once
// The desktop's way to open a web address: `xdg-open URL`, started as a program with an argument
// vector (never through a shell, so no character of the address is interpreted) and not waited
// for: a thread of its own reaps it when it ends.

#include <string>

#include "platform/services/UrlOpener.h"

namespace inkleap {

class DesktopUrlOpener final : public IUrlOpener {
 public:
  // The program that opens addresses, looked up on PATH.
  static constexpr const char* DEFAULT_PROGRAM = "xdg-open";

  // Opens addresses with `program` (a name on PATH or a path), given the address as its only
  // argument.
  explicit DesktopUrlOpener(std::string program = DEFAULT_PROGRAM) : program_(std::move(program)) {}

  Result<void> Open(std::string_view url) override;

 private:
  std::string program_;
};

}  // namespace inkleap
