#pragma once
// What plays sounds: the null backend headless and in tests, the SDL2_mixer one in the app.
// Voices are reached by handle; a handle of a finished or stopped voice is simply not
// playing any more, and every operation on it is a no-op. All calls come from the main
// thread.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace eng {

using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts a voice: volume 0..1, pitch as a playback-rate factor (2 = an octave up and
  // twice as fast). Returns kNoVoice when nothing can play (no clip, no free channel).
  virtual VoiceId play(const ClipPtr& clip, float volume, bool loop, float pitch) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void setVolume(VoiceId voice, float volume) = 0;
  virtual void setPitch(VoiceId voice, float pitch) = 0;
  virtual bool isPlaying(VoiceId voice) const = 0;
  virtual void stopAll() = 0;
  // Scales every voice; already clamped to 0..1 by the caller.
  virtual void setMasterVolume(float volume) = 0;
  // Once per frame with the unscaled frame time: audio runs on while the game is paused.
  virtual void update(double realDt) = 0;
  // Whether it plays the samples; one that does not is given clips that know only their
  // length, so nothing is synthesised for it.
  virtual bool needsSamples() const { return true; }
};

// Shared limits, so both backends agree.
inline float clampVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
inline float clampPitch(float p) { return std::isfinite(p) ? std::clamp(p, 0.05f, 4.0f) : 1.0f; }

}  // namespace eng
