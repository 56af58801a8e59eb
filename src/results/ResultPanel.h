#pragma once
// The level-complete panel: the medals won, a congratulation line, and the buttons "next" and
// "retry".

#include <array>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "play/ICleanable.h"
#include "ui/IOnBack.h"

namespace inkleap {

class Canvas;
class GameObject;
class Image;
class Text;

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

  // The free-hint notice the daily challenge shows on a first 3-medal win.
  Handle<GameObject> freeHintNotify;
  // The three medals, first to third.
  std::array<Handle<Image>, 3> medalImages2;
  Handle<Text> congratText, levelText;
  // Set when the player leaves by next or retry; stops the medal routine.
  bool press = false;
  // Guards next and retry against double presses.
  bool canPress = true;
  // The level shown.
  int currentLevel = 0;
  // The medals the level had before this result (3 when a replay earns no new medal).
  int currentStar = 0;

  // Shows the panel, registers it with the back stack and takes the HUD's input.
  void Active();
  // Fills it for a win of `level` with `totalStar` medals (0: a skip) and starts the medals.
  void SetUp(int level, int totalStar);
  // Its buttons.
  void NextLevel();
  void Retry();
  // The back key: closes the panel and goes home.
  void OnBack() override;
  std::string_view ClassName() const override { return "ResultPanel"; }
  // Fires the closing animation, whose end hides the panel.
  void Back();
  // Its own close: click sound, Back(), pops the back stack.
  void Close();
  // Tells the back stack the panel finished hiding and hides it.
  void Deactive();
  // Hidden medals, white and at scale 1; the buttons armed again.
  void Clean() override;
  bool IsActive() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Routine PrepareMedal(int totalStar);
  Routine MedalPop(int index);

  bool closeStepAdded_ = false;
};

// Builds the hidden panel "ResultPanel" on `canvas`, with its "NextLevel" and "Retry" buttons.
ResultPanel& CreateResultPanel(Canvas& canvas);

}  // namespace inkleap
