// Cost of the preferences store as the game uses it: one write of a changed value (a
// committed WAL transaction), one write of an unchanged value (skipped by the cache), and
// one read. Each runs five times and reports the median.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefs.h"

namespace {
namespace fs = std::filesystem;

// A store in a fresh temporary directory holding a player's worth of keys.
class BenchStore {
 public:
  BenchStore() {
    std::string tmpl = (fs::temp_directory_path() / "farmtruck-prefs-bench-XXXXXX").string();
    if (mkdtemp(tmpl.data())) dir_ = tmpl;
    auto opened = eng::SqlitePrefs::open((dir_ / "prefs.sqlite").string());
    prefs_ = std::move(opened.prefs);
    if (!prefs_) return;
    for (int i = 0; i < 16; ++i) prefs_->setInt("vehicle" + std::to_string(i) + "lock", i % 2);
    prefs_->setString("PlayWithvideo", "false");
    prefs_->checkpoint();
  }
  ~BenchStore() {
    prefs_.reset();
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  eng::SqlitePrefs* get() { return prefs_.get(); }

 private:
  fs::path dir_;
  std::unique_ptr<eng::SqlitePrefs> prefs_;
};

void BM_PrefsWriteChanged(benchmark::State& state) {
  eng::Log::setEcho(false);
  BenchStore store;
  if (!store.get()) {
    state.SkipWithError("cannot open a store in the temp directory");
    return;
  }
  int value = 0;
  for (auto _ : state) {
    store.get()->setInt("score", ++value);
    // With automatic checkpoints off the log only grows; fold it in now and then, outside
    // the measured time, as the runtime does at scene changes.
    if (value % 2000 == 0) {
      state.PauseTiming();
      store.get()->checkpoint();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_PrefsWriteChanged)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

void BM_PrefsWriteUnchanged(benchmark::State& state) {
  BenchStore store;
  if (!store.get()) {
    state.SkipWithError("cannot open a store in the temp directory");
    return;
  }
  for (auto _ : state) store.get()->setInt("vehicle3lock", 1);
}
BENCHMARK(BM_PrefsWriteUnchanged)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PrefsRead(benchmark::State& state) {
  BenchStore store;
  if (!store.get()) {
    state.SkipWithError("cannot open a store in the temp directory");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(store.get()->getInt("vehicle3lock"));
}
BENCHMARK(BM_PrefsRead)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
