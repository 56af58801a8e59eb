/*
 * Drives the hub through the calls the game makes on it for the device, the store page, the fan
 * page and the leaderboard, and reads the results back from scripted and recording services. The
 * scene from AdsTest has already run one frame, so the hub has found its children before a test
 * begins. The last test needs no scene.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/services/AdsTestScene.h"
#include "services/MyGiftCode.h"
#include "services/StorePage.h"

namespace inkleap {
namespace {

using Names = std::vector<std::string>;

class HubOperationsTest : public test::AdsTest {};

TEST_F(HubOperationsTest, TheHubFindsItsChildrenAndAnswersForTheDevice) {
  EXPECT_EQ(MasterControl::Instance, hub);
  EXPECT_EQ(hub->adsController.Get(), ctr);
  EXPECT_TRUE(hub->firebaseManager && hub->firebaseManager->isReady) << "the analytics manager was started";
  EXPECT_NE(ctr->FirstAdapter(), nullptr);
  EXPECT_EQ(hub->currentRewardType, RewardType::NotUsing);
  // Asked before and after the install, so an answer remembered from the first call would fail.
  EXPECT_FALSE(hub->CheckAppInstallation("com.example.puzzle"));
  apps.Install("com.example.puzzle");
  EXPECT_TRUE(hub->CheckAppInstallation("com.example.puzzle")) << "the system's answer";
  EXPECT_FALSE(hub->CheckAppInstallation("com.example.other"));
  clock.Set(DateTime::Local(2026, 7, 4, 9, 30, 0));
  EXPECT_EQ(hub->GetTime(), DateTime::Local(2026, 7, 4, 9, 30, 0));
}

TEST_F(HubOperationsTest, StoreFanPageMessagesAndLeaderboard) {
  // Drops whatever start-up logged, so the list below holds only these calls.
  analytics.Clear();
  hub->ToStore();
  hub->ToFanpage();
  hub->OnMessageReceived("daily", "ignored");
  EXPECT_EQ(urls.Opened(), (Names{"https://play.google.com/store/apps/details?id=com.inkleap.game"}))
      << "the fan page opens nothing";
  EXPECT_EQ(analytics.Names(), (Names{"CLICK_FANPAGE", "CLICK_NOTI_daily"}));

  test::LogCapture log;
  EXPECT_FALSE(OpenStorePage(*scene, "com.x&id=evil").Ok()) << "an identifier is not a query";
  EXPECT_EQ(urls.Opened().size(), 1u);

  Names board;
  // The callback is still unset, and the call must cope with that.
  hub->PushScore();  // no leaderboard yet: nothing
  hub->onPushScore = [&] { board.push_back("SubmitScoreClassic"); };
  hub->onShowLeaderBoard = [&] { board.push_back("Init"); };
  hub->PushScore();
  hub->ShowLeaderBoard();
  EXPECT_EQ(board, (Names{"SubmitScoreClassic", "Init"}));
}

TEST(AdsRecords, RewardTypeNamesAndTheWrappersTextCleanUp) {
  const std::vector<std::string> names = {"Hint",     "Skip",   "Star",     "FreeHint",  "NotUsing",
                                          "Spin",     "X2Coin", "MoreSpin", "CoinInShop"};
  // The position in the list is the enum's number, so the order matters: 0 is Hint, 8 is
  // CoinInShop, and 9 has no name.
  for (int value = 0; value < static_cast<int>(names.size()); ++value) {
    EXPECT_EQ(RewardTypeName(static_cast<RewardType>(value)), names[value]);
  }
  EXPECT_EQ(RewardTypeName(static_cast<RewardType>(9)), std::nullopt);

  // Carriage returns go and line feeds stay; an absent text becomes an empty one.
  EXPECT_EQ(MyAPIExtention::CheckCorrect("a\r\nb\r"), "a\nb");
  EXPECT_EQ(MyAPIExtention::CheckCorrect(std::nullopt), "");
}

}  // namespace
}  // namespace inkleap
