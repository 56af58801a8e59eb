/*
 * Searches a level for the win that uses least ink by playing batches of candidate strokes. Solve
 * builds a Search and runs it once: Explore plays random layouts and collects the wins, Seeds
 * picks the cheapest of different kinds, and Refine redraws their numbers round by round while
 * Step narrows each one. Every batch goes through Play, which counts trials against the budget and
 * keeps the overall best in result_, so the answer is complete whenever the loops stop. Random
 * numbers are drawn before a batch is played and in a fixed order, which a repeatable search
 * depends on.
 */
#include "Solver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "SearchRandom.h"
#include "Trials.h"

namespace inkleap::sim {

namespace {

// Trials played at once while exploring.
constexpr size_t EXPLORE_BATCH = 32;
// Share of the budget spent exploring when a win turns up early.
constexpr double EXPLORE_SHARE = 0.45;
// Share of exploring trials that draw one stroke (the rest draw two).
constexpr double SINGLE_SHARE = 0.4;
// Distinct wins refined at once, each by a population of this size keeping its cheapest few.
constexpr size_t MAX_SEEDS = 4;
// With four seeds a full refinement round costs 4 x 12 = 48 trials.
constexpr size_t POPULATION = 12;
constexpr size_t ELITE = 3;
// Spread of the refinement's draws around its mean, in the shapes' [0, 1] numbers.
constexpr double START_SPREAD = 0.06;
// Floor for the spread; without it the draws would settle onto the mean and every later trial
// would repeat the same strokes.
constexpr double MIN_SPREAD = 0.004;

using Layout = std::vector<std::pair<Shape, int>>;  // each stroke's shape and area

// Gives four layouts per area, so 8 for a level with two areas.
std::vector<Layout> SingleLayouts(size_t areas) {
  std::vector<Layout> layouts;
  for (size_t a = 0; a < areas; ++a) {
    for (Shape shape : {Shape::Dot, Shape::Line, Shape::Arc, Shape::Cup}) layouts.push_back({{shape, int(a)}});
  }
  return layouts;
}

// Pairs are ordered and may share an area, because the strokes are drawn one after the other and
// dot then arc is a different attempt from arc then dot. That makes 9 layouts per ordered pair of
// areas: 36 for two areas.
std::vector<Layout> PairLayouts(size_t areas) {
  std::vector<Layout> layouts;
  const Shape shapes[] = {Shape::Dot, Shape::Line, Shape::Arc};
  for (size_t a = 0; a < areas; ++a) {
    for (size_t b = 0; b < areas; ++b) {
      for (Shape first : shapes) {
        for (Shape second : shapes) layouts.push_back({{first, int(a)}, {second, int(b)}});
      }
    }
  }
  return layouts;
}

Candidate RandomCandidate(const Layout& layout, SearchRandom& random) {
  Candidate candidate;
  for (auto [shape, area] : layout) {
    StrokeGene gene{shape, area, {}};
    for (size_t i = 0; i < ShapeParams(shape); ++i) gene.params.push_back(random.Uniform());
    candidate.push_back(std::move(gene));
  }
  return candidate;
}

std::vector<double> Flatten(const Candidate& candidate) {
  std::vector<double> numbers;
  for (const StrokeGene& gene : candidate) numbers.insert(numbers.end(), gene.params.begin(), gene.params.end());
  return numbers;
}

// The reverse of Flatten: `shape` supplies the shapes, areas and parameter counts, and only the
// numbers are replaced. `numbers` must hold at least as many values as the genes have parameters,
// in the same order. Draws that stray outside the range are pulled back, so 1.03 becomes 1.
Candidate WithNumbers(Candidate shape, const std::vector<double>& numbers) {
  size_t at = 0;
  for (StrokeGene& gene : shape) {
    for (double& p : gene.params) p = std::clamp(numbers[at++], 0.0, 1.0);
  }
  return shape;
}

// A distinct kind of win: its shapes and areas.
std::string KindOf(const Candidate& candidate) {
  // A dot in area 0 followed by an arc in area 1 gives "dot+arc:0:1"; the numbers are left out, so
  // two such wins at different places count as one kind.
  std::string kind = DescribeCandidate(candidate);
  for (const StrokeGene& gene : candidate) kind += ":" + std::to_string(gene.area);
  return kind;
}

struct Scored {
  Candidate candidate;
  float ink = std::numeric_limits<float>::infinity();  // infinite when lost
};

// One refinement: the mean and spread of its draws, and the cheapest win of its own.
struct Refinement {
  // Also the template for new draws: its shapes and areas stay fixed during refinement while the
  // numbers move. The mean and spread hold one entry per flattened number of this candidate.
  Scored best;
  std::vector<double> mean, spread;
};

class Search {
 public:
  // Keeps a reference to the level, which must outlive the search, and reads its file at once, so
  // the file has to be loaded beforehand. The clock starts here, not in Run.
  Search(const SimLevel& level, const SolveOptions& options)
      : level_(level), options_(options), areas_(AreasOf(*level.file)), random_(options.seed),
        start_(std::chrono::steady_clock::now()) {}

