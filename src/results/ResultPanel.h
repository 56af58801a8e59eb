#pragma once
// The level-complete panel: the level and a congratulation line, the medals popping in one by one,
// the coins the result earns (five per newly earned medal, one otherwise) flying into the coin
// counter, a multiplier video ("x2", "x3" or "x5") for more coins, a free-hint video, and the
// buttons "next" and "retry". After a chapter's last level a congratulation message with the
// chapter's medal total comes before the next level.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "play/ICleanable.h"
#include "progress/GameTypes.h"
#include "ui/IOnBack.h"

namespace inkleap {

class Animator;
class Button;
class Canvas;
class CoinPanel;
class GameObject;
class Image;
class Text;
struct PaletteEntry;

// See the top of this file.
class ResultPanel : public Component, public IOnBack, public ICleanable {
 public:
  // The scene's one result panel (the first created), or null.
  inline static ResultPanel* Instance = nullptr;

  // Seconds before the first medal, between the coins and the first medal, before a medal pops
  // after its sound, and from one medal to the next.
  static constexpr float MEDAL_DELAY_SECONDS = 0.5f;
  static constexpr float FIRST_MEDAL_SECONDS = 0.2f;
  static constexpr float POP_DELAY_SECONDS = 0.1f;
  static constexpr float NEXT_MEDAL_SECONDS = 0.3f;
  // Volume of the medal sounds.
  static constexpr float MEDAL_VOLUME = 0.7f;
  // Coins per newly earned medal, and for a result that earns none.
  static constexpr int COINS_PER_MEDAL = 5;
  static constexpr int COINS_WITHOUT_MEDAL = 1;
  // Where the coins set off, in the reward presenter's frame (units from the canvas' centre).
  static constexpr Vec2 COIN_FROM{20, 70};
  // The multiplier weights: percent chances of x2 and of x3, '-' between them (x5 takes the rest).
  static constexpr std::string_view MULTI_REWARD_WEIGHTS = "100";
  // Seconds a medal's burst lives.
  static constexpr float MEDAL_BURST_SECONDS = 2.0f;
  // Volume of the chapter message's fanfare.
  static constexpr float CHAPTER_WIN_VOLUME = 0.45f;

  // The free-hint notice the daily challenge shows on a first 3-medal win.
  Handle<GameObject> freeHintNotify;
  // The three medals, first to third.
  std::array<Handle<Image>, 3> medalImages2;
  Handle<Text> congratText, coinText, doubleRewardText, levelText;
  // Set when the player leaves by next or retry; stops the medal routine.
  bool press = false;
  // Guards next and retry against double presses.
  bool canPress = true;
  // The level shown.
  int currentLevel = 0;
  // Shown for a first or improved result.
  Handle<GameObject> coinTab;
  // The burst played behind each popping medal (a fresh copy per medal).
  ObjectTemplate effectStar;
  // The multiplier button and its animator (bool "Active": its attention pulse).
  Handle<Button> x2RewardButton;
  Handle<Animator> x2RewardAnimator;
  // The free-hint video button.
  Handle<Button> freeHintButton;
  // Coins shown as earned by this result.
  int coinAdd = 0;
  // Coins this result credits (those that fly in): five per new medal, else one. Fixed by SetUp,
  // so the multiplier is worth the whole result even while the medals still pop.
  int resultCoins = 0;
  // The multiplier video was watched: the coins shown are multiplied.
  bool rewarded = false;
  // The medals the level had before this result (3 when no medal coins are due).
  int currentStar = 0;
  // The multiplier weights (percent chances of x2 and x3; the rest is x5).
  std::array<int, 3> multiRewardList{};
  // The multiplier drawn for this result: 2, 3 or 5.
  int multiReward = 2;
  // The coin display's animator (trigger "Active": a pop as the coins shown change).
  Handle<Animator> coinPanel;
  // The coin counter on the panel: the coins fly into it.
  Handle<CoinPanel> coinCounter;

  // Shows the panel, registers it with the back stack and takes the HUD's input.
  void Active();
  // Fills it for a win of `level` with `totalStar` medals (0: a skip) and starts the medals.
  void SetUp(int level, int totalStar);
  // Its buttons.
  void NextLevel();
  void Retry();
  // The multiplier: stores the extra coins, then asks for the video that grants them.
  void X2CoinReward();
  // The free-hint video, while the hint manager allows one.
  void WatchAdFreeHint();
  // The multiplier video was watched: the coins shown multiplied, the button spent.
  void UpdateRewarded();
  // The free-hint video was watched: one hint and a message saying so.
  void OnWatchAd();
  // The back key: closes the panel and goes home.
  void OnBack() override;
  std::string_view ClassName() const override { return "ResultPanel"; }
  // Asks for an interstitial, then fires the closing animation, whose end hides the panel.
  void Back();
  // Its own close: click sound, Back(), pops the back stack.
  void Close();
  // Tells the back stack the panel finished hiding and hides it.
  void Deactive();
  // Hidden medals, white and at scale 1; the buttons armed again; "+0" coins.
  void Clean() override;
  bool IsActive() const;
  // coinText = "+" followed by coinAdd.
  void SetCoin();
  // Starts the win fireworks (the panel's opening animation calls this).
  void WinStartEffect();
  // The medals have popped and every coin of the result has landed.
  bool IsSettled() const { return settled_; }
  // "#RRGGBBAA" of `c`.
  static std::string HexConverter(Color c);
  // The weights parsed from `weights` ("a-b-c"; missing pieces are 0).
  static std::array<int, 3> ParseMultiRewardWeights(std::string_view weights);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Routine PrepareMedal(int totalStar);
  Routine MedalPop(int index);
  Routine WaitForMessage();
  // Asks for the interstitial once the medals have popped and the coins landed, so an ad never
  // hides them.
  Routine OfferInterstitialWhenSettled();
  // Fires the coin display's "Active".
  void PopCoinPanel();
  // Stores the coins the multiplier video will grant.
  void StoreRewardCoin(int coins);
  void ShowAdButtons();

  bool closeStepAdded_ = false;
  bool medalsDone_ = false;
  bool settled_ = false;
};

// The texts of the message after a chapter's last level.
struct ChapterMessage {
  std::string header, body, footer;
};

// The message for finishing `chapter` (1-based) of `mode` with `medals` of `maximum`: the chapter
// and the next one named and coloured after `materials` (which may be short: a missing entry is
// an empty name in white), `halloweenColor` for the halloween mode; no footer after the mode's
// last chapter, `lastChapter`.
ChapterMessage MakeChapterMessage(GameMode mode, int chapter, int lastChapter, int medals, int maximum,
                                  const std::vector<PaletteEntry>& materials, Color halloweenColor);

// Builds the hidden panel "ResultPanel" on `canvas`, with its "NextLevel", "Retry",
// "X2CoinReward", "WatchAdFreeHint" and "BackToHome" buttons and its coin counter.
ResultPanel& CreateResultPanel(Canvas& canvas);

}  // namespace inkleap
