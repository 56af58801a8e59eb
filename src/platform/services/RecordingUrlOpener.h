#pragma once
// A URL opener for tests and headless runs: it checks each address like the desktop one and keeps
// the accepted ones in order instead of opening them.

#include <string>
#include <vector>

#include "platform/services/UrlOpener.h"

namespace inkleap {

class RecordingUrlOpener final : public IUrlOpener {
 public:
  Result<void> Open(std::string_view url) override;

  // Every accepted address, oldest first.
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace inkleap