  Result<SolveResult> Run() {
    // Both phases need an area to place strokes in: layouts are built per area, and genes look
    // theirs up by index.
    if (areas_.empty()) return Error{"the level has no draw area"};
    if (Result<void> explored = Explore(); !explored) return Error{explored.ErrorMessage()};
    if (Result<void> refined = Refine(); !refined) return Error{refined.ErrorMessage()};
    result_.wallSeconds = Elapsed();
    return result_;
  }

 private:
  double Elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }
  int Left() const { return options_.trials - result_.trials; }
  bool OutOfTime() {
    if (Elapsed() <= options_.seconds) return false;
    // The loops ask for the time only after seeing that trials are left, so a search that used up
    // its whole budget is not reported as cut short. A batch already under way is never
    // interrupted.
    result_.stoppedByClock = Left() > 0;
    return true;
  }

  // Plays a batch; records the cheapest win; gives each candidate's ink (infinite when lost).
  Result<std::vector<float>> Play(const std::vector<Candidate>& batch) {
    std::vector<std::vector<Stroke>> strokes;
    for (const Candidate& candidate : batch) strokes.push_back(DrawCandidate(candidate, areas_));
    // Every trial gets the same seed, so candidates differ only in their strokes. Outcome i is
    // matched with batch entry i below.
    const std::vector<Result<PlayOutcome>> outcomes = PlayTrials(level_, options_.seed, strokes, options_.jobs);
    std::vector<float> inks;
    for (size_t i = 0; i < outcomes.size(); ++i) {
      if (!outcomes[i]) return Error{outcomes[i].ErrorMessage()};
      ++result_.trials;
      const PlayOutcome& outcome = outcomes[i].Value();
      result_.maxInk = outcome.maxInk;
      inks.push_back(outcome.won ? InkUsed(outcome) : std::numeric_limits<float>::infinity());
      if (!outcome.won) continue;
      if (result_.firstWin == 0) result_.firstWin = result_.trials;
      // The strict comparison keeps the earlier of two equally cheap wins. `found` is tested first
      // because the ink starts at 0, which no win could undercut.
      if (!result_.found || inks.back() < result_.ink) {
        result_.found = true;
        result_.ink = inks.back();
        result_.medals = outcome.medals;
        result_.strokes = strokes[i];
        result_.shapes = DescribeCandidate(batch[i]);
      }
    }
    return inks;
  }

  Result<void> Explore() {
    const std::vector<Layout> singles = SingleLayouts(areas_.size()), pairs = PairLayouts(areas_.size());
    // With 600 trials the share is 270. Whole batches of 32 are played, so exploring ends after
    // nine of them, at 288. Without a win it goes on through the rest of the budget, unless the
    // hint gives refinement a start anyway.
    const int share = static_cast<int>(options_.trials * EXPLORE_SHARE);
    while (Left() > 0 && (result_.trials < share || (!result_.found && !options_.fromHint)) && !OutOfTime()) {
      std::vector<Candidate> batch;
      while (batch.size() < EXPLORE_BATCH && static_cast<int>(batch.size()) < Left()) {
        // The choice between one and two strokes comes before the choice of layout; drawing from
        // one joint list would let the far more numerous pairs crowd out the singles.
        const std::vector<Layout>& pool = random_.Uniform() < SINGLE_SHARE ? singles : pairs;
        batch.push_back(RandomCandidate(pool[random_.Index(pool.size())], random_));
      }
      Result<std::vector<float>> inks = Play(batch);
      if (!inks) return Error{inks.ErrorMessage()};
      for (size_t i = 0; i < batch.size(); ++i) {
        if (std::isfinite((*inks)[i])) {
          wins_.push_back({batch[i], (*inks)[i]});
          ++result_.explorationWins;
          const bool oneTouch = batch[i].size() == 1 && (batch[i][0].shape == Shape::Dot || batch[i][0].shape == Shape::Line);
          if (oneTouch) ++result_.singleTouchWins;
        }
      }
    }
    result_.explored = result_.trials;
    return {};
  }

