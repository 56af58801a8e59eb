/*
 * Measures how a server on a given port copes with many simultaneous clients. A small pool of
 * threads first opens the accounts, then one thread per client alternates saves and retrieves,
 * keeping its timings and counts to itself. Each thread merges its results into the shared figures
 * under one mutex when it finishes. The percentiles are taken after the last join, when no other
 * thread touches the samples.
 */
#include "LoadRun.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "CloudClient.h"

namespace inkleap::cloudtest {
namespace {

using Clock = std::chrono::steady_clock;

double Percentile(std::vector<double>& samples, double share) {
  if (samples.empty()) return 0;
  // The cap keeps a share of 1 inside the vector. Five samples at 0.50 give 2.5, cut to index 2,
  // the third smallest; a single sample gives index 0 for any share.
  const size_t index = std::min(samples.size() - 1, static_cast<size_t>(share * static_cast<double>(samples.size())));
  std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(index), samples.end());
  return samples[index];
}

}  // namespace

LoadFigures RunLoad(int port, const LoadSettings& settings) {
  // Sized up front so that the makers can fill separate elements without a lock. A failed creation
  // leaves its element with an empty token.
  std::vector<TestSession> sessions(static_cast<size_t>(settings.clients));
  {
    // Accounts first, a few at a time, so the timed part is saves and retrieves only.
    std::atomic<int> next{0};
    std::vector<std::thread> makers;
    const std::string run = std::to_string(Clock::now().time_since_epoch().count() % 100000000);
    for (int t = 0; t < 8; ++t) {
      makers.emplace_back([&] {
        CloudClient client(port);
        for (int i = next++; i < settings.clients; i = next++) {
          if (auto s = client.CreateAccount("load" + run + "-" + std::to_string(i))) sessions[static_cast<size_t>(i)] = *s;
        }
      });
    }
    for (std::thread& t : makers) t.join();
  }

  LoadFigures figures;
  std::mutex merge;
  std::vector<double> saveMs, retrieveMs;
  const Clock::time_point start = Clock::now();
  const Clock::time_point end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(settings.seconds));
  std::vector<std::thread> clients;
  for (const TestSession& session : sessions) {
    // The session is copied; the rest is captured by reference and must outlive the joins below.
    clients.emplace_back([&, session] {
      CloudClient client(port);
      std::vector<double> saves, retrieves;
      int64_t failures = 0;
      std::string firstFailure = session.token.empty() ? "no account" : "";
      // Moves on only after a 200, so a refused save is retried with the same revision.
      int64_t revision = 0;
      int round = 0;
      // At least one round each, even for a thread that starts after the window has closed (200
      // threads take a while to start on a loaded machine): every client must be served.
      for (bool first = true; !session.token.empty() && (first || Clock::now() < end); first = false) {
        // Built before the clock is read, so making the body is not counted as save time.
        const std::string body = SampleRecord(session.id, settings.levels, std::to_string(round++));
        Clock::time_point t0 = Clock::now();
        const Answer put = client.PutRecord(session, body, RevisionTag(revision));
        saves.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        if (put.status == 200) {
          ++revision;
        } else if (++failures == 1) {
          firstFailure = "save " + std::to_string(put.status) + " " + put.Error();
        }
        t0 = Clock::now();
        const Answer get = client.GetRecord(session);
        retrieves.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        if (get.status != 200 && ++failures == 1) firstFailure = "retrieve " + std::to_string(get.status) + " " + get.Error();
      }
      std::lock_guard lock(merge);
      figures.saves += static_cast<int64_t>(saves.size());
      figures.retrieves += static_cast<int64_t>(retrieves.size());
      figures.failures += failures;
      if (figures.firstFailure.empty()) figures.firstFailure = firstFailure;
      if (!saves.empty() && !retrieves.empty()) ++figures.clientsServed;
      saveMs.insert(saveMs.end(), saves.begin(), saves.end());
      retrieveMs.insert(retrieveMs.end(), retrieves.begin(), retrieves.end());
    });
  }
  for (std::thread& t : clients) t.join();
  // Runs to the last join, so requests that outlast the window count and this can exceed the
  // seconds asked for.
  figures.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  figures.saveP50Ms = Percentile(saveMs, 0.50);
  figures.saveP99Ms = Percentile(saveMs, 0.99);
  figures.retrieveP50Ms = Percentile(retrieveMs, 0.50);
  figures.retrieveP99Ms = Percentile(retrieveMs, 0.99);
  return figures;
}

}  // namespace inkleap::cloudtest
