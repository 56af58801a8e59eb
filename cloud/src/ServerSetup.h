#pragma once
// The whole server: its database, its store and an HTTP (or HTTPS) server with every route.

#include <httplib.h>

#include <memory>
#include <string>

#include "CloudStore.h"
#include "ServerContext.h"
#include "ServerOptions.h"

namespace inkleap::cloud {

class CloudServer {
 public:
  // Opens the store (creating its tables) and prepares the routes; throws std::runtime_error with
  // a one-line reason when the store or the certificate cannot be used.
  explicit CloudServer(const ServerOptions& options);

  // Binds; the port actually bound, or -1.
  int Bind();
  // Serves until Stop().
  bool Listen();
  void Stop();
  // "sqlite FILE" or "postgres".
  std::string StoreDescription() const;
  bool Tls() const { return tls_; }

 private:
  ServerOptions options_;
  std::unique_ptr<SqlDatabase> database_;
  std::unique_ptr<CloudStore> store_;
  std::unique_ptr<ServerContext> context_;
  std::unique_ptr<httplib::Server> http_;
  std::string sqliteFile_;
  bool tls_ = false;
  int listenSocket_ = -1;
};

}  // namespace inkleap::cloud