  // The refinements' starting points: the hint (when asked) and the cheapest wins of distinct kinds.
  std::vector<Refinement> Seeds() {
    std::vector<Scored> starts;
    if (options_.fromHint) {
      Candidate hint;
      for (const HintLineDef& line : level_.file->content.hints) hint.push_back(PathThrough(line.points, areas_));
      // Zero ink marks the hint as not played yet; Refine looks for it. The hint takes one of the
      // MAX_SEEDS places, leaving three for explored wins.
      if (!hint.empty()) starts.push_back({hint, 0.0f});
    }
    // Cheapest first, so the first win met of each kind is its best. The stable sort leaves ties
    // in the order they were played, which keeps the choice repeatable.
    std::stable_sort(wins_.begin(), wins_.end(), [](const Scored& a, const Scored& b) { return a.ink < b.ink; });
    std::vector<std::string> kinds;
    for (const Scored& win : wins_) {
      if (starts.size() >= MAX_SEEDS) break;
      const std::string kind = KindOf(win.candidate);
      if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) continue;
      kinds.push_back(kind);
      starts.push_back(win);
    }
    std::vector<Refinement> seeds;
    for (const Scored& start : starts) {
      std::vector<double> mean = Flatten(start.candidate);
      seeds.push_back({start, mean, std::vector<double>(mean.size(), START_SPREAD)});
    }
    return seeds;
  }

  Result<void> Refine() {
    std::vector<Refinement> seeds = Seeds();
    // The hint seed has not been played yet: it counts as a win only once it is.
    if (options_.fromHint && !seeds.empty() && seeds.front().best.ink == 0.0f) {
      Result<std::vector<float>> inks = Play({seeds.front().best.candidate});
      if (!inks) return Error{inks.ErrorMessage()};
      // A hint that loses gets infinite ink but stays as a seed: draws around it go on, and the
      // first one that wins replaces it.
      seeds.front().best.ink = inks->front();
    }
    while (!seeds.empty() && Left() > 0 && !OutOfTime()) {
      std::vector<Candidate> batch;
      std::vector<size_t> owner;
      for (size_t s = 0; s < seeds.size(); ++s) {
        // The last round may be short and is filled seed by seed: with 24 trials left, the first
        // two seeds get 12 each and the others none.
        for (size_t k = 0; k < POPULATION && static_cast<int>(batch.size()) < Left(); ++k) {
          std::vector<double> numbers = seeds[s].mean;
          for (size_t d = 0; d < numbers.size(); ++d) numbers[d] += seeds[s].spread[d] * random_.Normal();
          batch.push_back(WithNumbers(seeds[s].best.candidate, numbers));
          owner.push_back(s);
        }
      }
      Result<std::vector<float>> inks = Play(batch);
      if (!inks) return Error{inks.ErrorMessage()};
      for (size_t s = 0; s < seeds.size(); ++s) {
        // The current best competes with the new wins, so a round can never make a seed worse.
        std::vector<Scored> elite{seeds[s].best};
        for (size_t i = 0; i < batch.size(); ++i) {
          if (owner[i] == s && std::isfinite((*inks)[i])) elite.push_back({batch[i], (*inks)[i]});
        }
        Step(seeds[s], elite);
      }
    }
    return {};
  }

  // Moves a refinement's mean and spread to its cheapest wins; shrinks the spread when none won.
  static void Step(Refinement& seed, std::vector<Scored>& elite) {
    std::stable_sort(elite.begin(), elite.end(), [](const Scored& a, const Scored& b) { return a.ink < b.ink; });
    // Has to come before the erase, which may leave the list empty. On a tie the old best stays,
    // as it entered the list first.
    if (std::isfinite(elite.front().ink)) seed.best = elite.front();
    std::erase_if(elite, [](const Scored& s) { return !std::isfinite(s.ink); });
    if (elite.size() > ELITE) elite.resize(ELITE);
    // One win has no deviation to learn from, so the search closes in on the best instead: the
    // spread goes 0.06, 0.042, 0.0294 and reaches the floor after eight such rounds.
    if (elite.size() < 2) {
      for (double& s : seed.spread) s = std::max(MIN_SPREAD, s * 0.7);
      seed.mean = Flatten(seed.best.candidate);
      return;
    }
    std::vector<std::vector<double>> numbers;
    for (const Scored& s : elite) numbers.push_back(Flatten(s.candidate));
    for (size_t d = 0; d < seed.mean.size(); ++d) {
      double mean = 0, variance = 0;
      for (const auto& n : numbers) mean += n[d];
      mean /= numbers.size();
      for (const auto& n : numbers) variance += (n[d] - mean) * (n[d] - mean);
      seed.mean[d] = mean;
      // Averaging with the old spread keeps a few close wins from collapsing the search at once:
      // 0.06 with a deviation of 0.02 becomes 0.04.
      seed.spread[d] = std::max(MIN_SPREAD, 0.5 * seed.spread[d] + 0.5 * std::sqrt(variance / numbers.size()));
    }
  }

  const SimLevel& level_;
  SolveOptions options_;
  // Genes refer to areas by their index in this list, so its order must not change during a
  // search.
  std::vector<AreaBox> areas_;
  SearchRandom random_;
  std::chrono::steady_clock::time_point start_;
  SolveResult result_;
  std::vector<Scored> wins_;  // exploring wins
};

}  // namespace

Result<SolveResult> Solve(const SimLevel& level, const SolveOptions& options) {
  if (!level.file) return Error{"the level's file is not loaded"};
  return Search(level, options).Run();
}

}  // namespace inkleap::sim
