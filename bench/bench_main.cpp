// The benchmark binary's entry: Google Benchmark's own report, then a table that sets every
// figure measured in physics steps per second against the bare physics limit measured in the
// same run (BM_BarePhysicsLimit), so the ratios hold on any machine.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/Allocations.h"
#include "bench/Child.h"

namespace {
std::atomic<std::uint64_t> allocated{0};
}

std::uint64_t bench::allocations() { return allocated.load(std::memory_order_relaxed); }

// The replacement pair hands memory from malloc to free; the compiler cannot see that the
// two belong together here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  allocated.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

struct Row {
  std::string name;
  double stepsPerSecond = 0.0;  // 0: not a stepping figure
  double extra = 0.0;           // start_ms where measured
  double pairedRatio = 0.0;     // measured by the benchmark beside its own limit run
};

class TableReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      Row row{run.benchmark_name()};
      if (auto it = run.counters.find("steps/s"); it != run.counters.end()) {
        row.stepsPerSecond = it->second.value;
      } else if (auto items = run.counters.find("items_per_second"); items != run.counters.end()) {
        row.stepsPerSecond = items->second.value;
      }
      if (auto it = run.counters.find("start_ms"); it != run.counters.end())
        row.extra = it->second.value;
      if (auto it = run.counters.find("ratio"); it != run.counters.end())
        row.pairedRatio = it->second.value;
      rows_.push_back(row);
      // The same run once the scene stands: the steady step.
      if (auto it = run.counters.find("play_steps/s"); it != run.counters.end()) {
        Row steady{row.name + " steady", it->second.value};
        if (auto r = run.counters.find("steady_ratio"); r != run.counters.end())
          steady.pairedRatio = r->second.value;
        rows_.push_back(steady);
      }
    }
  }

  void printTable() const {
    double limit = 0.0;
    for (const Row& r : rows_)
      if (r.name.rfind("BM_BarePhysicsLimit", 0) == 0) limit = r.stepsPerSecond;
    std::printf(
        "\nAgainst the bare physics limit measured in this run (ratios marked * were"
        " measured beside each run of their own)");
    if (limit > 0.0)
      std::printf(" (%.0f steps/s):\n\n", limit);
    else
      std::printf(": not measured (filtered out), no ratios.\n\n");
    std::printf("%-58s %12s %8s %9s\n", "benchmark", "steps/s", "ratio", "start ms");
    for (const Row& r : rows_) {
      if (r.stepsPerSecond <= 0.0 && r.extra <= 0.0) continue;
      std::printf("%-58s ", r.name.c_str());
      if (r.stepsPerSecond > 0.0)
        std::printf("%12.0f ", r.stepsPerSecond);
      else
        std::printf("%12s ", "");
      if (r.pairedRatio > 0.0)
        std::printf("%7.2f* ", r.pairedRatio);
      else if (limit > 0.0 && r.stepsPerSecond > 0.0)
        std::printf("%8.2f ", r.stepsPerSecond / limit);
      else
        std::printf("%8s ", "");
      if (r.extra > 0.0) std::printf("%9.1f", r.extra);
      std::printf("\n");
    }
  }

 private:
  std::vector<Row> rows_;
};

}  // namespace

namespace bench {
namespace {
std::map<std::string, std::function<double()>>& children() {
  static std::map<std::string, std::function<double()>> c;
  return c;
}
constexpr const char* kChildFlag = "--bench-child=";
}  // namespace

bool registerChild(const std::string& name, std::function<double()> f) {
  children()[name] = std::move(f);
  return true;
}

std::optional<double> runChild(const std::string& name) {
  // Resolved here: in the shell popen starts, /proc/self would be the shell.
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return std::nullopt;
  self[n] = '\0';
  const std::string command = "'" + std::string(self) + "' " + kChildFlag + name;
  FILE* out = popen(command.c_str(), "r");
  if (!out) return std::nullopt;
  double value = 0.0;
  const bool read = std::fscanf(out, "%lf", &value) == 1;
  const int status = pclose(out);
  if (!read || status != 0) return std::nullopt;
  return value;
}

bool runChildIfAsked(int argc, char** argv) {
  if (argc < 2) return false;
  const std::string arg = argv[1];
  if (arg.rfind(kChildFlag, 0) != 0) return false;
  const auto it = children().find(arg.substr(std::string(kChildFlag).size()));
  if (it == children().end()) std::exit(2);
  std::printf("%.9f\n", it->second());
  return true;
}
}  // namespace bench

int main(int argc, char** argv) {
  if (bench::runChildIfAsked(argc, argv)) return 0;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printTable();
  benchmark::Shutdown();
  return 0;
}
