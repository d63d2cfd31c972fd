/*
 * Turns argv into an Options value, or into one error line and no value. parseOptions walks the
 * arguments once, filling fields through small lambdas that fetch and check each value, and gives
 * up at the first bad one. Rules that involve more than one option wait until the walk is over, so
 * the order of options on the command line does not matter to them. planError holds the level and
 * truck ranges apart from the parsing, so it can be asked about a plan that did not come from
 * argv.
 */
#include "app/host/Options.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "game/state/Modes.h"
#include "game/state/SceneVocabulary.h"

namespace app {

const char* usageText() {
  return "usage: farmtruck [options]\n"
         "  --headless            no window; fixed frame delta of 1/60 s, as fast as possible\n"
         "  --scene NAME|INDEX    start in this scene instead of the splash (0)\n"
         "  --prefs PATH          preferences file (default: $FARMTRUCK_PREFS, else\n"
         "                        $XDG_DATA_HOME/farmtruck/prefs.sqlite)\n"
         "  --memory-mb N         pretend the device has N MB of memory\n"
         "  --mobile              behave as on a phone\n"
         "  --screenshot FILE     render offscreen at --size, write a PNG at --at SECONDS, exit;\n"
         "                        with --scenario: a picture of where the script ended\n"
         "  --at SECONDS          when to take the screenshot, in seconds of the run (default 1)\n"
         "  --frames N            run N frames, then exit\n"
         "  --stats               at exit, print frame time, draw calls, physics bodies and\n"
         "                        peak memory\n"
         "  --seed N              seed for everything random (default: the data files' seeds)\n"
         "  --scenario FILE       run a JSON scenario headless and report each step\n"
         "  --autoplay            let the autopilot play (headless or in the window)\n"
         "  --mode 1|2|milk|animal  go straight into a level of this mode (1 Milk, 2 Animal)\n"
         "  --level N             that level, from 0\n"
         "  --truck N             with this truck, from 0\n"
         "  --repeat N            with --autoplay: play the level N times; --stats prints a\n"
         "                        line after each play\n"
         "  --size WxH            window or screenshot size (default 1280x720)\n"
         "  --fullscreen          start fullscreen (F11 toggles)\n"
         "  --verbose             echo the debug log on stderr (it always goes to farmtruck.log\n"
         "                        beside the preferences file; errors always reach stderr)\n"
         "  --quality low|medium|high  store this graphics quality, as the settings panel does\n"
         "  --help                this text\n"
         "In the window: WASD or arrows walk and drive, Space brakes, Esc pauses, F11 toggles\n"
         "fullscreen; a gamepad works as well.\n";
}

namespace {
// Accepts only a string that is a decimal integer from end to end: from_chars skips no leading
// spaces, takes no plus sign and reports overflow, and the r.ptr test refuses leftovers. "12x"
// fails, yet out already holds 12, so out means nothing after false.
bool toInt(const char* s, int& out) {
  auto end = s + std::strlen(s);
  auto r = std::from_chars(s, end, out);
  return r.ec == std::errc() && r.ptr == end;
}
}  // namespace

// The truck is checked before the level, so when both are wrong the line is about the truck.
std::string planError(std::optional<int> mode, std::optional<int> level, std::optional<int> truck) {
  if (truck && (*truck < 0 || *truck >= game::lengths::trucks))
    return "--truck: " + std::to_string(*truck) + " is not 0 to " +
           std::to_string(game::lengths::trucks - 1);
  // The last level depends on the mode, so without rules for a mode there is no range to hold the
  // level against, and it passes unchecked.
  auto rules = mode ? game::modeRules(*mode) : std::nullopt;
  if (level && rules && (*level < 0 || *level > rules->lastLevel))
    return "--level: " + std::to_string(*level) + " is not 0 to " +
           std::to_string(rules->lastLevel) + " for " +
           (*mode == game::kMilkMode ? "Milk" : "Animal");
  return "";
}

// A valued option given twice keeps its last value. --help only sets a flag; the walk goes on, so
// a bad option after it still fails the parse.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Moves i past the value, so the loop does not read it as an option. The next argument is
    // taken whatever it looks like: after --scene, even "--stats" is a scene name.
    auto value = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        error = a + " needs " + what;
        return nullptr;
      }
      return argv[++i];
    };
    // min keeps the "unset" defaults out of reach of the command line: "--frames -1" parses as -1,
    // falls below 0 and is refused. The refused number may already be in out, which is harmless
    // because callers then drop the whole Options.
    auto intValue = [&](int& out, const char* what, int min) {
      const char* v = value(what);
      if (!v) return false;
      if (!toInt(v, out) || out < min) {
        error = a + ": '" + v + "' is not " + what;
        return false;
      }
      return true;
    };
    // Parses into a local first, so the optional stays empty unless a valid number of 0 or more
    // was given.
    auto optionalInt = [&](std::optional<int>& out, const char* what) {
      int n = 0;
      if (!intValue(n, what, 0)) return false;
      out = n;
      return true;
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--mobile") {
      o.mobile = true;
    } else if (a == "--stats") {
      o.stats = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--scene") {
      const char* v = value("a scene name or index");
      if (!v) return std::nullopt;
      o.scene = v;
    } else if (a == "--prefs") {
      const char* v = value("a path");
      if (!v) return std::nullopt;
      o.prefsPath = v;
    } else if (a == "--screenshot") {
      const char* v = value("a file name");
      if (!v) return std::nullopt;
      o.screenshot = v;
    } else if (a == "--scenario") {
      const char* v = value("a file name");
      if (!v) return std::nullopt;
      o.scenario = v;
    } else if (a == "--at") {
      const char* v = value("seconds");
      if (!v) return std::nullopt;
      char* end = nullptr;
      o.screenshotAt = std::strtod(v, &end);
      // strtod stops at the first character it cannot use, so "1.5s" leaves end at the "s" and is
      // refused, and end == v means there was no number at all. isfinite refuses "inf", "nan" and
      // values too large for a double.
      if (end == v || *end != '\0' || !std::isfinite(o.screenshotAt) || o.screenshotAt < 0) {
        error = "--at: '" + std::string(v) + "' is not a number of seconds";
        return std::nullopt;
      }
    } else if (a == "--memory-mb") {
      if (!intValue(o.memoryMB, "a number of megabytes", 1)) return std::nullopt;
    } else if (a == "--frames") {
      if (!intValue(o.frames, "a number of frames", 0)) return std::nullopt;
    } else if (a == "--repeat") {
      if (!intValue(o.repeat, "a number of plays", 1)) return std::nullopt;
    } else if (a == "--seed") {
      int s = 0;
      if (!intValue(s, "a seed", 0)) return std::nullopt;
      // The cast keeps the value, since intValue let nothing below 0 through.
      o.seed = static_cast<unsigned>(s);
    } else if (a == "--mode") {
      const char* v = value("a mode");
      if (!v) return std::nullopt;
      std::string m = v;
      if (m == "1" || m == "milk" || m == "Milk") {
        o.mode = 1;
      } else if (m == "2" || m == "animal" || m == "Animal") {
        o.mode = 2;
      } else {
        error = "--mode: '" + m + "' is not 1, 2, milk or animal";
        return std::nullopt;
      }
    } else if (a == "--level") {
      if (!optionalInt(o.level, "a level number")) return std::nullopt;
    } else if (a == "--truck") {
      if (!optionalInt(o.truck, "a truck number")) return std::nullopt;
    } else if (a == "--quality") {
      const char* v = value("low, medium or high");
      if (!v) return std::nullopt;
      o.quality = game::parseQuality(v);
      if (!o.quality) {
        error = "--quality: '" + std::string(v) + "' is not low, medium or high";
        return std::nullopt;
      }
    } else if (a == "--size") {
      const char* v = value("WIDTHxHEIGHT");
      if (!v) return std::nullopt;
      std::string s = v;
      auto x = s.find('x');
      // The npos test must come first: npos + 1 wraps to 0, so "1280" would otherwise be read
      // whole as both width and height. For "1280x720" x is 4, giving "1280" and "720"; a second
      // x, as in "800x600x2", leaves "600x2", which toInt refuses.
      if (x == std::string::npos || !toInt(s.substr(0, x).c_str(), o.width) ||
          !toInt(s.substr(x + 1).c_str(), o.height) || o.width < 64 || o.height < 64 ||
          o.width > 8192 || o.height > 8192) {
        error = "--size: '" + s + "' is not WIDTHxHEIGHT (64 to 8192 each)";
        return std::nullopt;
      }
    } else {
      error = "unknown option '" + a + "' (see --help)";
      return std::nullopt;
    }
  }
  if (o.scenario && o.autoplay) {
    error = "--scenario and --autoplay do not go together: a scenario plays by its own steps";
    return std::nullopt;
  }
  // An explicit "--repeat 1" passes without --autoplay, being the same as the default.
  if (o.repeat > 1 && !o.autoplay) {
    error = "--repeat goes with --autoplay: only the autopilot plays a level again";
    return std::nullopt;
  }
  // Has to follow the loop, because --level may stand before the --mode that sets its range. On
  // success this also leaves error empty.
  error = planError(o.mode, o.level, o.truck);
  if (!error.empty()) return std::nullopt;
  // A scenario implies headless even when --headless was not given.
  if (o.scenario) o.headless = true;
  return o;
}

}  // namespace app
