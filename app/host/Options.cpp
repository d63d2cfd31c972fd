#include "app/host/Options.h"

#include <charconv>
#include <cstring>

namespace app {

const char* usageText() {
  return "usage: farmtruck [options]\n"
         "  --headless            no window; fixed frame delta of 1/60 s, as fast as possible\n"
         "  --scene NAME|INDEX    start in this scene instead of the splash (0)\n"
         "  --prefs PATH          preferences file (default: $FARMTRUCK_PREFS, else\n"
         "                        $XDG_DATA_HOME/farmtruck/prefs.sqlite)\n"
         "  --memory-mb N         pretend the device has N MB of memory\n"
         "  --mobile              behave as on a phone\n"
         "  --screenshot FILE     render offscreen, write a PNG at --at SECONDS, exit\n"
         "  --at SECONDS          game time of the screenshot (default 1)\n"
         "  --frames N            run N frames, then exit\n"
         "  --stats               print frame time, draw calls, physics bodies, peak memory\n"
         "  --seed N              seed for everything random\n"
         "  --scenario FILE       run a JSON scenario headless and report each step\n"
         "  --autoplay            let the autopilot play (headless or in the window)\n"
         "  --mode M --level L [--truck T]\n"
         "                        start level L (from 0) of mode M (1 Milk, 2 Animal) with\n"
         "                        truck T (from 0), straight into the gameplay scene\n"
         "  --size WxH            window size (default 1280x720)\n"
         "  --fullscreen          start fullscreen (F11 toggles)\n"
         "  --help                this text\n";
}

namespace {
bool toInt(const char* s, int& out) {
  auto end = s + std::strlen(s);
  auto r = std::from_chars(s, end, out);
  return r.ec == std::errc() && r.ptr == end;
}
}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        error = a + " needs " + what;
        return nullptr;
      }
      return argv[++i];
    };
    auto intValue = [&](int& out, const char* what, int min) {
      const char* v = value(what);
      if (!v) return false;
      if (!toInt(v, out) || out < min) {
        error = a + ": '" + v + "' is not " + what;
        return false;
      }
      return true;
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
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
      try {
        o.screenshotAt = std::stod(v);
      } catch (...) {
        error = "--at: '" + std::string(v) + "' is not a number of seconds";
        return std::nullopt;
      }
      if (o.screenshotAt < 0) {
        error = "--at must not be negative";
        return std::nullopt;
      }
    } else if (a == "--mode" || a == "--level" || a == "--truck") {
      int v = 0;
      if (!intValue(v, "a number", 0)) return std::nullopt;
      (a == "--mode" ? o.mode : a == "--level" ? o.level : o.truck) = v;
    } else if (a == "--memory-mb") {
      if (!intValue(o.memoryMB, "a number of megabytes", 1)) return std::nullopt;
    } else if (a == "--frames") {
      if (!intValue(o.frames, "a number of frames", 0)) return std::nullopt;
    } else if (a == "--seed") {
      int s = 0;
      if (!intValue(s, "a seed", 0)) return std::nullopt;
      o.seed = static_cast<unsigned>(s);
    } else if (a == "--size") {
      const char* v = value("WIDTHxHEIGHT");
      if (!v) return std::nullopt;
      std::string s = v;
      auto x = s.find('x');
      if (x == std::string::npos || !toInt(s.substr(0, x).c_str(), o.width) ||
          !toInt(s.substr(x + 1).c_str(), o.height) || o.width < 64 || o.height < 64) {
        error = "--size: '" + s + "' is not WIDTHxHEIGHT";
        return std::nullopt;
      }
    } else {
      error = "unknown option '" + a + "' (see --help)";
      return std::nullopt;
    }
  }
  if (o.scenario) o.headless = true;
  if ((o.level || o.truck) && !o.mode) {
    error = "--level and --truck need --mode";
    return std::nullopt;
  }
  return o;
}

}  // namespace app
