#pragma once
// Measurements that tell a healthy clip from a broken one: how loud, whether it clips or
// sits off centre, and for loops how big the jump is where the end meets the start.

#include "engine/audio/AudioClip.h"

namespace eng {

struct ClipStats {
  float peak = 0.0f;  // largest |sample|
  float rms = 0.0f;
  float dc = 0.0f;        // mean sample value
  int clipped = 0;        // samples at or beyond full scale
  float seamJump = 0.0f;  // |first - last|
  float step99 = 0.0f;    // 99th percentile of |x[i+1] - x[i]|: the clip's own roughness
};

ClipStats measure(const AudioClip& clip);

}  // namespace eng
