#pragma once
// A fixed number of database connections shared by the server's worker threads: a worker borrows
// one for a transaction and gives it back; connections are opened when first needed.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace inkleap::cloud {

template <class Connection>
class ConnectionPool {
 public:
  using Opener = std::function<std::unique_ptr<Connection>()>;

  ConnectionPool(int size, Opener open) : open_(std::move(open)), unopened_(size) {}

  // A borrowed connection, given back when it goes; Discard() drops a broken one instead.
  class Lease {
   public:
    Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection)
        : pool_(pool), connection_(std::move(connection)) {}
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() { pool_.GiveBack(std::move(connection_)); }
    Connection& operator*() { return *connection_; }
    Connection* operator->() { return connection_.get(); }
    void Discard() { connection_.reset(); }

   private:
    ConnectionPool& pool_;
    std::unique_ptr<Connection> connection_;
  };

  // Waits for a free connection (or opens one while fewer than `size` exist). The opener's
  // exception passes through, and the slot stays free for a later try.
  Lease Borrow() {
    std::unique_lock lock(mutex_);
    freed_.wait(lock, [this] { return !idle_.empty() || unopened_ > 0; });
    if (!idle_.empty()) {
      std::unique_ptr<Connection> connection = std::move(idle_.back());
      idle_.pop_back();
      return Lease(*this, std::move(connection));
    }
    --unopened_;
    lock.unlock();
    try {
      return Lease(*this, open_());
    } catch (...) {
      GiveBack(nullptr);
      throw;
    }
  }

 private:
  void GiveBack(std::unique_ptr<Connection> connection) {
    {
      std::lock_guard lock(mutex_);
      if (connection) {
        idle_.push_back(std::move(connection));
      } else {
        ++unopened_;
      }
    }
    freed_.notify_one();
  }

  Opener open_;
  std::mutex mutex_;
  std::condition_variable freed_;
  std::vector<std::unique_ptr<Connection>> idle_;
  int unopened_;
};

}  // namespace inkleap::cloud
