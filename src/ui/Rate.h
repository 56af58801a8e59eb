#pragma once
// The rating prompt: one to five stars; five go to the store's rating page, fewer ask for the
// reasons. Its exit variant doubles as the question before leaving the game. "Rate" is stored
// only once the player has been to the rating page this prompt opened, and came back after at
// least two seconds there; being away from the game for any other reason stores nothing.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/graphics/Sprite.h"
#include "platform/services/DateTime.h"
#include "ui/Panel.h"

namespace inkleap {

class Canvas;
class GameObject;
class Image;
class Text;
class Toggle;

class Rate : public Panel {
 public:
  // The first prompt created; null before and after.
  inline static Rate* Instance = nullptr;

  static constexpr const char* RATE_KEY = "Rate";
  // Seconds on the rating page that count as having rated.
  static constexpr double RATED_AFTER_SECONDS = 2.0;
  static constexpr std::array<const char*, 5> RATE_TEXTS{"BAD", "NOT THAT BAD", "NOT THAT GOOD", "OK", "EXCELLENT!!!"};

  Handle<Text> exitText, rateText;
  bool isTypeOfExit = false;
  std::vector<Handle<Image>> stars;
  Handle<GameObject> ratePanel, exitPanel, feedbackPanel;
  Handle<Image> submitButtn, submitReviewBtn;
  Sprite selectedSprite, notSelectedSprite;
  std::vector<Handle<Toggle>> toggles;
  Color selectedCOlor{1.0f, 0.83137256f, 0.0f, 1.0f};
  Color notSelectedCOlor{0.6431373f, 0.6431373f, 0.6431373f, 1.0f};
  int selectedIndex = -1;
  // When the rating page was opened from this showing of the prompt; none until then.
  std::optional<DateTime> openRateTime;
  // The submit buttons' face colours beside their sprites: live, and not yet live.
  Color liveColor = Color::FromRgb(0x37C26E);
  Color idleColor = Color::FromRgb(0xC3C7D3);

  std::string_view ClassName() const override { return "Rate"; }
  void Init() override {}
  // Opens the prompt: the rating variant, or the exit variant.
  virtual void Active(bool isTypeOfExit);
  virtual bool IsActive() const { return Panel::IsActive(); }
  void SelectStar(int index);
  void Submit();
  void Review(int option);
  void SubmitReview();
  void RateUs() { OpenRate(); }
  void OpenRate();
  // Quits in the exit variant, closes otherwise.
  void Quit();
  void Close() override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  Routine CloseAfterThanks();
  void SetSubmitLook(const Handle<Image>& button, bool live);
};

// The rating prompt on `canvas`.
Rate& CreateRatePanel(Canvas& canvas);

}  // namespace inkleap
