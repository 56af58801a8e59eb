#include "results/RewardLook_internal.h"

#include <string_view>

#include "theme/ThemeColors.h"

namespace inkleap {

namespace {

void Override(Color& field, const ThemeColors& theme, std::string_view name) {
  if (const auto it = theme.ui.find(name); it != theme.ui.end()) field = it->second;
}

}  // namespace

RewardLook LoadRewardLook() {
  RewardLook look;
  look.palette = LoadHudPalette();
  // LoadHudPalette has logged a theme it could not read; the defaults then stay quietly.
  Result<ThemeColors> theme = LoadThemeColors(DefaultThemeDirectory());
  if (!theme) return look;
  Override(look.video, *theme, "buttonVideo");
  Override(look.videoShade, *theme, "buttonVideoShadow");
  Override(look.coin, *theme, "coinGold");
  Override(look.coinShade, *theme, "coinGoldShade");
  return look;
}

}  // namespace inkleap
