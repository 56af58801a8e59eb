// Cost of the preference store's calls: a cached read, a lone write (one commit), and a
// write inside a larger transaction.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/prefs/PreferenceStore.h"

namespace inkleap {
namespace {

namespace fs = std::filesystem;

// A store in a fresh scratch directory, removed afterwards.
class ScratchStore {
 public:
  ScratchStore() {
    std::string pattern = (fs::temp_directory_path() / "inkleap-prefs-bench-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    store_ = std::move(PreferenceStore::Open(dir_ / "prefs.sqlite3")).Value();
  }
  ~ScratchStore() {
    store_.reset();
    std::error_code error;
    fs::remove_all(dir_, error);
  }
  PreferenceStore& operator*() { return *store_; }

 private:
  fs::path dir_;
  std::unique_ptr<PreferenceStore> store_;
};

void BM_GetInt(benchmark::State& state) {
  ScratchStore store;
  for (int i = 0; i < 200; ++i) (*store).SetInt("key" + std::to_string(i), i);
  for (auto _ : state) benchmark::DoNotOptimize((*store).GetInt("key117"));
}
BENCHMARK(BM_GetInt);

void BM_SetInt(benchmark::State& state) {
  ScratchStore store;
  int value = 0;
  for (auto _ : state) (*store).SetInt("coins", ++value);
}
BENCHMARK(BM_SetInt);

void BM_SetIntInTransaction(benchmark::State& state) {
  constexpr int WRITES = 100;
  ScratchStore store;
  int value = 0;
  for (auto _ : state) {
    (*store).Transaction([&] {
      for (int i = 0; i < WRITES; ++i) (*store).SetInt("level" + std::to_string(i), ++value);
    });
  }
  state.SetItemsProcessed(state.iterations() * WRITES);
}
BENCHMARK(BM_SetIntInTransaction);

}  // namespace
}  // namespace inkleap
