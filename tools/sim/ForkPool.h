#pragma once
// Runs independent pieces of work in child processes, a few at a time. The game's managers are
// process-wide, so two simulated levels cannot share a process's threads; a forked child gets its
// own copy of everything. Each piece's answer comes back as text, in the order of the pieces, so
// what a caller computes does not depend on how many children ran it.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace inkleap::sim {

// The children to run at once by default: INKLEAP_JOBS when set, else half the cores (at least 1).
int DefaultJobs();

// Runs work(0) … work(count − 1) in up to `jobs` children (in this process when `jobs` ≤ 1 or
// there is one piece) and returns their answers; an answer is empty when its child died before
// giving it. `work` must not print: a child's output would interleave with the others'.
std::vector<std::optional<std::string>> ForkMap(size_t count, int jobs,
                                                const std::function<std::string(size_t index)>& work);

}  // namespace inkleap::sim
