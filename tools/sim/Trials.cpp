/*
 * Plays trials in child processes and brings their outcomes back as text. PlayTrials has ForkMap
 * run PlayTrial and Encode for each index, then Decode rebuilds the outcomes in order. Encode and
 * Decode must list the same fields in the same order, since the text carries no names. Each
 * failure stays in its own slot, so one bad trial does not discard the others.
 */
#include "Trials.h"

#include <sstream>

#include "ForkPool.h"

namespace inkleap::sim {

namespace {

// An outcome as a line of text for the trip back from a child; "!why" for an error.
std::string Encode(const Result<PlayOutcome>& outcome) {
  if (!outcome) return "!" + outcome.ErrorMessage();
  std::ostringstream text;
  // Nine significant digits bring a float back exactly; the stream's default of six would not.
  text.precision(9);
  text << outcome->won << ' ' << outcome->medals << ' ' << outcome->inkLeft << ' ' << outcome->maxInk << ' '
       << outcome->seconds << ' ' << outcome->strokes << ' ' << outcome->frames;
  return text.str();
}

Result<PlayOutcome> Decode(const std::optional<std::string>& text) {
  if (!text) return Error{"the trial's process died"};
  // A success begins with the won flag, so a leading '!' can only mark an error. Empty text passes
  // this test and fails in the reads below.
  if (!text->empty() && text->front() == '!') return Error{text->substr(1)};
  std::istringstream in(*text);
  PlayOutcome outcome;
  in >> outcome.won >> outcome.medals >> outcome.inkLeft >> outcome.maxInk >> outcome.seconds >> outcome.strokes >>
      outcome.frames;
  // One check covers all the fields, because after a failed read the later ones fail too.
  if (!in) return Error{"a trial's answer was garbled"};
  return outcome;
}

}  // namespace

Result<PlayOutcome> PlayTrial(const SimLevel& level, uint64_t seed, const std::vector<Stroke>& strokes,
                              double seconds) {
  Result<std::unique_ptr<SimSession>> session = SimSession::OpenReady(level, seed);
  if (!session) return Error{session.ErrorMessage()};
  return (*session)->Play(strokes, seconds, true);
}

std::vector<Result<PlayOutcome>> PlayTrials(const SimLevel& level, uint64_t seed,
                                            const std::vector<std::vector<Stroke>>& trials, int jobs,
                                            double seconds) {
  const std::vector<std::optional<std::string>> answers =
      ForkMap(trials.size(), jobs, [&](size_t i) { return Encode(PlayTrial(level, seed, trials[i], seconds)); });
  std::vector<Result<PlayOutcome>> outcomes;
  outcomes.reserve(answers.size());
  for (const std::optional<std::string>& answer : answers) outcomes.push_back(Decode(answer));
  return outcomes;
}

}  // namespace inkleap::sim
