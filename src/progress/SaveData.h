#pragma once
// The cloud record of a player's progress: UserSaveData with one LevelSaveData per finished level.
// Its JSON form (field names as below, in declaration order) is documented in
// docs/progress-record.md. PrefInfo::GetSaveData builds it from the progress store and
// PrefInfo::SetDataFromSave applies it.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace inkleap {

// One finished level in the cloud record.
struct LevelSaveData {
  int level = 0;                    // level number, from 1
  int mode = 0;                     // GameMode value
  int totalStar = 0;                // best medals, 0..3
  bool hint = false;                // the level's hint is fully revealed
  bool didReceiveFreeHint = false;  // the free hint for a three-medal finish was granted
  int multipleHint = -1;            // last revealed hint step, -1 = none

  LevelSaveData() = default;
  // An entry with all six values at once.
  LevelSaveData(int level, int mode, int totalStar, bool hint, bool didReceiveFreeHint, int multipleHint)
      : level(level), mode(mode), totalStar(totalStar), hint(hint), didReceiveFreeHint(didReceiveFreeHint),
        multipleHint(multipleHint) {}

  // Field-wise equality.
  bool operator==(const LevelSaveData&) const = default;
};

// The whole cloud record of one player.
struct UserSaveData {
  std::string id;                                   // the player's social-login id
  std::string userName;                             // the player's display name
  std::vector<LevelSaveData> levelDatas_Normal;     // levels of normal
  std::vector<LevelSaveData> levelDatas_Hardest;    // levels of hardest
  std::vector<LevelSaveData> levelDatas_Daily;      // levels of challenge
  std::vector<LevelSaveData> levelDatas_Halloween;  // levels of halloween
  bool isUsingAds = true;                           // "Ads"
  bool shareGame = false;                           // "ShareGame" is set
  bool inviteGame = false;                          // "InviteGame" is set
  bool likeFanpage = false;                         // "LikeFanPage" is set
  int totalHint = 0;                                // "TotalHint"
  int totalSkip = 0;                                // "TotalSkip"
  int hardestModePhase = 0;                         // "Hardest_Mode_Phase"
  std::string nextLevelTime;                        // "Next_Level_Time", "MM/dd/yyyy HH:mm:ss"
  // What a restore would otherwise lose, carried as optional fields: a record without one (an
  // older game's) leaves that local value as it is.
  std::optional<int> totalCoin;                     // "TotalCoin"
  std::optional<std::vector<int>> pens;             // ids of the owned pens ("Pen" + id is 1)
  std::optional<std::vector<int>> effects;          // ids of the owned effects ("Effect" + id is 1)
  std::optional<int> currentPen;                    // "CurrentPen"
  std::optional<int> currentEffect;                 // "CurrentEffect"
  std::optional<std::map<std::string, int>> settings;  // the settings' stored values by key

  // The record as one line of JSON, every field present (the optional ones when set), in
  // declaration order.
  std::string ToJson() const;
  // Reads a record, checking its shape and the type of every field (not its ranges: those need
  // the catalogue and are checked by PrefInfo::SetDataFromSave). A missing or null level list
  // reads as empty; missing id, userName and flags take the defaults above; the counts, the
  // phase and nextLevelTime are required. Unknown fields are ignored. Errors are returned, not
  // logged, and name the field at fault.
  static Result<UserSaveData> FromJson(std::string_view text);

  // Field-wise equality.
  bool operator==(const UserSaveData&) const = default;
};

}  // namespace inkleap
