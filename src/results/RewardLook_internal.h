#pragma once
// The colours of the result panel and the reward presenter: the HUD's palette plus the theme's
// video purple and coin golds.

#include "platform/core/Math.h"
#include "play/GameUIKit.h"

namespace inkleap {

struct RewardLook {
  HudPalette palette;
  Color video = Color::FromRgb(0x8A4FE0);
  Color videoShade = Color::FromRgb(0x6A35B8);
  Color coin = Color::FromRgb(0xFFB627);
  Color coinShade = Color::FromRgb(0xE0870F);
  // Sparks where a coin sets off (pale gold) and where it lands (warm gold).
  Color sparkStart = Color::FromRgb(0xFFF1B8);
  Color sparkLand = Color::FromRgb(0xFFC83D);
};

// The look from the shipped theme; what cannot be read keeps its default.
RewardLook LoadRewardLook();

}  // namespace inkleap
