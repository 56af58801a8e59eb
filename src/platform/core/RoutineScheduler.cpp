/*
 * Steps coroutines once a frame and frees them when they end, fail or are stopped. Start and
 * ResumeAll both drive an entry through Advance, which resumes the innermost routine of its chain;
 * a stopped entry then goes through Finish, which destroys the coroutine. Emptied entries leave
 * the list in Compact, and only while no pass is under way, so a routine may start or stop others
 * without upsetting a loop above it.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace inkleap {

namespace {
// Float totals drift by a few ulps; a wait counts as over this close to its deadline.
constexpr double DEADLINE_TOLERANCE = 1e-6;

Routine::CoroutineHandle Leaf(Routine::CoroutineHandle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}

// Walks down from the root, since a routine is found here only through its parent: in root -> a ->
// b, the parent of b is a. Given the root as leaf it returns the root, so Advance deals with that
// case first.
Routine::CoroutineHandle ParentOf(Routine::CoroutineHandle root, Routine::CoroutineHandle leaf) {
  Routine::CoroutineHandle h = root;
  while (h.promise().child && h.promise().child != leaf) h = h.promise().child;
  return h;
}

std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (auto& entry : entries_) {
    if (entry->root) entry->root.destroy();
  }
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->owner = owner;
  entry->root = routine.Release();
  // An empty routine yields 0, the "none" id; the number taken above is skipped.
  if (!entry->root) return 0;
  // Entries live on the heap, so this reference survives a reallocation of entries_ when the
  // routine starts others.
  Entry& started = *entry;
  entries_.push_back(std::move(entry));
  // While the depth is above zero, nested Start and Stop calls leave the list uncompacted, so
  // `started` can still be read below.
  ++passDepth_;
  Advance(started);
  --passDepth_;
  const RoutineId id = started.id;
  if (started.stopped) Finish(started);
  if (passDepth_ == 0) Compact();
  return id;
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& entry : entries_) {
    if (entry->id == id && !entry->stopped) {
      // Set before Finish, which leaves a running routine alone; Advance sees the flag when the
      // resume returns.
      entry->stopped = true;
      Finish(*entry);
      break;
    }
  }
  if (passDepth_ == 0) Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (auto& entry : entries_) {
    if (entry->owner == owner && !entry->stopped) {
      entry->stopped = true;
      Finish(*entry);
    }
  }
  if (passDepth_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [id](const auto& e) { return e->id == id && !e->stopped; });
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

void RoutineScheduler::ResumeAll() {
  ++passDepth_;
  const size_t count = entries_.size();  // routines started during the pass wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (entry.stopped) continue;
    Advance(entry);
    if (entry.stopped) Finish(entry);
  }
  --passDepth_;
  if (passDepth_ == 0) Compact();
}

bool RoutineScheduler::IsReady(RoutineWait& wait) const {
  using Kind = RoutineWait::Kind;
  if (wait.kind == Kind::None) return true;
  // A timed or predicate wait cannot end in the frame that set it: one set in frame 5 is first
  // tested in frame 6, even for zero seconds.
  if (time_.FrameCount() <= wait.frameSet) return false;
  switch (wait.kind) {
    case Kind::NextFrame: return true;
    case Kind::ScaledSeconds: return time_.TimeSinceStart() >= wait.deadline - DEADLINE_TOLERANCE;
    case Kind::RealSeconds: return time_.RealtimeSinceStartup() >= wait.deadline - DEADLINE_TOLERANCE;
    case Kind::Predicate: return !wait.predicate || wait.predicate();
    case Kind::None: break;
  }
  return true;
}

void RoutineScheduler::Stamp(RoutineWait& wait) const {
  if (wait.stamped) return;
  wait.stamped = true;
  wait.frameSet = time_.FrameCount();
  if (wait.kind == RoutineWait::Kind::ScaledSeconds) wait.deadline = time_.TimeSinceStart() + wait.seconds;
  if (wait.kind == RoutineWait::Kind::RealSeconds) wait.deadline = time_.RealtimeSinceStartup() + wait.seconds;
}

// Resumes the innermost routine of the chain while its waits are over; a finished nested
// routine hands control back to its parent in the same frame.
void RoutineScheduler::Advance(Entry& entry) {
  while (!entry.stopped) {
    Routine::CoroutineHandle leaf = Leaf(entry.root);
    bool ready = false;
    try {
      ready = IsReady(leaf.promise().wait);
    } catch (...) {  // a wait's predicate failed: that routine stops, the others go on
      DebugLog("routine stopped by an error in its wait: " + Describe(std::current_exception()));
      entry.stopped = true;
      return;
    }
    if (!ready) return;
    // Cleared before the resume, because clearing afterwards would wipe the wait the routine sets
    // while it runs.
    leaf.promise().wait = {};
    entry.running = true;
    leaf.resume();
    entry.running = false;
    // The routine was stopped during its own resume. The caller finishes it, and an error it threw
    // after the stop is not logged.
    if (entry.stopped) return;
    if (leaf.done()) {
      if (leaf.promise().error) {
        DebugLog("routine stopped by an error: " + Describe(leaf.promise().error));
        entry.stopped = true;
        return;
      }
      if (leaf == entry.root) {
        entry.stopped = true;
        return;
      }
      // The finished child must be destroyed and unlinked before the loop repeats, or Leaf would
      // pick it again and resume a completed coroutine.
      Routine::CoroutineHandle parent = ParentOf(entry.root, leaf);
      parent.promise().child.destroy();
      parent.promise().child = {};
      continue;
    }
    // The leaf is looked up again because the resume may have entered a nested routine, whose wait
    // is now the one that counts.
    Stamp(Leaf(entry.root).promise().wait);
    return;
  }
}

void RoutineScheduler::Finish(Entry& entry) {
  if (entry.running || !entry.root) return;  // destroyed once it returns from its resume
  entry.root.destroy();
  entry.root = {};
  compactPending_ = true;
}

void RoutineScheduler::Compact() {
  if (!compactPending_) return;
  // A stopped entry that still has its root is in the middle of a resume and must stay until
  // Finish has destroyed it.
  std::erase_if(entries_, [](const auto& e) { return e->stopped && !e->root; });
  compactPending_ = false;
}

}  // namespace inkleap
