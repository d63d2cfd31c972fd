// Farm truck game: entry point. Parses the command line, builds the runtime and runs the
// main loop (see engine/core/Runtime.h for the order of one frame).

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

int main(int argc, char** argv) {
  int frames = 600;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help") {
      std::puts("usage: farmtruck [--headless] [--frames N]");
      return 0;
    }
    if (a == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
  }
  eng::Runtime rt;
  rt.scenes().setBuildList({{"splash", [](eng::Scene& s) { s.CreateObject("Splash"); }}});
  rt.scenes().loadNow(0);
  rt.runFrames(frames);
  eng::Log::info("farmtruck: ran " + std::to_string(frames) + " frames headless");
  return 0;
}
