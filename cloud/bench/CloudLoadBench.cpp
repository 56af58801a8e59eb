// bench_cloud: saves and retrieves per second, and their latencies, of inkleap-cloud under 200
// concurrent clients for 30 s, on SQLite and on PostgreSQL (a throwaway cluster with fsync on).
// Loopback only. One line per figure; --seconds S, --clients N and --store sqlite|postgres change
// the run (--threads and --connections go to the server), and Google Benchmark's flags (which ./run bench passes to every bench_*) are ignored.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "CloudProcess.h"
#include "LoadRun.h"
#include "PostgresCluster.h"

namespace {

using namespace inkleap::cloudtest;

void Report(const std::string& store, const LoadSettings& settings, const LoadFigures& f) {
  std::printf("cloud %s: %d clients, %.1f s, %lld saves (%.0f/s), %lld retrieves (%.0f/s), %lld failures\n",
              store.c_str(), settings.clients, f.seconds, static_cast<long long>(f.saves), f.saves / f.seconds,
              static_cast<long long>(f.retrieves), f.retrieves / f.seconds, static_cast<long long>(f.failures));
  std::printf("cloud %s: save p50 %.2f ms, p99 %.2f ms; retrieve p50 %.2f ms, p99 %.2f ms\n", store.c_str(), f.saveP50Ms,
              f.saveP99Ms, f.retrieveP50Ms, f.retrieveP99Ms);
  if (f.failures > 0) std::printf("cloud %s: first failure: %s\n", store.c_str(), f.firstFailure.c_str());
  std::fflush(stdout);
}

bool RunOn(const std::string& store, std::vector<std::string> args, const std::vector<std::string>& extra,
           const LoadSettings& settings) {
  args.insert(args.end(), extra.begin(), extra.end());
  CloudProcess server(args);
  if (!server.Started()) {
    std::printf("cloud %s: the server did not start: %s\n", store.c_str(), server.Error().c_str());
    return false;
  }
  Report(store, settings, RunLoad(server.Port(), settings));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  LoadSettings settings;
  std::string only;
  std::vector<std::string> serverArgs;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag.rfind("--benchmark", 0) == 0) continue;
    if (i + 1 >= argc) {
      std::fprintf(stderr, "bench_cloud: %s needs a value\n", flag.c_str());
      return 2;
    }
    const std::string value = argv[++i];
    if (flag == "--seconds") {
      settings.seconds = std::stod(value);
    } else if (flag == "--clients") {
      settings.clients = std::stoi(value);
    } else if (flag == "--threads" || flag == "--connections") {
      serverArgs.insert(serverArgs.end(), {flag, value});
    } else if (flag == "--store") {
      only = value;
    } else {
      std::fprintf(stderr, "bench_cloud: unknown option %s\n", flag.c_str());
      return 2;
    }
  }
  bool ok = true;
  if (only.empty() || only == "sqlite") {
    char scratch[] = "/tmp/inkleap-cloud-bench-XXXXXX";
    if (!mkdtemp(scratch)) return 1;
    ok = RunOn("sqlite", TestServerArgs({"--data", scratch}), serverArgs, settings) && ok;
    std::filesystem::remove_all(scratch);
  }
  if (only.empty() || only == "postgres") {
    PostgresCluster cluster(/*durable=*/true);
    if (cluster.Running()) {
      ok = RunOn("postgres", TestServerArgs({"--postgres", cluster.NewDatabase("bench")}), serverArgs, settings) && ok;
    } else {
      std::printf("cloud postgres: skipped: %s\n", cluster.Reason().c_str());
    }
  }
  return ok ? 0 : 1;
}
