/*
 * Builds the whole server in the constructor, in dependency order: the database, the store and its
 * tables, the context that refers to the store, then the HTTP or HTTPS server whose handlers refer
 * to the context. A failure on the way throws, so no half-built server is left to use. Afterwards
 * the caller runs Bind() and then Listen(), which blocks until Stop() is called from another
 * thread. Handlers keep references into this object, so it must outlive the serving.
 */
#include "ServerSetup.h"

#include <sys/socket.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "Answers.h"
#include "Routes.h"

namespace inkleap::cloud {
namespace {

constexpr const char* SQLITE_FILE_NAME = "cloud.sqlite3";
constexpr int SCHEMA_TRIES = 3;
constexpr time_t IO_TIMEOUT_SECONDS = 5;
constexpr int LISTEN_BACKLOG = 1024;

int64_t UnixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Statuses without a line of their own fall in two groups: 503 gives "the server failed; try again
// later", 403 gives "the request was refused".
std::string ReasonOf(int status) {
  switch (status) {
    case 400: return "the request is malformed";
    case 404: return "no such path";
    case 405: return "that method is not served here";
    case 413: return "the body is too large";
    case 414: return "the address is too long";
    case 431: return "the headers are too large";
    default: return status >= 500 ? "the server failed; try again later" : "the request was refused";
  }
}

// Creates the SQLite folder readable by its owner only.
std::string PrepareDataDir(const std::string& dir) {
  // With an error_code the call reports failure without throwing, so the message can name the
  // folder; a folder that already exists is no error.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) throw std::runtime_error("cannot create " + dir + ": " + ec.message());
  ::chmod(dir.c_str(), 0700);
  return (std::filesystem::path(dir) / SQLITE_FILE_NAME).string();
}

}  // namespace

CloudServer::CloudServer(const ServerOptions& options) : options_(options) {
  try {
    if (options.postgresUrl.empty()) {
      sqliteFile_ = PrepareDataDir(options.dataDir);
      database_ = OpenSqlite(sqliteFile_, options.connections);
    } else {
      database_ = OpenPostgres(options.postgresUrl, options.connections);
    }
    store_ = std::make_unique<CloudStore>(*database_);
    // Tries at most SCHEMA_TRIES times: the first two SqlUnavailable failures loop again, the
    // third leaves through the outer catch as a plain runtime_error.
    for (int attempt = 1;; ++attempt) {
      try {
        store_->CreateSchema();
        break;
      } catch (const SqlUnavailable&) {
        // Instances starting together may race to create a table; the loser finds it next time.
        if (attempt >= SCHEMA_TRIES) throw;
      }
    }
  } catch (const SqlUnavailable& e) {
    throw std::runtime_error(e.what());
  }
  // Lives on the heap and holds a reference to the store, so store_ must be set first and both
  // must stay in place while routes use them.
  context_ = std::make_unique<ServerContext>(ServerContext{*store_, options.settings, UnixNow});

  if (!options.certFile.empty()) {
    auto tls = std::make_unique<httplib::SSLServer>(options.certFile.c_str(), options.keyFile.c_str());
    if (!tls->is_valid()) throw std::runtime_error("cannot use the certificate " + options.certFile + " and key " + options.keyFile);
    http_ = std::move(tls);
    tls_ = true;
  } else {
    http_ = std::make_unique<httplib::Server>();
  }
  httplib::Server& http = *http_;
  const int threads = options.threads;
  // The library calls this when it starts listening and deletes the pool itself, hence the bare
  // new.
  http.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
  http.set_payload_max_length(options.settings.maxRecordBytes);
  http.set_read_timeout(IO_TIMEOUT_SECONDS, 0);
  http.set_write_timeout(IO_TIMEOUT_SECONDS, 0);
  http.set_keep_alive_timeout(IO_TIMEOUT_SECONDS);
  // The library listens with a backlog of 5, which drops the connections of a burst of clients;
  // the socket is remembered here so Bind() can listen again with a deep queue.
  http.set_socket_options([this](socket_t socket) {
    // Setting a callback replaces the library's own, so its defaults have to be applied by hand.
    httplib::default_socket_options(socket);
    listenSocket_ = socket;
  });
  // Refusals the library makes itself (no route, an oversized body) get the same one-line shape.
  http.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
    // A body that is already there came from a route or the exception handler and is kept. An
    // empty one is filled in: a 413 from the library becomes "the body is too large".
    if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
    Fail(res, res.status, ReasonOf(res.status));
    return httplib::Server::HandlerResponse::Handled;
  }));
  http.set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (const SqlUnavailable& e) {
      std::cerr << "inkleap-cloud: " << req.method << " " << req.path << ": " << e.what() << "\n";
      Fail(res, 503, "the store is unavailable; try again later");
    } catch (const std::exception& e) {
      std::cerr << "inkleap-cloud: " << req.method << " " << req.path << ": " << e.what() << "\n";
      Fail(res, 500, "the server failed; try again later");
    }
  });
  ServerContext& ctx = *context_;
  http.Get("/health", [&ctx](const httplib::Request&, httplib::Response& res) {
    if (ctx.store.Healthy()) {
      SendJson(res, 200, nlohmann::json{{"ok", true}});
    } else {
      Fail(res, 503, "the store is unavailable");
    }
  });
  AddAccountRoutes(http, ctx);
  AddRecordRoutes(http, ctx);
  AddInviteRoutes(http, ctx);
  AddHardestRoutes(http, ctx);
}

int CloudServer::Bind() {
  const int port = options_.port == 0 ? http_->bind_to_any_port(options_.host.c_str())
                                      : (http_->bind_to_port(options_.host.c_str(), options_.port) ? options_.port : -1);
  // Calling listen() again on a listening socket only changes its backlog; the system may cap the
  // value.
  if (port > 0 && listenSocket_ >= 0) ::listen(listenSocket_, LISTEN_BACKLOG);
  return port;
}

bool CloudServer::Listen() { return http_->listen_after_bind(); }

void CloudServer::Stop() { http_->stop(); }

std::string CloudServer::StoreDescription() const {
  // sqliteFile_ is set only when SQLite was chosen, so an empty one means PostgreSQL.
  return sqliteFile_.empty() ? std::string("postgres") : "sqlite " + sqliteFile_;
}

}  // namespace inkleap::cloud
