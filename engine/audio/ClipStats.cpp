/*
 * Computes level, offset and roughness figures for a clip in one pass over its samples, plus a
 * partial sort of the step sizes. A clip without samples, such as a length-only one, gives all
 * zeros.
 */
#include "engine/audio/ClipStats.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {

ClipStats measure(const AudioClip& clip) {
  ClipStats s;
  const auto& x = clip.samples();
  if (x.empty()) return s;
  double sum = 0.0, sq = 0.0;
  for (float v : x) {
    s.peak = std::max(s.peak, std::fabs(v));
    sum += v;
    sq += static_cast<double>(v) * v;
    if (std::fabs(v) >= 0.9999f) ++s.clipped;
  }
  s.dc = static_cast<float>(sum / x.size());
  s.rms = static_cast<float>(std::sqrt(sq / x.size()));
  s.seamJump = std::fabs(x.front() - x.back());
  if (x.size() > 1) {
    std::vector<float> steps(x.size() - 1);
    for (size_t i = 0; i + 1 < x.size(); ++i) steps[i] = std::fabs(x[i + 1] - x[i]);
    // The index stays below the size: 200 steps give 198. nth_element then puts the value of that
    // rank there without sorting the rest.
    auto nth = steps.begin() + static_cast<long>(steps.size() * 99 / 100);
    std::nth_element(steps.begin(), nth, steps.end());
    s.step99 = *nth;
  }
  return s;
}

}  // namespace eng
