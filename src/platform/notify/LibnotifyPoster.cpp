/*
 * Shows desktop notifications from a worker thread that is started by the first post. Post and
 * CloseAll queue tasks under the mutex; the worker takes them in order, talks to libnotify with
 * the mutex released and leaves an answer for each post. Poll collects the answers on the caller's
 * thread and matches them to callbacks by ticket. The state lives in a shared block held by both
 * sides, so the worker can outlast the poster.
 */
#include "platform/notify/LibnotifyPoster.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <libnotify/notify.h>

namespace inkleap {

namespace {

// Notifications kept so CloseAll can take them back; older ones are let go.
constexpr size_t MAX_SHOWN = 16;

struct Task {
  enum class Kind { Post, CloseAll } kind = Kind::Post;
  uint64_t ticket = 0;
  LocalNotification notification;
};

struct Answer {
  uint64_t ticket = 0;
  std::string error;  // empty: shown
};

// Takes over `error` and frees it, so the message is copied out first; the fallback serves when
// there is no error or it has no message.
std::string ErrorText(GError* error, const char* fallback) {
  std::string text = error && error->message ? error->message : fallback;
  if (error) g_error_free(error);
  return text;
}

}  // namespace

struct LibnotifyPoster::Shared {
  std::mutex mutex;
  std::condition_variable wake;      // the worker: a task, or stop
  std::condition_variable answered;  // Flush: an answer
  std::deque<Task> tasks;
  std::vector<Answer> answers;
  size_t unanswered = 0;  // posts asked for and not yet answered
  bool stop = false;
  bool busy = false;
  bool started = false;
  std::thread worker;

  // Worker side: only this thread touches libnotify.
  bool initialised = false;
  std::deque<NotifyNotification*> shown;

  std::string Show(const LocalNotification& n) {
    if (!initialised) {
      // `initialised` stays false on failure, so the next post tries to start libnotify again.
      if (!notify_init(APP_NAME)) return "libnotify cannot start";
      initialised = true;
    }
    NotifyNotification* notification = notify_notification_new(n.title.c_str(), n.message.c_str(), APP_ICON);
    if (!notification) return "libnotify cannot make a notification";
    notify_notification_set_urgency(notification, NOTIFY_URGENCY_NORMAL);
    // The desktop's default sound, and the desktop entry the notification belongs to.
    notify_notification_set_hint(notification, "sound-name", g_variant_new_string("message-new-instant"));
    notify_notification_set_hint(notification, "desktop-entry", g_variant_new_string(DESKTOP_ENTRY));
    GError* error = nullptr;
    if (!notify_notification_show(notification, &error)) {
      g_object_unref(notification);
      return ErrorText(error, "the notification service refused it");
    }
    // The reference is kept for CloseShown. With 16 held, the 17th lets go of the oldest, which is
    // released without a close request.
    shown.push_back(notification);
    if (shown.size() > MAX_SHOWN) {
      g_object_unref(shown.front());
      shown.pop_front();
    }
    return {};
  }

  void CloseShown() {
    for (NotifyNotification* notification : shown) {
      GError* error = nullptr;
      // One the player already closed answers with an error: nothing to do about it.
      if (!notify_notification_close(notification, &error) && error) g_error_free(error);
      g_object_unref(notification);
    }
    shown.clear();
  }

  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [&] { return stop || !tasks.empty(); });
      // Stopping alone does not end the loop: tasks still queued are worked off first, and only an
      // empty queue leads out.
      if (tasks.empty()) break;  // stopping, nothing left
      Task task = std::move(tasks.front());
      tasks.pop_front();
      busy = true;
      // Released for the D-Bus work, so Post, CloseAll and Poll never wait on the notification
      // service for the lock.
      lock.unlock();
      std::string error;
      if (task.kind == Task::Kind::Post) {
        error = Show(task.notification);
      } else {
        CloseShown();
      }
      lock.lock();
      busy = false;
      if (task.kind == Task::Kind::Post) {
        // The answer is stored before the count falls, under one lock, so when Flush sees zero
        // every answer is ready for its Poll.
        answers.push_back({task.ticket, std::move(error)});
        --unanswered;
        answered.notify_all();
      }
    }
    lock.unlock();
    // Drops the references without asking for the notifications to be closed.
    for (NotifyNotification* notification : shown) g_object_unref(notification);
    shown.clear();
    if (initialised) notify_uninit();
  }
};


LibnotifyPoster::LibnotifyPoster() : shared_(std::make_shared<Shared>()) {}

LibnotifyPoster::~LibnotifyPoster() {
  std::thread worker;
  bool idle = false;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stop = true;
    idle = !shared_->busy;
    // Moved out of the shared block, because a std::thread destroyed while still joinable ends the
    // program; here it is joined or detached instead.
    worker = std::move(shared_->worker);
  }
  shared_->wake.notify_all();
  if (worker.joinable()) {
    if (idle) {
      worker.join();
    } else {
      worker.detach();  // it holds its own share of the state
    }
  }
}

void LibnotifyPoster::Post(const LocalNotification& notification, Done done) {
  const uint64_t ticket = nextTicket_++;
  // A post without a callback gets no entry, and Poll skips its answer.
  if (done) callbacks_[ticket] = std::move(done);
  {
    std::lock_guard lock(shared_->mutex);
    if (!shared_->started) {
      shared_->started = true;
      // The thread captures its own shared_ptr, which keeps the mutex and queues alive after a
      // detach.
      shared_->worker = std::thread([shared = shared_] { shared->Run(); });
    }
    shared_->tasks.push_back({Task::Kind::Post, ticket, notification});
    ++shared_->unanswered;
  }
  shared_->wake.notify_one();
}

void LibnotifyPoster::CloseAll() {
  std::lock_guard lock(shared_->mutex);
  if (!shared_->started) return;  // nothing was shown
  // Queued behind earlier posts, so those are shown first and then closed too. It has no ticket
  // and Flush does not count it.
  shared_->tasks.push_back({Task::Kind::CloseAll, 0, {}});
  shared_->wake.notify_one();
}

void LibnotifyPoster::Poll() {
  std::vector<Answer> answers;
  {
    std::lock_guard lock(shared_->mutex);
    // Swapped out so that callbacks run without the mutex, which Post would need if a callback
    // posts again.
    answers.swap(shared_->answers);
  }
  for (Answer& answer : answers) {
    const auto found = callbacks_.find(answer.ticket);
    if (found == callbacks_.end()) continue;
    Done done = std::move(found->second);
    // Erased before the call, so the map is already settled if the callback changes it.
    callbacks_.erase(found);
    if (answer.error.empty()) {
      done(Result<void>{});
    } else {
      done(Error{answer.error});
    }
  }
}

bool LibnotifyPoster::Flush(double seconds) {
  bool done = false;
  {
    std::unique_lock lock(shared_->mutex);
    done = shared_->answered.wait_for(lock, std::chrono::duration<double>(seconds),
                                      [&] { return shared_->unanswered == 0; });
  }
  // Delivers what has arrived even when the wait timed out.
  Poll();
  return done;
}

}  // namespace inkleap
