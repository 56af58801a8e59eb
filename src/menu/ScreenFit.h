#pragma once
// Fitting the game to the screen's shape: a table from the screen's aspect (width / height) to the
// menu's width and the camera's orthographic size, and the component that applies it to the main
// camera (and to the menu's rectangle) at start and whenever the screen is resized.

#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace inkleap {

class Canvas;
class RectTransform;

// What the table gives for one screen shape.
struct ScreenFitValues {
  float menuWidth = 0.0f;   // width of the menu's rectangle, reference units
  float cameraSize = 0.0f;  // the main camera's orthographic size (half the visible height), world units

  constexpr bool operator==(const ScreenFitValues&) const = default;
};

// One row of the table: the aspect it is made for and its values.
struct ScreenFitRow {
  float ratio = 0.0f;  // width / height
  ScreenFitValues values;
};

// A row matches an aspect within this distance.
inline constexpr float SCREEN_FIT_TOLERANCE = 0.02f;

// The table's rows in the order they are tried (portrait phones first, then tablets).
std::span<const ScreenFitRow> ScreenFitRows();
// The values for a screen without a shape (no height).
inline constexpr ScreenFitValues SCREEN_FIT_FALLBACK{257.0f, 8.0f};
// For an aspect that no row matches (a desktop window of any shape) the camera shows the whole
// field: at least this half height, and at least this half width.
inline constexpr float FIELD_FIT_HALF_HEIGHT = 5.0f;
inline constexpr float FIELD_FIT_HALF_WIDTH = 2.9f;

// The values of the first row whose ratio is within SCREEN_FIT_TOLERANCE of `aspect`; else the
// fallback's menu width with a camera that shows the whole field.
ScreenFitValues FitScreen(float aspect);
// The same for a screen of `pixels` (width, height).
ScreenFitValues FitScreen(Vec2 pixels);

// Applies the table to the scene's main camera at start and on every resize (read from the scene's
// InputState service), and gives the menu's rectangle its width, keeping its height. The root
// canvases follow the screen's width when it is narrower than the reference (a tall phone) and its
// height when it is wider (a tablet, a desktop window), so the HUD keeps its size around the field
// instead of growing over it.
class ScreenFit : public Component {
 public:
  // The menu rectangle to widen (optional); its height is kept and recorded as TopHeight().
  void SetMenuRect(RectTransform* menu);
  // Values applied last (zero before the first fit).
  ScreenFitValues Applied() const { return applied_; }
  // The menu's width, reference units.
  float MenuWidth() const { return applied_.menuWidth; }
  // The menu rectangle's height when it was last fitted, reference units (0 without a menu rect).
  float TopHeight() const { return topHeight_; }
  // Fits to a screen of `pixels` now.
  void Apply(Vec2 pixels);

 protected:
  void Start() override;
  void Update() override;

 private:
  // The screen size from the InputState service, else the main camera's.
  Vec2 CurrentScreen() const;
  // Sets every root canvas to follow the width or the height of a screen of `pixels`.
  void FitCanvases(Vec2 pixels);

  Handle<RectTransform> menu_;
  ScreenFitValues applied_{};
  float topHeight_ = 0.0f;
  FoundComponents<Canvas> canvases_;  // the scene's canvases, found again only once it changed
};

}  // namespace inkleap
