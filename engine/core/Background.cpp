#include "engine/core/Background.h"

#include <algorithm>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#endif

namespace eng {

void yieldToForeground() {
#if defined(__linux__)
  // On Linux the nice value belongs to the thread, not to the whole process.
  setpriority(PRIO_PROCESS, 0, 10);
#endif
}

unsigned usableCores() {
#if defined(__linux__)
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
    return static_cast<unsigned>(CPU_COUNT(&set));
#endif
  return std::max(std::thread::hardware_concurrency(), 1u);
}

}  // namespace eng
