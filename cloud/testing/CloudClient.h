#pragma once
// A small client of inkleap-cloud's API for the tests and the benchmark.

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace inkleap::cloudtest {

struct TestSession {
  std::string id;
  std::string name;
  std::string token;
};

// An answer: the status (0 when none came), the body and the ETag.
struct Answer {
  int status = 0;
  std::string body;
  std::string etag;

  // The {"error": ...} of a refusal, or "".
  std::string Error() const;
};

class CloudClient {
 public:
  explicit CloudClient(int port);

  Answer Send(const std::string& method, const std::string& path, const std::string& body = "",
              const httplib::Headers& headers = {}, const std::string& contentType = "application/json");

  // POST /accounts; nullopt unless it answered 201.
  std::optional<TestSession> CreateAccount(const std::string& name, const std::string& password = "correct horse");
  Answer SignIn(const std::string& name, const std::string& password);
  Answer GetRecord(const TestSession& session, const std::string& id = "");
  Answer PutRecord(const TestSession& session, const std::string& body, const std::string& ifMatch,
                   const std::string& id = "");

 private:
  httplib::Client http_;
};

// A record of `levels` finished normal levels, stamped with `mark` (in "userName").
std::string SampleRecord(const std::string& id, int levels, const std::string& mark = "");

httplib::Headers Bearer(const std::string& token);
// The ETag text of `revision`: "\"N\"".
std::string RevisionTag(long long revision);

}  // namespace inkleap::cloudtest
