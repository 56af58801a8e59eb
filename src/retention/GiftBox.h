#pragma once
// The gift box under the result panel: it fills as levels are won for the first time, and after
// every GIFT_LEVELS of them it is ready; a tap then opens one present with a small random prize
// (PresentBox), and the count starts again. The count is the stored "Gift_Progress".

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace inkleap {

class Animator;
class Canvas;
class GameObject;
class Image;
class Text;

class GiftBox : public Component {
 public:
  // The scene's box (the first created), or null.
  inline static GiftBox* Instance = nullptr;

  // First wins that make a gift.
  static constexpr int GIFT_LEVELS = 5;
  // The caption of a ready box.
  static constexpr std::string_view READY_TEXT = "<color=#8C8700>Get your gift now</color>";

  // The canvas the box lives on.
  Handle<Canvas> gameUICanvas;
  Handle<Image> giftImage, progressBarImage;
  // Triggers "Ready" and "Idle".
  Handle<Animator> effectAni;
  Handle<Text> text;
  bool isReady = false;

  // A level was won for the first time: the box fills one step.
  static void LevelWonFirstTime();

  void Ready();
  void Idle();
  // The tap on the box.
  void Open();
  // Shows the stored progress.
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
};

// Builds the box "GiftBox" inside `parent` (the result panel), under its card.
GiftBox& CreateGiftBox(GameObject& parent);

}  // namespace inkleap
