/*
 * Queues time requests and answers them in order on Poll, reading the network state afresh for
 * each one.
 */
#include "platform/services/ScriptedNetworkClock.h"

#include <cassert>

namespace inkleap {

void ScriptedNetworkClock::RequestUtcNow(Callback done) {
  assert(done && "RequestUtcNow needs a callback");
  pending_.push_back(std::move(done));
}

void ScriptedNetworkClock::Poll() {
  std::vector<Callback> due;
  // Emptying the queue first makes a request sent from a callback wait for the next Poll, and
  // keeps this loop's vector unchanged.
  due.swap(pending_);
  for (Callback& done : due) {
    const bool reachable = network_.IsReachable();
    done(NetworkTimeResult{.fromNetwork = reachable,
                           .utc = reachable ? clock_.TrueUtcNow() : clock_.UtcNow(),
                           .error = reachable ? std::string() : std::string("the network is unreachable")});
  }
}

}  // namespace inkleap
