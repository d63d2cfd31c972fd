// Every data file the game reads, mutated a few hundred ways per file (thousands with the slow
// tests), through the reader that reads it; then every case kept in tests/corpus. A reader
// may complain, never crash, hang or throw, and its error lines stay short.
//
// A case that fails is written to <build>/tests/fuzz/found/; copy it into
// tests/corpus/<reader>/ so it stays a regression test. A crash leaves the case it died on in
// <build>/tests/fuzz/found/current-<file> (removed when the test ends).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Mutator.h"
#include "adsdk/SandboxSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/DataReader.h"
#include "game/ads/AdSettings.h"
#include "scenes/BuildList.h"
#include "scenes/gp/data/LevelData.h"
#include "scenes/gp/data/TruckData.h"
#include "scenes/gp/world/FarmData.h"
#include "scenes/gp/world/FarmWorld.h"
#include "scenes/menus/MenuData.h"

namespace {
namespace fs = std::filesystem;

// A reader is given the case's text and the path of a file holding it.
using Run = std::function<void(const std::string& text, const std::string& path)>;

struct Reader {
  std::string kind;   // the corpus folder
  std::string asset;  // the shipped file the cases grow from, under assets/
  Run run;
};

Run milk(int level) {
  return [level](const std::string& text, const std::string&) {
    scenes::gp::parseMilkLevel(level, text, "levels/milk_" + std::to_string(level) + ".json");
  };
}
Run animal(int level) {
  return [level](const std::string& text, const std::string&) {
    scenes::gp::parseAnimalLevel(level, text, "levels/animal_" + std::to_string(level) + ".json");
  };
}

// The farm is built, not only read: its loops run on the sizes the file gives.
void buildFarm(const std::string&, const std::string& path) {
  eng::Scene scene("fuzz", 0);
  scenes::gp::buildFarmWorld(scene, path);
}

std::vector<Reader> readers() {
  std::vector<Reader> out;
  for (int l = 0; l < 10; ++l)
    out.push_back({"milk", "levels/milk_" + std::to_string(l) + ".json", milk(l)});
  for (int l = 0; l < 5; ++l)
    out.push_back({"animal", "levels/animal_" + std::to_string(l) + ".json", animal(l)});
  out.push_back({"trucks", "trucks/trucks.json", [](const std::string& text, const std::string&) {
                   scenes::gp::parseTruckData(text, "trucks/trucks.json");
                 }});
  out.push_back({"farm", "levels/farm.json", buildFarm});
  out.push_back({"menus", "menus/menus.json",
                 [](const std::string&, const std::string& path) { scenes::loadMenuData(path); }});
  out.push_back(
      {"ad_settings", "ads/ad_settings.json", [](const std::string&, const std::string& path) {
         (void)game::AdSettings::fromFile(path);  // only that reading survives is checked
       }});
  out.push_back({"sandbox", "ads/sandbox.json", [](const std::string& text, const std::string&) {
                   adsdk::SandboxSettings::fromText(text, "ads/sandbox.json");
                 }});
  return out;
}

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// Rewrites a file held open: opening with truncation costs milliseconds on some disks,
// thousands of times per file.
class Scratch {
 public:
  explicit Scratch(const fs::path& p)
      : path_(p), fd_(::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {}
  ~Scratch() {
    if (fd_ >= 0) ::close(fd_);
    std::error_code ec;
    fs::remove(path_, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  void set(const std::string& text) const {
    if (fd_ < 0 || ftruncate(fd_, 0) != 0) return;
    (void)!pwrite(fd_, text.data(), text.size(), 0);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
  int fd_;
};

// A case that runs past this many seconds hangs: the watchdog names it and ends the test.
constexpr unsigned kHangSeconds = 30;
char hungCase[512];

void onHang(int) {
  const char lead[] = "fuzz: a case hung; it is kept in ";
  (void)!write(2, lead, sizeof lead - 1);
  (void)!write(2, hungCase, strnlen(hungCase, sizeof hungCase));
  (void)!write(2, "\n", 1);
  _exit(1);
}

std::string safeName(std::string s) {
  for (char& c : s)
    if (c == '/' || c == '.') c = '_';
  return s;
}

class DataFuzz : public ::testing::TestWithParam<Reader> {
 protected:
  void SetUp() override {
    eng::Log::setEcho(false);
    fs::create_directories(FUZZ_FOUND);
    const std::string name = safeName(GetParam().asset);
    current_ = std::make_unique<Scratch>(fs::path(FUZZ_FOUND) / ("current-" + name));
    input_ = std::make_unique<Scratch>(fs::path(FUZZ_FOUND) / ("input-" + name + ".json"));
    snprintf(hungCase, sizeof hungCase, "%s", current_->path().c_str());
    signal(SIGALRM, onHang);
  }
  void TearDown() override { alarm(0); }

  // Runs one case; false (with the case saved) when the reader misbehaved.
  bool check(const std::string& text, const std::string& label) {
    current_->set(text);
    input_->set(text);
    eng::Log::clear();
    std::string fault;
    alarm(kHangSeconds);
    try {
      GetParam().run(text, input_->path().string());
    } catch (const std::exception& e) {
      fault = std::string("threw ") + e.what();
    } catch (...) {
      fault = "threw something";
    }
    alarm(0);
    for (const auto& line : eng::Log::lines()) {
      if (fault.empty() && line.error && line.text.size() > eng::DataReader::kMaxLineLength)
        fault = "an error line of " + std::to_string(line.text.size()) + " characters";
    }
    if (fault.empty()) return true;
    const fs::path kept = fs::path(FUZZ_FOUND) / (GetParam().kind + "-" + label + ".json");
    writeFile(kept, text);
    ADD_FAILURE() << GetParam().asset << " case " << label << ": " << fault << "; kept in "
                  << kept.string() << " (copy it into tests/corpus/" << GetParam().kind << "/)";
    return false;
  }

  std::unique_ptr<Scratch> current_, input_;
};

TEST_P(DataFuzz, MutatedFilesNeverCrashHangOrThrow) {
  const std::string base = readFile(scenes::assetPath(GetParam().asset));
  ASSERT_FALSE(base.empty()) << GetParam().asset;
  int failures = 0;
  for (std::uint32_t c = 0; c < FUZZ_CASES && failures < 5; ++c) {
    const std::uint32_t seed = c * 2654435761u ^ static_cast<std::uint32_t>(base.size());
    if (!check(fuzz::mutate(base, seed), "seed" + std::to_string(seed))) ++failures;
  }
}

TEST_P(DataFuzz, CorpusCasesStayHandled) {
  const fs::path dir = fs::path(FUZZ_CORPUS) / GetParam().kind;
  if (!fs::is_directory(dir)) GTEST_SKIP() << "no corpus for " << GetParam().kind;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    check(readFile(entry.path()), entry.path().stem().string());
  }
}

INSTANTIATE_TEST_SUITE_P(Files, DataFuzz, ::testing::ValuesIn(readers()),
                         [](const auto& info) { return safeName(info.param.asset); });

// Files that are not data at all: each is one short error line naming the file, and the
// reader's fallback.
class NotAFile : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setEcho(false);
    eng::Log::clear();
    dir_ = fs::path(FUZZ_FOUND) / ("notafile-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (const auto& l : eng::Log::lines())
      if (l.error) out.push_back(l.text);
    return out;
  }
  fs::path dir_;
};

TEST_F(NotAFile, EveryReaderGivesOneShortLineAndItsFallback) {
  struct Shape {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const Shape shapes[] = {
      {"a directory", [](const fs::path& p) { fs::create_directories(p); }},
      {"missing", [](const fs::path&) {}},
      {"empty", [](const fs::path& p) { writeFile(p, ""); }},
      {"an unterminated comment",
       [](const fs::path& p) { writeFile(p, "{\"a\": 1 /*" + std::string(1 << 20, 'x')); }},
      {"a number past the double range", [](const fs::path& p) { writeFile(p, "{\"a\": 1e400}"); }},
  };
  struct Load {
    const char* name;
    std::function<bool(const std::string&)> fallsBack;  // true when the fallback was taken
  };
  const Load loads[] = {
      {"menus",
       [](const std::string& p) {
         const scenes::MenuData d = scenes::loadMenuData(p), fallback;
         return d.applicationId == fallback.applicationId &&
                d.splashFillSeconds == fallback.splashFillSeconds;
       }},
      {"ad_settings", [](const std::string& p) { return !game::AdSettings::fromFile(p); }},
      {"sandbox",
       [](const std::string& p) {
         const auto s = adsdk::SandboxSettings::fromFile(p);
         return s.units.empty() && s.reward && !s.autoClose;
       }},
      {"trucks",
       [](const std::string& p) {
         return scenes::gp::loadTruckData(p, "trucks/trucks.json").trucks.size() == 4u;
       }},
      {"farm",
       [](const std::string& p) {
         return scenes::gp::loadFarmData(p, "levels/farm.json").bridges.empty();
       }},
  };
  int n = 0;
  for (const Shape& shape : shapes) {
    for (const Load& load : loads) {
      const fs::path p = dir_ / ("f" + std::to_string(n++) + ".json");
      shape.make(p);
      eng::Log::clear();
      bool fellBack = false;
      EXPECT_NO_THROW(fellBack = load.fallsBack(p.string())) << load.name << ", " << shape.name;
      EXPECT_TRUE(fellBack) << load.name << ", " << shape.name;
      const auto lines = errors();
      ASSERT_EQ(lines.size(), 1u) << load.name << ", " << shape.name;
      EXPECT_LE(lines[0].size(), eng::DataReader::kMaxLineLength) << lines[0];
      EXPECT_NE(lines[0].find(".json: "), std::string::npos) << lines[0];
    }
  }
}

// The one comment rule: every data file may explain its fields.
TEST_F(NotAFile, CommentsAreAllowedInEveryFile) {
  const fs::path p = dir_ / "commented.json";
  writeFile(p, "// the settings\n{ /* nothing else */ }\n");
  scenes::loadMenuData(p.string());
  EXPECT_TRUE(game::AdSettings::fromFile(p.string()).has_value());
  adsdk::SandboxSettings::fromFile(p.string());
  scenes::gp::loadTruckData(p.string(), "trucks/trucks.json");
  const auto lines = errors();
  for (const auto& l : lines) EXPECT_EQ(l.find("not valid JSON"), std::string::npos) << l;
}

}  // namespace
