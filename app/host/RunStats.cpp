#include "app/host/RunStats.h"

#include <sys/resource.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/heap.h>
#endif

#include <algorithm>
#include <cstdio>

namespace app {

void RunStats::addFrame(double seconds, int drawCalls, int physicsBodies) {
  ++frames_;
  totalSeconds_ += seconds;
  worstSeconds_ = std::max(worstSeconds_, seconds);
  drawCalls_ += drawCalls;
  peakDrawCalls_ = std::max(peakDrawCalls_, drawCalls);
  lastBodies_ = physicsBodies;
  peakBodies_ = std::max(peakBodies_, physicsBodies);
}

std::string RunStats::summary(bool drawing) const {
  char draws[96];
  if (drawing)
    std::snprintf(draws, sizeof draws, "draw calls %.1f mean, %d peak", meanDrawCalls(),
                  peakDrawCalls_);
  else
    std::snprintf(draws, sizeof draws, "draw calls 0 (headless)");
  char line[320];
  std::snprintf(line, sizeof line,
                "stats: %lld frames, frame time %.3f ms mean, %.3f ms worst, %s, physics bodies "
                "%d at exit (%d peak), peak memory %ld MB",
                frames_, meanFrameMs(), worstFrameMs(), draws, lastBodies_, peakBodies_,
                peakMemoryMB());
  return line;
}

long RunStats::peakMemoryMB() {
#ifdef __EMSCRIPTEN__
  // The page's resident size is the browser's to know. The game's memory only ever grows
  // (from the size the page starts it with), so its size now is its peak.
  return static_cast<long>(emscripten_get_heap_size() / (1024 * 1024));
#else
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return ru.ru_maxrss / 1024;  // kilobytes on Linux
#endif
}

}  // namespace app
