#pragma once
// inkleap-cloud's command line.

#include <optional>
#include <string>

#include "ServerContext.h"

namespace inkleap::cloud {

struct ServerOptions {
  // SQLite's folder (default: $XDG_DATA_HOME/inkleap-cloud), unless `postgresUrl` is set.
  std::string dataDir;
  std::string postgresUrl;
  // Where to listen; port 0 takes a free one (the start-up line names it).
  std::string host = "127.0.0.1";
  int port = 8080;
  // TLS: both files (PEM) or neither.
  std::string certFile;
  std::string keyFile;
  // Worker threads, and database connections per instance.
  int threads = 16;
  int connections = 8;
  ServerSettings settings;
  bool help = false;
  bool version = false;
};

// The options, or the reason they cannot be used.
struct ParsedOptions {
  std::optional<ServerOptions> options;
  std::string error;
};
ParsedOptions ParseServerOptions(int argc, const char* const* argv);

// The usage text printed by --help: one line per flag.
std::string ServerUsage();

}  // namespace inkleap::cloud
