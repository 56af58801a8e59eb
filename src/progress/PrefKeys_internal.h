#pragma once
// The preference keys PrefInfo owns: names of the single keys and builders of the per-level and
// per-mode ones. `n` is written in decimal without leading zeros; M is the mode word, empty for
// normal, which gives forms such as "Multiple_Hint__Level7" and "TotalUnlockedLevel_".

#include <string>
#include <string_view>

#include "progress/GameTypes.h"

namespace inkleap::prefkeys {

inline constexpr std::string_view TOTAL_HINT = "TotalHint";
inline constexpr std::string_view TOTAL_SKIP = "TotalSkip";
inline constexpr std::string_view TOTAL_COIN = "TotalCoin";
inline constexpr std::string_view ADS = "Ads";
inline constexpr std::string_view HARDEST_MODE_PHASE = "Hardest_Mode_Phase";
inline constexpr std::string_view NEXT_LEVEL_TIME = "Next_Level_Time";
inline constexpr std::string_view LAST_SPIN_TIME = "Last_Spin_Time";
inline constexpr std::string_view TOTAL_TIME_TO_SPIN = "Total_Time_To_Spin";
inline constexpr std::string_view IS_LAST_SPIN = "Is_Last_Spin";
inline constexpr std::string_view CURRENT_DAILY_REWARD = "Current_Daily_Reward";
inline constexpr std::string_view GET_LAST_DAILY_REWARD = "Get_Last_Daily_Reward";
inline constexpr std::string_view GIFT_PROGRESS = "Gift_Progress";
inline constexpr std::string_view LAST_FREE_COIN_TIME_SHOP = "Last_FreeCoin_Time_Shop";
inline constexpr std::string_view TOTAL_SECONDS_TO_FREE_COIN = "Total_Seconds_To_FreeCoin";
inline constexpr std::string_view FACEBOOK_SERVICE = "FACEBOOK_SERVICE";
inline constexpr std::string_view FACEBOOK_SERVICE_LEVEL = "FACEBOOK_SERVICE_LEVEL";
inline constexpr std::string_view FACEBOOK_SERVICE_FREQUENT = "FACEBOOK_SERVICE_FREQUENT";
inline constexpr std::string_view LAST_PLAYER_PASSED_DATA = "Last_Player_Passed_Data";
inline constexpr std::string_view LAST_UNLOCKED_LEVELS_DATA = "Last_Unlocked_Levels_Data";

// Kept by the social offer; PrefInfo only reads them into the cloud record.
inline constexpr std::string_view SHARE_GAME = "ShareGame";
inline constexpr std::string_view INVITE_GAME = "InviteGame";
inline constexpr std::string_view LIKE_FAN_PAGE = "LikeFanPage";

// The mode word of a mode with storage; asserts the mode has storage.
std::string_view ModeWord(GameMode mode);

// "Finish_Level" + n for normal, "Finish_" + M + "_Level" + n otherwise.
std::string Finish(int level, GameMode mode);
// "TotalStar_Level" + n for normal, "TotalStar_" + M + "_Level" + n otherwise.
std::string TotalStar(int level, GameMode mode);
// "Hint_Level" + n for normal, "Hint_" + M + "_Level" + n otherwise.
std::string Hint(int level, GameMode mode);
// "Multiple_Hint_" + M + "_Level" + n.
std::string MultipleHint(int level, GameMode mode);
// "Did_Received_FreeHint_Level" + n + "_" + M.
std::string ReceivedFreeHint(int level, GameMode mode);
// "Level" + n + M + "Passed".
std::string Passed(int level, GameMode mode);
// "SelectedLevel" for normal, "Selected" + M + "Level" otherwise.
std::string Selected(GameMode mode);
// "TotalUnlockedLevel_" + M.
const std::string& TotalUnlocked(GameMode mode);
// "RemindUpdate_Version_" + code.
std::string RemindUpdate(int code);
// "DidShowHardestModeNotification_AtPhase_" + phase.
std::string HardestModeNotification(int phase);

}  // namespace inkleap::prefkeys
