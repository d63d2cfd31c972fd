/*
 * Plays small JSON scripts through app::ScenarioRunner and checks its exit code and printed lines.
 * The scripts run against the game's real scenes, so they lean on object names, prefs and timings
 * there, and a change in a scene can break a test here. Scripts go through the shared run helper,
 * except in the last test, which gives the runner files on disk. The exit code separates three
 * results: 0 when every step passed, 1 when a step failed during play, and 2 when the script was
 * refused before play.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/scenario/ScenarioRunner.h"
#include "engine/core/Log.h"
#include "tests/app/RunScenario.h"

namespace {

using scenario_test::has;
using scenario_test::Outcome;
using scenario_test::run;

// The output line of step i.
std::string stepLine(const std::string& out, int i) {
  std::istringstream in(out);
  // The space at the end keeps step 1 from matching the line of step 10.
  const std::string start = "step " + std::to_string(i) + " ";
  // rfind with position 0 can match only at the start of the line, so a step named inside another
  // message is not picked up. The first matching line wins.
  for (std::string line; std::getline(in, line);)
    if (line.rfind(start, 0) == 0) return line;
  // A readable text instead of an empty string, so a failed comparison shows that the step printed
  // nothing at all.
  return "(no line for step " + std::to_string(i) + ")";
}

}  // namespace

TEST(ScenarioRunner, MalformedAdStepsAndExpectationsAreRefusedBeforeAnythingRuns) {
  struct Case {
    const char* script;
    const char* says;
  };
  // Each row breaks one rule of the ad steps, the ad expectations or the header fields. The large
  // numbers test the range check: 99999999999 does not fit in 32 bits, and 4294967297 is 2 to the
  // power 32 plus 1, which would turn into build index 1 if it were simply cut to 32 bits.
  const Case cases[] = {
      {R"({"steps": [{"wait": 0}, {"ad": "open"}]})", "step 1: 'ad' knows only \"close\""},
      {R"({"steps": [{"ad": "close", "reward": "yes"}]})",
       "step 0: 'reward' must be true or false"},
      {R"({"steps": [{"expect": {"ad": "banner"}}]})", "step 0: what is on screen is"},
      {R"({"steps": [{"expect": {"ads": {"loads": {"u": "two"}}}}]})",
       "step 0: ads.loads must map ad units to whole numbers"},
      {R"({"steps": [{"expect": {"ads": {"banner": {"u": "up"}}}}]})", "step 0: ads.banner"},
      {R"({"steps": [{"expect": {"ads": {"clicks": {}}}}]})",
       "unknown ad expectation 'ads.clicks'"},
      {R"({"ads": [], "steps": []})", "'ads' must be an object"},
      {R"({"device": {"memoryMB": "lots"}, "steps": []})", "device.memoryMB"},
      {R"({"device": {"mobile": 1}, "steps": []})", "device.mobile"},
      {R"({"prefs": {"score": 99999999999}, "steps": []})", "prefs.score must be a 32-bit"},
      {R"({"scene": 4294967297, "steps": []})", "'scene' must be a name or a build index"},
  };
  for (const auto& c : cases) {
    Outcome r = run(c.script);
    // The code must be 2 and not 1: a mistake in the script is told apart from a game that behaved
    // wrongly.
    EXPECT_EQ(r.code, 2) << c.script;
    EXPECT_TRUE(has(r.out, c.says)) << "for " << c.script << " got: " << r.out;
  }
}

TEST(ScenarioRunner, ClosingAnAdWhenNoneIsUpFailsTheStep) {
  // No ads are set up and the wait is short, so there is nothing for the close step to act on.
  Outcome r = run(R"({"scene": "MainMenu", "steps": [{"wait": 0.1}, {"ad": "close"}]})");
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(has(r.out, "step 1 ad: FAIL: no full-screen ad is on screen")) << r.out;
  // The wait counts as a passed step too, which makes one of each.
  EXPECT_TRUE(has(r.out, "1 passed, 1 failed")) << r.out;
}

TEST(ScenarioRunner, AScriptWithoutAdsPlaysOfflineAndAClickUnderAnAdFails) {
  // With no "ads" in the script nothing fills: after three seconds there is no full-screen ad, the
  // banner is none, and the shop button can be clicked.
  Outcome offline = run(R"({"scene": "MainMenu", "steps": [
      {"wait": 3},
      {"expect": {"ad": "none", "ads": {"banner": {"sandbox-banner-high": "none"}}}},
      {"click": "#ShopBtn"}]})");
  EXPECT_EQ(offline.code, 0) << offline.out;

  // The app-open ad never fills here: it shows once per process, and this test may not
  // be the first game of its process.
  Outcome filled = run(R"({"scene": "MainMenu",
      "ads": {"default": {"fill": true, "after": 0.1},
              "units": {"sandbox-app-open-test": [{"fill": false}]}},
      "steps": [{"wait": 2}, {"click": "#ShopBtn"}, {"click": "#WatchVideoShopBtn"},
                {"waitUntil": {"ad": "rewarded"}, "timeout": 2}, {"click": "#ShopBackBtn"},
                {"ad": "close"}, {"wait": 0.5}, {"click": "#ShopBackBtn"}]})");
  // Step 4 fails on purpose, so the whole run reports 1 even though the later steps succeed.
  EXPECT_EQ(filled.code, 1);
  EXPECT_TRUE(
      has(filled.out, "step 4 click: FAIL: #ShopBackBtn is covered by the rewarded test ad "))
      << filled.out;
  // Shows two things: the runner goes on after a failed step, and the very control refused in step
  // 4 takes the click once step 5 has closed the ad and the wait has passed.
  EXPECT_TRUE(has(filled.out, "step 7 click: ok")) << filled.out;
}

// A click or press in the script's first step is judged on the screen as the scene's first
// frame drew it, after its Start hooks, not on the scene as it was built.
TEST(ScenarioRunner, AFirstStepTouchMeetsTheScreenTheFirstFrameDrew) {
  // Milk level 2 opens in the truck: its camera button is up from the first frame.
  Outcome drive = run(R"({"scene": "gp", "prefs": {"Mode": 1, "levelno": 1, "vehicle": 0},
      "steps": [{"click": "#CameraViewButton"}, {"expect": {"pref": {"DriveCameraView": 1}}}]})");
  // Code 0 covers both steps: the click was taken and it changed the stored camera view to 1.
  EXPECT_EQ(drive.code, 0) << drive.out;
  Outcome press = run(R"({"scene": "gp", "prefs": {"Mode": 1, "levelno": 1, "vehicle": 0},
      "steps": [{"press": "#Gas", "pointer": 1}, {"release": 1}]})");
  // The press and the release follow each other with no wait, so the first step already has to
  // find the pedal active and uncovered.
  EXPECT_EQ(press.code, 0) << press.out;
  // With no mode chosen the level opens on its time-over card, which takes the press.
  Outcome covered = run(R"({"scene": "gp", "steps": [{"click": "#Pause_Button"}]})");
  // The message names the path of the object on top, so whoever writes a script can see what has
  // to be closed first.
  EXPECT_TRUE(has(covered.out,
                  "step 0 click: FAIL: #Pause_Button is covered by "
                  "'DriveCanvas/TimeOverPanel'"))
      << covered.out;
}

// Each new step and check, once where it holds and once where it does not: the script's
// steps and what each step's line must say ("ok", or the failure's words).
TEST(ScenarioRunner, EachNewStepAndCheckPassesWhenItHoldsAndFailsWhenItDoesNot) {
  // One row is a complete script together with what some of its steps must print; steps that only
  // prepare the scene need not be listed.
  struct Case {
    const char* what;
    const char* script;
    // Pairs of step index, counted from 0, and a part of the line that step must print.
    std::vector<std::pair<int, const char*>> lines;
  };
  // Most rows try the same check twice, before and after something changes, so it is seen to pass
  // and to fail. In the truck camera row step 1 stores the angle as $o, step 2 drags for half a
  // second, step 3 passes because the angle differs from $o, and step 4 fails because it is not
  // equal to it. A failing step does not end the script, so later steps can still be checked. A
  // row needs at least one failing step, since the loop expects code 1.
  const Case cases[] = {
      {"a reference that does not resolve fails inactive",
       R"({"scene": "MainMenu", "steps": [{"wait": 0.1},
           {"expect": {"inactive": ["#exit_panel"]}},
           {"expect": {"inactive": ["#exit_panle"]}}]})",
       {{1, "ok"}, {2, "FAIL: cannot resolve #exit_panle: no object named 'exit_panle'"}}},
      {"set writes an element of a value array",
       R"({"scene": 2, "steps": [{"wait": 0.1},
           {"set": {"TruckSelection.vehicleprices[1]": 500}},
           {"expect": {"value": {"TruckSelection.vehicleprices[1]": 500}}},
           {"set": {"TruckSelection.vehicleprices[9]": 1}}]})",
       {{1, "ok"},
        {2, "ok"},
        {3,
         "FAIL: cannot resolve TruckSelection.vehicleprices[9]: "
         "vehicleprices[9] is out of range (4 entries)"}}},
      {"key presses through the keyboard's path: Esc pauses, Esc held again resumes",
       R"({"prefs": {"Mode": 1, "levelno": 0}, "scene": "gp", "steps": [{"wait": 0.2},
           {"key": "Escape"}, {"expect": {"active": ["#PausePanel"], "timeScale": 0}},
           {"key": "Escape", "for": 0.5}, {"expect": {"active": ["#PausePanel"]}}]})",
       {{1, "ok"}, {2, "ok"}, {3, "ok"}, {4, "FAIL: #PausePanel is inactive"}}},
      {"input tilt reaches the accelerometer",
       R"({"prefs": {"Mode": 1, "levelno": 1}, "scene": "gp", "steps": [{"wait": 0.2},
           {"call": "UIControler.Tile"},
           {"input": {"tilt": [0.6, -0.8, 0]}, "for": 0.3},
           {"expect": {"value": {"#VehicleControls.VehicleInput.steer": {"min": 0.5}}}},
           {"input": {"tilt": [0, -1, 0]}, "for": 0.3},
           {"expect": {"value": {"#VehicleControls.VehicleInput.steer": {"min": 0.5}}}}]})",
       {{3, "ok"}, {5, "FAIL: #VehicleControls.VehicleInput.steer is 0, below 0.5"}}},
      {"drag turns the truck's camera",
       R"({"prefs": {"Mode": 1, "levelno": 1}, "scene": "gp", "steps": [{"wait": 0.2},
           {"capture": {"o": "#DriveCamera.VehicleCamera.orbitAngle"}},
           {"input": {"drag": [0.5, 0]}, "for": 0.5},
           {"expect": {"value": {"#DriveCamera.VehicleCamera.orbitAngle": {"differs": "$o"}}}},
           {"expect": {"value": {"#DriveCamera.VehicleCamera.orbitAngle": {"equals": "$o"}}}}]})",
       {{3, "ok"}, {4, "FAIL: #DriveCamera.VehicleCamera.orbitAngle is "}}},
      {"drag turns the walking orbit camera; the axes walk and leave it",
       R"({"prefs": {"Mode": 1, "levelno": 0}, "scene": "gp", "steps": [{"wait": 0.2},
           {"capture": {"x": "MouseOrbitImproved.x"}},
           {"input": {"drag": [0.5, 0]}, "for": 0.5},
           {"expect": {"value": {"MouseOrbitImproved.x": {"differs": "$x"}}}},
           {"capture": {"x": "MouseOrbitImproved.x"}},
           {"input": {"axes": [1, 0]}, "for": 0.5},
           {"expect": {"value": {"MouseOrbitImproved.x": {"differs": "$x"}}}}]})",
       {{3, "ok"}, {6, "FAIL: MouseOrbitImproved.x is "}}},
      {"call passes every argument, and fails on the wrong count",
       R"({"prefs": {"Mode": 1, "levelno": 0}, "scene": "gp", "steps": [{"wait": 0.1},
           {"call": "UIControler.ObjectOnOffFunc", "args": ["BlackImage", 0.5]},
           {"wait": 0.1}, {"expect": {"active": ["#BlackImage"]}},
           {"wait": 0.5}, {"expect": {"inactive": ["#BlackImage"]}},
           {"call": "UIControler.ObjectOnOffFunc", "args": ["BlackImage"]}]})",
       {{1, "ok"},
        {3, "ok"},
        {5, "ok"},
        {6, "FAIL: UIControler.ObjectOnOffFunc takes 2 arguments, 'args' has 1"}}},
      {"prefs writes the store mid-scenario",
       R"({"scene": "MainMenu", "steps": [{"prefs": {"SoundState": 1, "who": "qa"}},
           {"expect": {"pref": {"SoundState": 1, "who": "qa"}}},
           {"expect": {"pref": {"SoundState": 0}}}]})",
       {{0, "ok"}, {1, "ok"}, {2, "FAIL: pref SoundState is 1"}}},
      {"capture, equals, differs and ranges",
       R"({"scene": "MainMenu", "steps": [{"wait": 0.1},
           {"capture": {"v": "#ClickSound.volume"}},
           {"expect": {"value": {"#ClickSound.volume": {"equals": "$v", "min": 0.5, "max": 1}}}},
           {"expect": {"value": {"#ClickSound.volume": {"differs": "$v"}}}},
           {"expect": {"value": {"#ClickSound.volume": {"min": 2}}}},
           {"capture": {"w": "#NoSuchSound.volume"}}]})",
       {{1, "ok (v = 1)"},
        {2, "ok"},
        {3, "FAIL: #ClickSound.volume is 1, the same as $v (1)"},
        {4, "FAIL: #ClickSound.volume is 1, below 2"},
        {5, "FAIL: cannot resolve #NoSuchSound.volume"}}},
      {"children by path, index and pick; several matches are named",
       R"({"scene": "MainMenu", "steps": [{"wait": 0.1},
           {"expect": {"value": {"#setting_panel/Safe/Card/Header.name": "Header",
                                 "#setting_panel.child[0].child[0].child[0].name": "Header",
                                 "#Label@1.name": "Label"}}},
           {"expect": {"value": {"#Label.name": "Label"}}},
           {"expect": {"active": ["#setting_panel/Nope"]}},
           {"expect": {"active": ["#setting_panel.child[1]"]}},
           {"expect": {"active": ["#Label@999"]}}]})",
       {{1, "ok"},
        {2, "ok ('Label' matches "},
        {3,
         "FAIL: cannot resolve #setting_panel/Nope: no object named 'Nope' under "
         "'setting_panel'"},
        {4, "child[1] is out of range ('setting_panel' has 1 children)"},
        {5, "FAIL: cannot resolve #Label@999: no object named 'Label' at @999"}}},
      {"refused: a covered control, named; a control that takes the click fails it",
       R"({"scene": "MainMenu", "steps": [{"wait": 0.1}, {"click": "#Exit_Button"},
           {"expect": {"refused": "#ShopBtn"}}, {"expect": {"covered": "#ShopBtn"}},
           {"click": "#Not_Now"}, {"expect": {"refused": "#ShopBtn"}}]})",
       {{2, "ok (#ShopBtn is covered by '"},
        {3, ", not by an ad"},
        {4, "ok"},
        {5, "FAIL: a click on #ShopBtn would be taken"}}},
      {"covered: a test ad over a control",
       R"({"scene": "MainMenu",
           "ads": {"default": {"fill": true, "after": 0.1},
                   "units": {"sandbox-app-open-test": [{"fill": false}]}},
           "steps": [{"wait": 2}, {"click": "#ShopBtn"}, {"click": "#WatchVideoShopBtn"},
                     {"waitUntil": {"ad": "rewarded"}, "timeout": 2},
                     {"expect": {"covered": "#ShopBackBtn", "refused": "#ShopBackBtn"}},
                     {"ad": "close"}, {"wait": 0.5}, {"expect": {"covered": "#ShopBackBtn"}}]})",
       {{4, "ok (#ShopBackBtn is covered by the rewarded test ad "},
        {7, "FAIL: a click on #ShopBackBtn would be taken"}}},
      {"log with a count",
       R"({"scene": "MainMenu", "steps": [{"wait": 0.1},
           {"expect": {"log": {"text": "loop bahr", "count": 1}}},
           {"expect": {"log": {"text": "loop bahr", "count": 3}}},
           {"expect": {"log": "loop bahr"}}]})",
       {{1, "ok"}, {2, "FAIL: 1 log lines contain \"loop bahr\", not 3"}, {3, "ok"}}},
      {"toast with how long it stayed",
       R"({"scene": "MainMenu", "steps": [{"wait": 0.1}, {"click": "#ShopBtn"},
           {"click": "#WatchVideoShopBtn"},
           {"expect": {"toast": {"text": "Connection Error", "shownFor": {"min": 2, "max": 2.5}}}},
           {"expect": {"toast": {"text": "Connection Error", "shownFor": {"max": 1}}}},
           {"expect": {"toast": {"text": "Connection"}}}]})",
       {{3, "ok"},
        {4, "FAIL: toast \"Connection Error\" stayed 2.2"},
        {5, "FAIL: no toast \"Connection\" was shown"}}},
      {"quit once the game asked to",
       R"({"scene": "MainMenu", "steps": [{"wait": 0.1}, {"expect": {"quit": true}},
           {"click": "#Exit_Button"}, {"click": "#ok"}, {"expect": {"quit": true}}]})",
       {{1, "FAIL: the game did not ask to quit"}, {4, "ok"}}},
  };
  for (const auto& c : cases) {
    // A new runner and its own output for each row, so step numbers and captured names start
    // afresh.
    Outcome r = run(c.script);
    // 1 also proves that the script got past the checks made before play; a spelling mistake in a
    // row would give 2, and the printed output then shows why.
    EXPECT_EQ(r.code, 1) << c.what << ": every case has a failing step\n" << r.out;
    for (auto& [i, says] : c.lines) {
      // Looks at the line of this step alone, so an "ok" from another step cannot satisfy the
      // check.
      std::string line = stepLine(r.out, i);
      // A partial match, so "ok" also accepts a line with a note behind it, such as "ok (v = 1)",
      // and a row can leave out values that vary, such as the exact angle of a camera.
      EXPECT_TRUE(has(line, says))
          << c.what << ": step " << i << " should say '" << says << "', got: " << line;
    }
  }
}

TEST(ScenarioRunner, MalformedNewStepsAndChecksAreRefusedWithTheStepIndex) {
  struct Case {
    // A single step object; the loop wraps it into a whole script.
    const char* step;
    const char* says;
  };
  // No row needs a real object, because each is refused for its form alone: #A and #A.b are only
  // placeholders. Times stop at 86400 seconds, so 90000 is too long. 1e300 is valid JSON but far
  // outside what a time, an axis from -1 to 1 or a 32-bit pref may hold. 18446744073709551616 is 2
  // to the power 64, one more than the largest unsigned 64-bit number, so an index parser has to
  // notice the overflow. The name in "$never" is refused because no step before it captures that
  // name.
  const Case cases[] = {
      {R"({"key": "Esc"})", "'key' is one of"},
      {R"({"key": "Space", "for": -1})", "'for' needs seconds"},
      {R"({"key": "Space", "for": 90000})", "one game day"},
      {R"({"input": {"tilt": [0, 1]}, "for": 1})", "input.tilt must be [x, y, z]"},
      {R"({"input": {"tilt": ["a", 0, 0]}, "for": 1})", "input.tilt"},
      {R"({"input": {"steer": 1e300}, "for": 1})", "input.steer must be a number from -1 to 1"},
      {R"({"input": {"throttle": 1}, "for": 1e300})", "'input' needs 'for', seconds"},
      {R"({"call": "UIControler.ObjectOnOffFunc", "args": ["BlackImage", {}]})", "'args' must"},
      {R"({"prefs": {"score": 1.5}})", "prefs.score must be a 32-bit integer or a string"},
      {R"({"prefs": []})", "'prefs' must be an object"},
      {R"({"capture": {"$x": "#A.b"}})", "capture names are written without '$'"},
      {R"({"capture": {"x": 3}})", "capture x needs a reference"},
      {R"({"expect": {"value": {"#A.b": {"equals": "$never"}}}})",
       "no earlier step captures never"},
      {R"({"expect": {"value": {"#A.b": {"min": "1"}}}})", "min must be a number"},
      {R"({"expect": {"value": {"#A.b": {"around": 1}}}})", "unknown comparison 'around'"},
      {R"({"expect": {"value": {"#A.b": {}}}})", "compares with nothing"},
      {R"({"click": "#A@x"})", "bad pick in 'A@x'"},
      {R"({"click": "#A.b[99999999999999999999999]"})", "bad index"},
      {R"({"click": "#"})", "empty object name"},
      {R"({"expect": {"inactive": ["#A/"]}})", "empty object name"},
      {R"({"set": {"#A.b[18446744073709551616]": 1}})", "bad index"},
      {R"({"set": {"#A.b": 1e300}})", "set #A.b: a number"},
      {R"({"move": "#A", "to": "::x"})", "a static field is Class::field"},
      {R"({"expect": {"refused": ["#A"]}})", "'refused' must be a reference"},
      {R"({"expect": {"covered": 3}})", "'covered' must be a reference"},
      {R"({"expect": {"log": {"text": "x", "count": -1}}})", "log.count must be a whole number"},
      {R"({"expect": {"log": {"count": 1}}})", "log.text must be a string"},
      {R"({"expect": {"nolog": {"text": "x"}}})", "'nolog' must be a string"},
      {R"({"expect": {"toast": {"text": "x", "shownFor": {"least": 1}}}})", "unknown bound"},
      {R"({"expect": {"toast": {"shownFor": {}}}})", "'toast' must be a string or"},
      {R"({"expect": {"quit": "yes"}})", "'quit' must be true or false"},
      {R"({"wait": 1e300})", "'wait' needs seconds (0 to 86400, one game day)"},
      {R"({"waitUntil": {"scene": 1}, "timeout": 90000})", "'timeout' needs seconds"},
      {R"({"expect": {"distance": {"a": "#A", "b": "#B", "min": "near"}}})",
       "distance.min must be a number"},
      {R"({"expect": {"pref": {"score": 1e300}}})", "pref score must be null, a 32-bit"},
  };
  for (const auto& c : cases) {
    // The harmless wait takes index 0, so the bad step is number 1 and a message that always said
    // step 0 would be caught.
    const std::string script = std::string(R"({"steps": [{"wait": 0}, )") + c.step + "]}";
    Outcome r = run(script);
    EXPECT_EQ(r.code, 2) << c.step;
    // Both parts are required: the prefix proves that the right step is blamed, the row's text
    // that it is blamed for the right reason.
    EXPECT_TRUE(has(r.out, std::string("scenario error: step 1: ")) && has(r.out, c.says))
        << "for " << c.step << " got: " << r.out;
  }
}

// Files the runner is given: a number no double holds, a directory, a scenario that is
// fine. None of them may take the process down.
TEST(ScenarioRunner, ABadScenarioFileIsRefusedNotACrash) {
  // The run helper does this for the other tests; here the runner is built directly, so the log
  // has to be silenced by hand.
  eng::Log::setEcho(false);
  // A fixed name under the system's temporary directory, so two runs of this test at the same time
  // would share the folder and one could remove the other's files.
  auto dir = std::filesystem::temp_directory_path() / "farmtruck-runner-files";
  // Makes the parent folder as well, which the files written below need. The directory ends in
  // .json, so its name alone does not give it away and the runner has to find out when it tries to
  // read.
  std::filesystem::create_directories(dir / "a-directory.json");
  // The first text fails as JSON: 1e400 is above the largest double, about 1.8e308. The second is
  // valid JSON, because its long number sits inside a string, and fails only later, when the
  // reference is parsed.
  const std::pair<const char*, const char*> files[] = {
      {"huge.json", R"({"steps": [{"wait": 1e400}]})"},
      {"deep.json", R"({"steps": [{"click": "#A.b[99999999999999999999]"}]})"},
  };
  // The stream is a temporary that is closed at the end of the statement, so each file is complete
  // before the runner opens it.
  for (auto& [name, text] : files) std::ofstream(dir / name) << text;
  struct Case {
    std::string file;
    const char* says;
  };
  // Three stages can refuse a file: reading it, parsing the JSON and checking the steps. The
  // directory and the missing file both stop at the first and share one message.
  const Case cases[] = {
      {(dir / "huge.json").string(), "is not valid JSON"},
      {(dir / "deep.json").string(), "scenario error: step 0: bad reference"},
      {(dir / "a-directory.json").string(), "cannot read"},
      {(dir / "missing.json").string(), "cannot read"},
  };
  for (auto& c : cases) {
    std::ostringstream out;
    app::ScenarioRunner runner(out);
    // An exception leaving runFile would fail the test here, so a returned 2 also shows that the
    // error was handled inside the runner.
    EXPECT_EQ(runner.runFile(c.file, app::Options{}), 2) << c.file;
    EXPECT_TRUE(has(out.str(), c.says)) << c.file << ": " << out.str();
  }
  // The checks above are EXPECT and not ASSERT, so a failed one still lets the test come this far
  // and remove its files.
  std::filesystem::remove_all(dir);
}
