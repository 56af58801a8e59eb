#pragma once
// The fixture of the server's tests: each test gets a fresh store — a SQLite folder, or a new
// database in the shared throwaway PostgreSQL cluster — and starts inkleap-cloud processes on it.
// Tests written against it run once per store.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CloudClient.h"
#include "CloudProcess.h"

namespace inkleap::cloudtest {

class CloudServerTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A server on this test's store, with `extra` options; fails the test when it does not start.
  std::unique_ptr<CloudProcess> StartServer(std::vector<std::string> extra = {});
  // The store's rows of every table but the sign-in failure counts, and the records' revisions,
  // as one text: equal texts mean nothing was stored.
  std::string StoredState();
  // One number from the store.
  int64_t QueryNumber(const std::string& sql);

  std::vector<std::string> storeArgs_;
  std::string sqliteFile_;
  std::string postgresDatabase_;
  std::string scratch_;
};

// Runs a CloudServerTest suite on both stores.
#define INKLEAP_ON_BOTH_STORES(suite) \
  INSTANTIATE_TEST_SUITE_P(Stores, suite, ::testing::Values("sqlite", "postgres"), \
                           [](const ::testing::TestParamInfo<std::string>& info) { return info.param; })

}  // namespace inkleap::cloudtest
