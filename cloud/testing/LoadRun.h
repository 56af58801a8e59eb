#pragma once
// Many clients saving and retrieving their records at once against one server, for a bounded
// time: the load test runs it briefly, the benchmark for 30 s.

#include <cstdint>
#include <string>

namespace inkleap::cloudtest {

struct LoadSettings {
  int clients = 200;
  double seconds = 30;
  // Finished levels in each record (its size).
  int levels = 120;
};

struct LoadFigures {
  int64_t saves = 0;
  int64_t retrieves = 0;
  // Requests that failed or were answered other than 200 (a save's 412 included).
  int64_t failures = 0;
  std::string firstFailure;
  double seconds = 0;
  double saveP50Ms = 0, saveP99Ms = 0, retrieveP50Ms = 0, retrieveP99Ms = 0;
  // Clients that finished at least one save and one retrieve.
  int clientsServed = 0;
};

// Creates one account per client, then each client alternates a save (with its revision) and a
// retrieve until the time is up. Only loopback traffic; every loop is bounded by the time.
LoadFigures RunLoad(int port, const LoadSettings& settings);

}  // namespace inkleap::cloudtest
