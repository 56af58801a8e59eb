#pragma once
// One solution line of a level. Once shown it draws itself point by point over the level, from
// nothing to its full length and again, with its number badge at its start; on a tutorial line a
// hand rides the tip of the line being drawn. The level map decides which lines show.
//
// The line object sits under the level's "Hint" holder: its HintLine holds the points, its first
// child is the badge (a disc with the number on a text below it in the hierarchy), and a tutorial
// line has its hand as a further child. Active and Deactive show and hide the holder (all lines);
// Show and Hide start and stop this line.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/graphics/Material.h"

namespace inkleap {

class Camera;
class GameObject;
class LineRenderer;
struct HintLineDef;

// See the top of this file.
class Hint : public Component {
 public:
  // Width of the line at both ends, world units.
  static constexpr float WIDTH = 0.15f;
  // The timer runs this many times faster than the frame time.
  static constexpr float SPEED = 4.0f;
  // How far behind the line's first point (against the way the line sets off) the badge's centre
  // sits, world units: the number reads as the start of its own line.
  static constexpr float BADGE_GAP = 0.34f;
  // The white halo under the dots, so they read over a draw area's arrows: its width.
  static constexpr float HALO_WIDTH = 0.24f;
  // Drawing orders of the badge's disc and of its number (the line itself draws below both).
  static constexpr int BADGE_ORDER = 5;
  static constexpr int BADGE_TEXT_ORDER = 6;
  static constexpr int LINE_ORDER = 4;

  // The badge's number comes from the file ("number", from 1).
  int number = 1;
  // The hand is shown only on tutorial lines.
  bool isTutorial = false;
  // The line is animating and its badge is visible.
  bool isShown = false;
  // Init has run.
  bool isInit = false;
  // Which child of the "Hint" holder this line is.
  int index = 0;
  // The line object (this object), its line renderer and the halo drawn under it.
  Handle<GameObject> line;
  Handle<LineRenderer> lineRenderer, haloRenderer;
  // The hand of a tutorial line (null on others).
  Handle<GameObject> hand;
  // The line's points (from its HintLine), holder frame.
  std::vector<Vec2> points;
  // Points currently drawn.
  int count = 0;
  // Seconds to the next point (counted down SPEED times faster than the frame time).
  float timer = 0.1f;

  // A line object "Hint N" for `def` under the holder `parent`, with its HintLine, badge and hand.
  static Hint& Create(GameObject& parent, const HintLineDef& def);
  // Seconds of timer between two points of a line of `pointCount` points: 3 / n from 31 points,
  // 0.1 from 11 to 30, 0.2 up to 10 (a long line is drawn in 0.75 s of real time).
  static float StepTime(int pointCount);
  // The look of hint lines when the drawing manager has none set: faint ink in short round dots.
  static Material DefaultMaterial();

  // Reads the points and readies the line, its badge and its hand; shown, drawn from `count`.
  void Init();
  // Where the badge sits: just before the line's first point, against its first direction.
  Vec2 BadgePlace() const;
  // Draws the first `count` points, the halo with them.
  void ShowPoints();
  // Shows the "Hint" holder (all lines) and restarts this line's timer.
  void Active();
  // Hides the "Hint" holder.
  void Deactive();
  // Starts this line (its badge shows).
  void Show();
  // Stops this line where it is (its badge and line hide).
  void Hide();
  // The line is shown and its holder is on screen.
  bool IsShown() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Applies isShown to the badge and the line's look.
  void ShowLook();
  // The badge's disc (first child), null before it exists.
  GameObject* Badge() const;
  // A line starting near the side of the field would put its badge past the screen's edge (the
  // camera fits the screen's width): the badge moves in just far enough to show whole.
  void KeepBadgeOnScreen();

  Handle<Camera> camera_;
};

}  // namespace inkleap
