// inkleap-cloud: the game's server for accounts, cloud records, invite codes and the hardest
// levels' figures. See docs/cloud.md.

#include <csignal>
#include <iostream>
#include <thread>

#include "Secrets.h"
#include "ServerSetup.h"

namespace {

int Main(int argc, char** argv) {
  using namespace inkleap::cloud;
  const ParsedOptions parsed = ParseServerOptions(argc, argv);
  if (!parsed.options) {
    std::cerr << "inkleap-cloud: " << parsed.error << " (inkleap-cloud --help lists the flags)\n";
    return 2;
  }
  if (parsed.options->help) {
    std::cout << ServerUsage();
    return 0;
  }
  if (parsed.options->version) {
    std::cout << "inkleap-cloud " << INKLEAP_VERSION << "\n";
    return 0;
  }
  if (!InitSecrets()) {
    std::cerr << "inkleap-cloud: libsodium cannot start (no system randomness)\n";
    return 1;
  }
  const ServerOptions& options = *parsed.options;
  std::unique_ptr<CloudServer> server;
  try {
    server = std::make_unique<CloudServer>(options);
  } catch (const std::exception& e) {
    std::cerr << "inkleap-cloud: " << e.what() << "\n";
    return 1;
  }
  const int port = server->Bind();
  if (port <= 0) {
    std::cerr << "inkleap-cloud: cannot listen on " << options.host << ":" << options.port << "\n";
    return 1;
  }

  // SIGINT and SIGTERM stop the server: a thread waits for them, so no handler runs inside it.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
  std::thread stopper([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server->Stop();
  });

  if (options.settings.passwordCost == PasswordCost::Test) {
    std::cerr << "inkleap-cloud: --password-cost test hashes passwords with the minimum work: for test runs only\n";
  }
  std::cout << "inkleap-cloud: listening on " << (server->Tls() ? "https" : "http") << "://" << options.host << ":"
            << port << " (" << server->StoreDescription() << ")" << std::endl;
  const bool served = server->Listen();
  if (stopper.joinable()) {
    // Listen() returned by itself: wake the waiting thread.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
  }
  return served ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) { return Main(argc, argv); }
