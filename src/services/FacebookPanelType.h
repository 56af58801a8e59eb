#pragma once
// The social offer's pages.

#include <cstdint>

namespace inkleap {

enum class FacebookPanelType : int32_t { Share = 0, Invite = 1, Fanpage = 2, None = 3 };

}  // namespace inkleap
