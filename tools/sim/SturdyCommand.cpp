// inkleap-sim sturdy [LEVEL ...]: how forgiving a level is. Its hint lines are replayed eight more
// times, each time all of them moved or turned a little as a player's hand would (0.08 units to
// each side, up and down, 5 degrees each way about each line's centre, and two mixes), and the line
// tells how many of those still win: "normal/7: 7/8 sturdy (fails: turned +5°)". A level that only
// its exact hint wins is a pixel hunt.

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "SimCommands.h"
#include "SimSession.h"

namespace inkleap::sim {

namespace {

// One nudge of every hint line: moved by `shift`, then turned by `degrees` about its own centre.
struct Nudge {
  const char* name;
  Vec2 shift;
  float degrees;
};

constexpr Nudge NUDGES[] = {
    {"right 0.08", {0.08f, 0.0f}, 0.0f},    {"left 0.08", {-0.08f, 0.0f}, 0.0f},
    {"up 0.08", {0.0f, 0.08f}, 0.0f},       {"down 0.08", {0.0f, -0.08f}, 0.0f},
    {"turned +5°", {0.0f, 0.0f}, 5.0f},     {"turned -5°", {0.0f, 0.0f}, -5.0f},
    {"up-right, +3°", {0.05f, 0.05f}, 3.0f}, {"down-left, -3°", {-0.05f, -0.05f}, -3.0f},
};

Stroke Nudged(const Stroke& line, const Nudge& nudge) {
  Vec2 centre{};
  for (Vec2 p : line) centre += p;
  centre = centre / static_cast<float>(line.size());
  const float radians = nudge.degrees * DEG2RAD;
  const float c = std::cos(radians), s = std::sin(radians);
  Stroke moved;
  moved.reserve(line.size());
  for (Vec2 p : line) {
    const Vec2 d = p - centre;
    moved.push_back(centre + Vec2{d.x * c - d.y * s, d.x * s + d.y * c} + nudge.shift);
  }
  return moved;
}

// Whether the level is won with every hint line nudged.
Result<bool> WinsNudged(const SimLevel& level, const SimArgs& args, const Nudge& nudge) {
  Result<std::unique_ptr<SimSession>> session = SimSession::Open(level, args.seed);
  if (!session) return Error{session.ErrorMessage()};
  if (Result<void> ready = (*session)->WaitUntilReady(); !ready) return Error{ready.ErrorMessage()};
  std::vector<Stroke> lines = (*session)->HintStrokes();
  if (lines.empty()) return Error{"the level has no hint lines"};
  for (Stroke& line : lines) line = Nudged(line, nudge);
  return (*session)->Play(lines, args.seconds, true).won;
}

}  // namespace

int RunSturdy(const SimArgs& args, std::ostream& out, std::ostream& err) {
  Result<int> failed = ForEachLevel(LevelsFolder(args), args.levels, out, [&](const SimLevel& level) -> Result<void> {
    int wins = 0;
    std::string fails;
    for (const Nudge& nudge : NUDGES) {
      Result<bool> won = WinsNudged(level, args, nudge);
      if (!won) return Error{won.ErrorMessage()};
      if (*won) {
        ++wins;
      } else {
        fails += (fails.empty() ? "" : ", ") + std::string(nudge.name);
      }
    }
    out << level.name << ": " << wins << "/" << std::size(NUDGES) << " sturdy";
    if (!fails.empty()) out << " (fails: " << fails << ")";
    out << "\n";
    return {};
  });
  if (!failed) {
    err << "inkleap-sim: " << failed.ErrorMessage() << "\n";
    return 1;
  }
  return *failed == 0 ? 0 : 1;
}

}  // namespace inkleap::sim
