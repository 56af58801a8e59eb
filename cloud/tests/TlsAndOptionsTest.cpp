// HTTPS with a certificate, and the command line's refusals.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "CloudClient.h"
#include "CloudProcess.h"

namespace inkleap::cloudtest {
namespace {

// Gives the test an empty directory of its own. The process id in the name keeps test processes
// that run at the same time apart, and clearing first drops what an earlier process with the same
// id left. The caller removes it at its end.
std::string Scratch(const std::string& name) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / (name + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

TEST(CloudTls, ServesHttpsWithTheGivenCertificate) {
  const std::string dir = Scratch("inkleap-cloud-tls-");
  const std::string cert = dir + "/cert.pem", key = dir + "/key.pem";
  const std::string make = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
                           "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" + key + "' -out '" + cert +
                           "' >/dev/null 2>&1";
  if (std::system(make.c_str()) != 0) GTEST_SKIP() << "openssl could not make a test certificate";
  CloudProcess server(TestServerArgs({"--data", dir + "/store", "--cert", cert, "--key", key}));
  ASSERT_TRUE(server.Started()) << server.Error();
  EXPECT_EQ(server.BaseUrl().rfind("https://", 0), 0u);

  httplib::SSLClient tls("127.0.0.1", server.Port());
  // A self-signed certificate is its own issuer, so the client can verify it with the same file as
  // its CA list.
  tls.set_ca_cert_path(cert.c_str());
  tls.enable_server_certificate_verification(true);
  const httplib::Result health = tls.Get("/health");
  ASSERT_TRUE(health) << httplib::to_string(health.error());
  EXPECT_EQ(health->status, 200);
  // Plain HTTP to the TLS port gets no answer.
  EXPECT_EQ(CloudClient(server.Port()).Send("GET", "/health").status, 0);
  std::filesystem::remove_all(dir);
}

TEST(CloudOptions, BadCommandLinesExitWithAReason) {
  const std::string dir = Scratch("inkleap-cloud-options-");
  const std::vector<std::vector<std::string>> cases = {
      {"--port", "70000"},
      {"--port"},
      {"--data", dir, "--postgres", "host=/nowhere"},
      {"--cert", dir + "/cert.pem"},
      {"--password-cost", "none"},
      {"--threads", "0"},
      {"--frobnicate", "1"},
  };
  for (const std::vector<std::string>& args : cases) {
    std::string command = std::string(INKLEAP_CLOUD_BINARY_FOR_TESTS);
    // The single quotes keep an argument together in the shell; no case may hold a single quote
    // itself.
    for (const std::string& a : args) command += " '" + a + "'";
    command += " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, from which WEXITSTATUS takes the exit code. A shell that
    // cannot find the binary exits with 127, so that does not pass as a refusal.
    EXPECT_EQ(WEXITSTATUS(status), 2) << command;
  }
  // A store that cannot be opened is an error at start-up, not a server that answers 503.
  CloudProcess unreachable(TestServerArgs({"--postgres", "host=" + dir + "/no-socket-here port=1 dbname=x connect_timeout=2"}));
  EXPECT_FALSE(unreachable.Started());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace inkleap::cloudtest
