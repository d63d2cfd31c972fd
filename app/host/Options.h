#pragma once
// The game's command line.

#include <optional>
#include <string>

namespace app {

struct Options {
  bool headless = false;
  std::optional<std::string> scene;  // name or build index
  std::optional<std::string> prefsPath;
  int memoryMB = -1;
  bool mobile = false;
  std::optional<std::string> screenshot;
  double screenshotAt = 1.0;
  int frames = -1;
  bool stats = false;
  unsigned seed = 1;
  std::optional<std::string> scenario;
  bool autoplay = false;
  // Start a level directly: writes "Mode", "levelno" and "vehicle", then opens "gp".
  std::optional<int> mode, level, truck;
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool help = false;
};

// Parses argv; on a bad option fills `error` and returns nullopt.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
const char* usageText();

}  // namespace app
