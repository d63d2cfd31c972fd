// The progression step at level completion, as one table: each case is the whole store
// before, the mode and level the HUD read at scene start, the whole store after, and the
// debug lines written. Comparing whole stores shows that nothing else was touched.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "game/state/Progression.h"

namespace {

using Store = std::map<std::string, eng::PrefValue>;

struct StepCase {
  const char* name;
  Store before;
  int mode;
  int level;
  Store after;
  std::vector<std::string> log;
};

Store snapshot(const eng::MemoryPrefs& prefs) {
  Store out;
  for (const auto& key : prefs.keys()) out.emplace(key, *prefs.find(key));
  return out;
}

std::string show(const Store& store) {
  std::string out;
  for (const auto& [key, value] : store) {
    out += key + "=";
    if (const int* i = std::get_if<int>(&value)) {
      out += std::to_string(*i);
    } else {
      out += "\"" + std::get<std::string>(value) + "\"";
    }
    out += " ";
  }
  return out;
}

class ProgressionStep : public testing::TestWithParam<StepCase> {};

TEST_P(ProgressionStep, LeavesTheStoreAsExpected) {
  const StepCase& c = GetParam();
  eng::Log::setEcho(false);
  eng::MemoryPrefs prefs;
  for (const auto& [key, value] : c.before) prefs.put(key, value);
  eng::Log::clear();

  game::progressionStep(prefs, c.mode, c.level);

  EXPECT_EQ(show(snapshot(prefs)), show(c.after));
  std::vector<std::string> log;
  for (const auto& line : eng::Log::lines()) log.push_back(line.text);
  EXPECT_EQ(log, c.log);
}

using S = std::string;
const std::vector<std::string> kNone;
const std::vector<std::string> kMode1 = {"Working Mode1"};
const std::vector<std::string> kMode2 = {"Working Mode2"};

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressionStep,
    testing::Values(
        // Last level of a mode wraps to level 0 and leaves the unlock key alone.
        StepCase{"MilkLastLevelWraps",
                 {{"levelno", 9}, {"unlockmode1", 9}},
                 1,
                 9,
                 {{"levelno", 0}, {"unlockmode1", 9}},
                 kNone},
        StepCase{"AnimalLastLevelWraps",
                 {{"levelno", 4}, {"unlockmode2", 4}},
                 2,
                 4,
                 {{"levelno", 0}, {"unlockmode2", 4}},
                 kNone},
        // Level 4 is the last only in Animal mode.
        StepCase{"MilkLevel4IsNotLast",
                 {{"levelno", 4}, {"unlockmode1", 4}},
                 1,
                 4,
                 {{"levelno", 5}, {"unlockmode1", 5}},
                 kMode1},
        // A replay below the unlock advances the level but not the unlock.
        StepCase{"ReplayBelowUnlock",
                 {{"levelno", 3}, {"unlockmode1", 7}},
                 1,
                 3,
                 {{"levelno", 4}, {"unlockmode1", 7}},
                 kNone},
        StepCase{"AtUnlockRaisesIt",
                 {{"levelno", 3}, {"unlockmode1", 3}},
                 1,
                 3,
                 {{"levelno", 4}, {"unlockmode1", 4}},
                 kMode1},
        StepCase{"AnimalAtUnlockRaisesIt",
                 {{"levelno", 1}, {"unlockmode2", 1}},
                 2,
                 1,
                 {{"levelno", 2}, {"unlockmode2", 2}},
                 kMode2},
        StepCase{"FreshInstallFirstLevel", {}, 1, 0, {{"levelno", 1}, {"unlockmode1", 1}}, kMode1},
        // "levelno" is read again from the store, not taken from the level argument.
        StepCase{"RereadsLevelFromStore",
                 {{"levelno", 6}, {"unlockmode1", 9}},
                 1,
                 3,
                 {{"levelno", 7}, {"unlockmode1", 9}},
                 kNone},
        // Opened by video: back to the highest unlocked level, flag cleared, no unlock.
        StepCase{"ByVideo",
                 {{"levelno", 5}, {"unlockmode1", 2}, {"PlayWithvideo", S("true")}},
                 1,
                 5,
                 {{"levelno", 2}, {"unlockmode1", 2}, {"PlayWithvideo", S("false")}},
                 kNone},
        StepCase{"AnimalByVideo",
                 {{"levelno", 3}, {"unlockmode2", 1}, {"PlayWithvideo", S("true")}},
                 2,
                 3,
                 {{"levelno", 1}, {"unlockmode2", 1}, {"PlayWithvideo", S("false")}},
                 kNone},
        // By video on the last level: the flag survives, so the next completion (main menu
        // not started in between) still goes back to the unlock key.
        StepCase{"LastLevelByVideoKeepsFlag",
                 {{"levelno", 9}, {"unlockmode1", 4}, {"PlayWithvideo", S("true")}},
                 1,
                 9,
                 {{"levelno", 0}, {"unlockmode1", 4}, {"PlayWithvideo", S("true")}},
                 kNone},
        StepCase{"NextCompletionAfterThat",
                 {{"levelno", 0}, {"unlockmode1", 4}, {"PlayWithvideo", S("true")}},
                 1,
                 0,
                 {{"levelno", 4}, {"unlockmode1", 4}, {"PlayWithvideo", S("false")}},
                 kNone},
        // Only the exact text "true" counts as opened by video.
        StepCase{"FlagFalse",
                 {{"levelno", 3}, {"unlockmode1", 3}, {"PlayWithvideo", S("false")}},
                 1,
                 3,
                 {{"levelno", 4}, {"unlockmode1", 4}, {"PlayWithvideo", S("false")}},
                 kMode1},
        StepCase{"FlagCapitalised",
                 {{"levelno", 3}, {"unlockmode1", 3}, {"PlayWithvideo", S("True")}},
                 1,
                 3,
                 {{"levelno", 4}, {"unlockmode1", 4}, {"PlayWithvideo", S("True")}},
                 kMode1},
        StepCase{"FlagWithSpace",
                 {{"levelno", 3}, {"unlockmode1", 7}, {"PlayWithvideo", S("true ")}},
                 1,
                 3,
                 {{"levelno", 4}, {"unlockmode1", 7}, {"PlayWithvideo", S("true ")}},
                 kNone},
        StepCase{"FlagStoredAsInteger",
                 {{"levelno", 3}, {"unlockmode1", 7}, {"PlayWithvideo", 1}},
                 1,
                 3,
                 {{"levelno", 4}, {"unlockmode1", 7}, {"PlayWithvideo", 1}},
                 kNone},
        // Any mode but 1 and 2 does nothing at all.
        StepCase{"Mode0DoesNothing",
                 {{"levelno", 3}, {"unlockmode1", 3}, {"PlayWithvideo", S("true")}},
                 0,
                 3,
                 {{"levelno", 3}, {"unlockmode1", 3}, {"PlayWithvideo", S("true")}},
                 kNone},
        StepCase{"Mode3DoesNothing",
                 {{"levelno", 9}, {"unlockmode2", 2}},
                 3,
                 9,
                 {{"levelno", 9}, {"unlockmode2", 2}},
                 kNone},
        // A stray maximal level does not overflow.
        StepCase{"StrayLevelSaturates",
                 {{"levelno", 2147483647}},
                 1,
                 2,
                 {{"levelno", 2147483647}, {"unlockmode1", 2147483647}},
                 kMode1}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

}  // namespace
