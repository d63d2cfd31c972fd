// The shipped scenarios, mutated, played by the built game as QA would (`farmtruck
// --scenario`): each case ends with exit 0 (passed), 1 (a step failed) or 2 (refused), and
// never with a crash, an abort, a sanitizer report or a run past the time limit. Then every
// case kept in tests/corpus/scenario/.
//
// A case that fails is written to <build>/tests/fuzz/found/scenario-<name>.json; copy it into
// tests/corpus/scenario/ so it stays a regression test.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Mutator.h"

namespace {
namespace fs = std::filesystem;

// Past this a case hangs. The longest shipped scenario plays well inside it under ASan; a
// mutation may stretch a wait, but the runner refuses any above its cap long before.
constexpr int kLimitSeconds = 240;
// A sanitizer's report, told apart from a failed step's exit 1.
constexpr int kSanitizerExit = 86;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> jsonFiles(const fs::path& dir, bool shippedOnly) {
  std::vector<fs::path> out;
  if (!fs::is_directory(dir)) return out;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    if (shippedOnly && name.rfind("slow_", 0) == 0) continue;
    out.push_back(e.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

struct Case {
  std::string name;
  fs::path base;       // the shipped scenario it grows from, or the corpus file itself
  std::uint32_t seed;  // 0: play the file as it is
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::vector<Case> cases() {
  std::vector<Case> out;
  const auto shipped = jsonFiles(FUZZ_SCENARIOS, true);
  for (int i = 0; i < SCENARIO_FUZZ_CASES && !shipped.empty(); ++i) {
    const fs::path& base = shipped[static_cast<size_t>(i) % shipped.size()];
    const std::uint32_t seed = 0x9e3779b9u * static_cast<std::uint32_t>(i + 1);
    out.push_back({base.stem().string() + "_" + std::to_string(seed), base, seed});
  }
  for (const auto& p : jsonFiles(fs::path(FUZZ_CORPUS) / "scenario", false))
    out.push_back({"corpus_" + p.stem().string(), p, 0});
  return out;
}

class ScenarioFuzz : public ::testing::TestWithParam<Case> {};

TEST_P(ScenarioFuzz, EndsWithPassFailOrRefusal) {
  const Case& c = GetParam();
  const std::string base = readFile(c.base);
  ASSERT_FALSE(base.empty()) << c.base;
  const std::string text = c.seed ? fuzz::mutate(base, c.seed) : base;

  const fs::path dir = fs::path(FUZZ_FOUND) / ("scenario-run-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path script = dir / "case.json", out = dir / "out.txt";
  std::ofstream(script, std::ios::binary) << text;
  const std::string exitcode = std::to_string(kSanitizerExit);
  const std::string cmd = "ASAN_OPTIONS=\"$ASAN_OPTIONS:exitcode=" + exitcode +
                          "\" UBSAN_OPTIONS=\"$UBSAN_OPTIONS:exitcode=" + exitcode +
                          "\" timeout -s KILL " + std::to_string(kLimitSeconds) + " " +
                          FARMTRUCK_EXE + " --scenario " + script.string() + " --prefs " +
                          (dir / "prefs.sqlite").string() + " > " + out.string() + " 2>&1";
  const int status = std::system(cmd.c_str());
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  const std::string output = readFile(out);
  fs::remove_all(dir);

  std::string fault;
  if (code == 137 || code == 124)
    fault = "ran past " + std::to_string(kLimitSeconds) + " s";
  else if (code == kSanitizerExit || output.find("Sanitizer") != std::string::npos ||
           output.find("runtime error:") != std::string::npos)
    fault = "a sanitizer report";
  else if (code > 2)
    fault = "exit " + std::to_string(code);
  if (fault.empty()) return;
  const fs::path kept = fs::path(FUZZ_FOUND) / ("scenario-" + c.name + ".json");
  std::ofstream(kept, std::ios::binary) << text;
  const std::string tail = output.size() > 4000 ? output.substr(output.size() - 4000) : output;
  FAIL() << c.base.filename().string() << " seed " << c.seed << ": " << fault << "; kept in "
         << kept.string() << " (copy it into tests/corpus/scenario/)\n"
         << tail;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioFuzz, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
