#pragma once
// The system clipboard, for what the game hands the player to paste elsewhere (an invite link).

#include <string>
#include <string_view>

namespace inkleap {

class IClipboard {
 public:
  virtual ~IClipboard() = default;
  // Puts `text` on the clipboard; false when the system refused it.
  virtual bool SetText(std::string_view text) = 0;
};

// A clipboard for tests and headless runs: it keeps the last text.
class RecordingClipboard final : public IClipboard {
 public:
  bool SetText(std::string_view text) override {
    text_ = text;
    return true;
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace inkleap
