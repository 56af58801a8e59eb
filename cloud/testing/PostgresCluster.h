#pragma once
// A throwaway PostgreSQL cluster for the server's tests and benchmark: initdb and pg_ctl from
// Debian's packages in a scratch folder, reached only through a Unix socket in that folder (no TCP
// port, nothing shared with another run). initdb refuses to run as root, so as root the cluster
// runs as the unprivileged user INKLEAP_PG_USER (default "inkleap-pg", which ./run test creates);
// without one it reports why and the caller skips.

#include <string>

namespace inkleap::cloudtest {

class PostgresCluster {
 public:
  // `durable`: keep PostgreSQL's fsync on (the benchmark); tests turn it off, since they kill
  // only the server in front of the database.
  explicit PostgresCluster(bool durable = false);
  ~PostgresCluster();
  PostgresCluster(const PostgresCluster&) = delete;
  PostgresCluster& operator=(const PostgresCluster&) = delete;

  bool Running() const { return running_; }
  // Why the cluster is not running.
  const std::string& Reason() const { return reason_; }

  // Creates an empty database and gives its connection string.
  std::string NewDatabase(const std::string& name);
  // Runs one SQL statement in `database` with psql and gives its unaligned output.
  std::string Query(const std::string& database, const std::string& sql);

 private:
  std::string bin_;
  std::string dir_;
  std::string user_;  // the unprivileged user running the cluster, when running as root
  bool running_ = false;
  std::string reason_;
};

// The one cluster of a test program, started on first use.
PostgresCluster& SharedPostgres();

}  // namespace inkleap::cloudtest
