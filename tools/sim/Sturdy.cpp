/*
 * Replays a level's hint lines under small shifts and turns and sorts the results into wins and
 * named losses. CountSturdy builds one trial per entry of NUDGES, each holding all the hint lines,
 * and passes them to PlayTrials as one batch. A lost trial is only recorded, while a trial that
 * could not be played ends the count with its error.
 */
#include "Sturdy.h"

#include <cmath>

#include "Trials.h"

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
  // The centre is the mean of the points, so closely spaced points pull it towards them.
  Vec2 centre{};
  for (Vec2 p : line) centre += p;
  centre = centre / static_cast<float>(line.size());
  const float radians = nudge.degrees * DEG2RAD;
  const float c = std::cos(radians), s = std::sin(radians);
  Stroke moved;
  moved.reserve(line.size());
  for (Vec2 p : line) {
    const Vec2 d = p - centre;
    // The turn acts on the offset from the centre and the shift comes after, so the shift is not
    // turned. At +5° an offset of (1, 0) becomes about (0.996, 0.087), counterclockwise with y up.
    moved.push_back(centre + Vec2{d.x * c - d.y * s, d.x * s + d.y * c} + nudge.shift);
  }
  return moved;
}

}  // namespace

Result<SturdyCount> CountSturdy(const SimLevel& level, uint64_t seed, double seconds, int jobs) {
  std::vector<Stroke> lines;
  for (const HintLineDef& hint : level.file->content.hints) lines.push_back(hint.points);
  if (lines.empty()) return Error{"the level has no hint lines"};
  std::vector<std::vector<Stroke>> trials;
  for (const Nudge& nudge : NUDGES) {
    std::vector<Stroke>& nudged = trials.emplace_back();
    for (const Stroke& line : lines) nudged.push_back(Nudged(line, nudge));
  }
  const std::vector<Result<PlayOutcome>> outcomes = PlayTrials(level, seed, trials, jobs, seconds);
  SturdyCount count;
  count.of = static_cast<int>(std::size(NUDGES));
  for (size_t i = 0; i < outcomes.size(); ++i) {
    if (!outcomes[i]) return Error{outcomes[i].ErrorMessage()};
    if (outcomes[i]->won) {
      ++count.wins;
    } else {
      // Outcomes keep the order of the trials, which were built in the order of NUDGES, so i names
      // the nudge.
      count.fails.push_back(NUDGES[i].name);
    }
  }
  return count;
}

}  // namespace inkleap::sim
