#pragma once
// The desktop's clipboard through SDL (the window must be open).

#include "platform/services/Clipboard.h"

namespace inkleap {

class SdlClipboard final : public IClipboard {
 public:
  bool SetText(std::string_view text) override;
};

}  // namespace inkleap
