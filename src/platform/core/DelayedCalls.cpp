#include "platform/core/DelayedCalls.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace inkleap {

void DelayedCalls::Add(Component* owner, std::string name, float delaySeconds, float repeatSeconds,
                       std::function<void()> call) {
  calls_.push_back({owner, std::move(name), time_.TimeSinceStart() + std::max(0.0f, delaySeconds), repeatSeconds,
                    std::move(call)});
}

void DelayedCalls::Cancel(const Component* owner, std::string_view name) {
  for (auto& c : calls_) {
    if (c.owner == owner && c.name == name) c.cancelled = true;
  }
}

void DelayedCalls::CancelAll(const Component* owner) {
  for (auto& c : calls_) {
    if (c.owner == owner) c.cancelled = true;
  }
}

bool DelayedCalls::IsPending(const Component* owner, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return !c.cancelled && c.owner == owner && c.name == name; });
}

void DelayedCalls::RunDue() {
  if (running_) return;
  running_ = true;
  const double now = time_.TimeSinceStart() + 1e-6;
  // Order by due time (stable, so equal times keep the order they were added in): an insertion
  // sort into a kept buffer, as a call repeating every frame must not allocate.
  std::vector<size_t>& due = due_;
  due.clear();
  for (size_t i = 0; i < calls_.size(); ++i) {
    if (!calls_[i].cancelled && calls_[i].due <= now) due.push_back(i);
  }
  for (size_t k = 1; k < due.size(); ++k) {
    const size_t index = due[k];
    size_t j = k;
    for (; j > 0 && calls_[index].due < calls_[due[j - 1]].due; --j) due[j] = due[j - 1];
    due[j] = index;
  }
  for (size_t i : due) {
    if (calls_[i].cancelled) continue;
    // Moved out while it runs (the vector may grow meanwhile), not copied: a copy of a call with
    // a large capture allocates, every time a repeating one falls due.
    std::function<void()> call = std::move(calls_[i].call);
    const bool repeats = calls_[i].repeatSeconds > 0.0f;
    if (repeats) {
      calls_[i].due += calls_[i].repeatSeconds;
    } else {
      calls_[i].cancelled = true;
    }
    try {
      call();
    } catch (const std::exception& e) {
      DebugLog("delayed call " + calls_[i].name + " failed: " + e.what());
    } catch (...) {
      DebugLog("delayed call " + calls_[i].name + " failed");
    }
    if (repeats) calls_[i].call = std::move(call);  // back for its next time
  }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
  running_ = false;
}

}  // namespace inkleap
