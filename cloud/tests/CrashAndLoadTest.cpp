// The server killed in the middle of 1,000 concurrent saves loses no save it acknowledged and
// leaves no torn record; 200 concurrent clients are all served (a short bounded run here, the
// full 30 s one is the benchmark).

#include <signal.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "CloudServerTest.h"
#include "LoadRun.h"

namespace inkleap::cloudtest {
namespace {

using nlohmann::json;

constexpr int WRITERS = 50;
constexpr int SAVES_PER_WRITER = 20;
// The kill comes once this many saves were acknowledged.
constexpr int KILL_AFTER = 300;

class CloudCrash : public CloudServerTest {};
INKLEAP_ON_BOTH_STORES(CloudCrash);

TEST_P(CloudCrash, KillDuringConcurrentSavesKeepsEveryAcknowledgedSave) {
  auto server = StartServer();
  std::vector<TestSession> sessions;
  {
    CloudClient client(server->Port());
    for (int i = 0; i < WRITERS; ++i) sessions.push_back(*client.CreateAccount("writer" + std::to_string(i)));
  }
  // Save k of a writer is revision k and says so in its "userName".
  std::vector<std::atomic<int>> acknowledged(WRITERS);
  std::atomic<int> total{0};
  std::vector<std::thread> writers;
  for (int w = 0; w < WRITERS; ++w) {
    writers.emplace_back([&, w] {
      CloudClient client(server->Port());
      for (int k = 1; k <= SAVES_PER_WRITER; ++k) {
        const TestSession& s = sessions[static_cast<size_t>(w)];
        const Answer a = client.PutRecord(s, SampleRecord(s.id, 30 + k, std::to_string(k)), RevisionTag(k - 1));
        if (a.status != 200) return;
        acknowledged[static_cast<size_t>(w)] = k;
        ++total;
      }
    });
  }
  while (total < KILL_AFTER && total < WRITERS * SAVES_PER_WRITER) std::this_thread::sleep_for(std::chrono::microseconds(200));
  EXPECT_EQ(server->Stop(SIGKILL), 128 + SIGKILL);
  for (std::thread& t : writers) t.join();
  ASSERT_LT(total, WRITERS * SAVES_PER_WRITER) << "the kill came after every save";

  auto again = StartServer();
  CloudClient client(again->Port());
  for (int w = 0; w < WRITERS; ++w) {
    SCOPED_TRACE("writer " + std::to_string(w));
    const Answer a = client.GetRecord(sessions[static_cast<size_t>(w)]);
    const int acked = acknowledged[static_cast<size_t>(w)];
    if (a.status == 404) {
      EXPECT_EQ(acked, 0);
      continue;
    }
    ASSERT_EQ(a.status, 200);
    const int revision = std::stoi(a.etag.substr(1));
    // Every acknowledged save is there; at most the one in flight went further.
    EXPECT_GE(revision, acked);
    EXPECT_LE(revision, acked + 1);
    const json record = json::parse(a.body, nullptr, false);
    ASSERT_FALSE(record.is_discarded()) << "torn record";
    EXPECT_EQ(record["userName"], std::to_string(revision));
    EXPECT_EQ(record["levelDatas_Normal"].size(), static_cast<size_t>(30 + revision));
  }
}

class CloudLoad : public CloudServerTest {};
INKLEAP_ON_BOTH_STORES(CloudLoad);

TEST_P(CloudLoad, TwoHundredConcurrentClientsAreAllServed) {
  auto server = StartServer();
  LoadSettings settings;
  settings.clients = 200;
  settings.seconds = 2;
  const LoadFigures figures = RunLoad(server->Port(), settings);
  EXPECT_EQ(figures.failures, 0) << figures.firstFailure;
  EXPECT_EQ(figures.clientsServed, settings.clients);
  EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM records"), settings.clients);
}

}  // namespace
}  // namespace inkleap::cloudtest
