// The scenario runner's pointer steps: press, drag and release by pointer number.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/scenario/ScenarioRunner.h"
#include "engine/core/Log.h"
#include "tests/app/RunScenario.h"

namespace {

using scenario_test::has;
using scenario_test::Outcome;
using scenario_test::run;

// Milk level 2 starts behind the wheel, under the arrow buttons.
const std::string kDriving = R"("prefs": {"Mode": 1, "levelno": 1, "vehicle": 0}, "scene": "gp")";

}  // namespace

// These scripts are refused while being checked, before any step is played, so they need no scene
// or prefs.
TEST(PointerSteps, MalformedFormsAreRefusedWithTheStepIndex) {
  struct Case {
    const char* steps;
    const char* says;
  };
  // The first row puts a good step in front, so its message must say step 1; the others have a
  // single step and say step 0. Pointer numbers are whole and run from 0 to 9, which is why -1, 10
  // and 1.5 are tried.
  const Case cases[] = {
      {R"([{"wait": 0}, {"press": "#Gas"}])", "step 1: 'press' needs 'pointer'"},
      {R"([{"press": "#Gas", "pointer": -1}])", "step 0: 'press' needs 'pointer', a number 0 to 9"},
      {R"([{"press": "#Gas", "pointer": 10}])", "step 0: 'press' needs 'pointer'"},
      {R"([{"press": "#Gas", "pointer": 1.5}])", "step 0: 'press' needs 'pointer'"},
      {R"([{"press": [1, 2, 3], "pointer": 1}])", "step 0: 'press' needs a reference string or"},
      {R"([{"press": 7, "pointer": 1}])", "step 0: 'press' needs a reference string or"},
      {R"([{"drag": [1, 2], "pointer": 1}])", "step 0: 'drag' needs 'for' in seconds"},
      {R"([{"drag": [1, 2], "pointer": 1, "for": -1}])", "step 0: 'drag' needs 'for'"},
      {R"([{"drag": "left", "pointer": 1, "for": 1}])", "step 0: 'drag' needs [dx, dy]"},
      {R"([{"drag": [1, 2], "for": 1}])", "step 0: 'drag' needs 'pointer'"},
      {R"([{"release": "one"}])", "step 0: 'release' needs a pointer number"},
  };
  for (const auto& c : cases) {
    // Each row holds a whole steps array, so only the object around it is added.
    Outcome r = run(std::string(R"({"steps": )") + c.steps + "}");
    // 2 means the script was refused, as opposed to 1 for a script that played and had a failing
    // step.
    EXPECT_EQ(r.code, 2) << c.steps;
    EXPECT_TRUE(has(r.out, c.says)) << "for " << c.steps << " got: " << r.out;
  }
}

TEST(PointerSteps, EachStepPassesWhereAFingerCouldAndFailsWhereItCouldNot) {
  struct Case {
    const char* steps;
    const char* line;  // of the last step, counting the leading wait as step 0
  };
  // In the first row the added wait is step 0, the press 1, the row's own wait 2 and the expect 3.
  // Presses fail on controls that are inactive, covered or not controls at all, and a pointer must
  // be up before a press and down before a drag or release. Pointer 0 is shared with click steps,
  // so holding it blocks a later click.
  const Case cases[] = {
      {R"([{"press": "#Gas", "pointer": 1}, {"wait": 0.5},
           {"expect": {"value": {"#Gas.held": true, "VehicleInput.throttle": 1}}}])",
       "step 3 expect: ok"},
      {R"([{"press": "#Gas", "pointer": 1}, {"release": 1}, {"wait": 0.1},
           {"expect": {"value": {"#Gas.held": false}}}])",
       "step 4 expect: ok"},
      {R"([{"press": [960, 540], "pointer": 2}, {"drag": [200, 0], "pointer": 2, "for": 0.5}])",
       "step 2 drag: ok"},
      {R"([{"press": "#NoSuchControl", "pointer": 1}])", "step 1 press: FAIL: "},
      {R"([{"press": "#SteeringWheel", "pointer": 1}])",
       "step 1 press: FAIL: #SteeringWheel is not active"},
      {R"([{"press": "VehicleInput.steeringWheel", "pointer": 1}])",
       "step 1 press: FAIL: VehicleInput.steeringWheel is not active"},
      {R"([{"press": "#LevelNoTxt", "pointer": 1}])",
       "step 1 press: FAIL: #LevelNoTxt is not a control"},
      {R"([{"press": "#Gas", "pointer": 1}, {"press": "#Brake", "pointer": 1}])",
       "step 2 press: FAIL: pointer 1 is already down"},
      {R"([{"drag": [5, 5], "pointer": 3, "for": 0.1}])",
       "step 1 drag: FAIL: pointer 3 is not down"},
      {R"([{"release": 4}])", "step 1 release: FAIL: pointer 4 is not down"},
      {R"([{"press": "#Gas", "pointer": 0}, {"click": "#Pause_Button"}])",
       "step 2 click: FAIL: pointer 0, the one clicks use, is held down by a press step"},
      {R"([{"click": "#Pause_Button"}, {"press": "#Gas", "pointer": 1}])",
       "step 2 press: FAIL: #Gas is covered by"},
  };
  for (const auto& c : cases) {
    // Puts the wait in front of the row's own steps: substr(1) drops the opening bracket of the
    // row, since the new text has already opened the array, and the row's closing bracket ends it.
    // The wait gives the level 0.2 seconds to start before the first touch.
    Outcome r = run("{" + kDriving + R"(, "steps": [{"wait": 0.2}, )" +
                    std::string(c.steps).substr(1) + "}");
    // Only the line is compared, not the exit code, because the table mixes rows that pass with
    // rows that fail.
    EXPECT_TRUE(has(r.out, c.line)) << "for " << c.steps << " got: " << r.out;
  }
}
