/*
 * Builds clips, with samples or with only a length, and converts float samples to 16-bit PCM.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace eng {

AudioClip::AudioClip(std::string name, std::vector<float> samples, bool loopable)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      count_(samples_.size()),
      loopable_(loopable) {}

std::shared_ptr<AudioClip> AudioClip::lengthOnly(std::string name, size_t sampleCount,
                                                 bool loopable) {
  auto clip = std::make_shared<AudioClip>(std::move(name), std::vector<float>{}, loopable);
  // Overrides the zero that the constructor took from the empty vector, so length() works while
  // hasSamples() reports false.
  clip->count_ = sampleCount;
  return clip;
}

std::vector<int16_t> AudioClip::toPcm16() const {
  std::vector<int16_t> out(samples_.size());
  for (size_t i = 0; i < samples_.size(); ++i) {
    float s = samples_[i];
    if (!std::isfinite(s)) s = 0.0f;
    s = std::clamp(s, -1.0f, 1.0f);
    // The cast truncates towards zero, so half a step is added away from zero first: 0.5 gives
    // 16383.5 + 0.5 = 16384, and -1 gives -32767.5, cut to -32767.
    out[i] = static_cast<int16_t>(s * 32767.0f + (s >= 0.0f ? 0.5f : -0.5f));
  }
  return out;
}

}  // namespace eng
