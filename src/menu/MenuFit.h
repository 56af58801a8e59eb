#pragma once
// Fits the main menu to the screen: the menu rectangle gets the screen-fit table's width (menu
// units) and is scaled so that width fills the canvas; its height is whatever the screen leaves,
// less the header and footer is the list's height, recorded as the menu's topHeight. A screen
// wider than 3:4 gets a 3:4 column in its middle instead. It also keeps the scroll content tall
// enough for the grid on show and for the jump to the last chapter.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace inkleap {

class MenuFit : public Component {
 public:
  // The width the menu's layout is drawn for, menu units (the 9:16 row of the table).
  static constexpr float REFERENCE_WIDTH = 345.0f;
  // Where the level grid starts in the scroll content, below the title, menu units.
  static constexpr float GRID_TOP = 697.0f;
  // The fixed header (counters and carousel) and footer (bottom buttons) over the list, menu units.
  static constexpr float HEADER_HEIGHT = 112.0f;
  static constexpr float FOOTER_HEIGHT = 70.0f;
  // Screens wider than this (width / height) show the menu as a column of WIDE_MENU_WIDTH menu
  // units at this shape in their middle: the 3:4 row of the screen-fit table.
  static constexpr float WIDEST_ASPECT = 0.75f;
  static constexpr float WIDE_MENU_WIDTH = 450.0f;

  // Fits now to a canvas of `canvasUnits` and a screen of `pixels`.
  void Fit(Vec2 canvasUnits, Vec2 pixels);

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void SizeContent();
  // Canvas units the banner strip takes at the bottom of the screen (0 without a banner).
  float BannerInset() const;

  Vec2 fittedCanvas_{};
  float contentHeight_ = 0.0f;
  float inset_ = 0.0f;
};

}  // namespace inkleap
