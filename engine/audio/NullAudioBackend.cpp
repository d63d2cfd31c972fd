/*
 * Simulates playback with a table of voices whose positions advance in update(), and logs each
 * request in a bounded history. A voice counts as playing exactly as long as it is in the table,
 * so stopping or finishing means erasing it, and calls with an unknown handle find nothing to
 * change.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

namespace eng {
namespace {
constexpr size_t kHistoryLimit = 4096;
}

VoiceId NullAudioBackend::play(const ClipPtr& clip, float volume, bool loop, float pitch) {
  if (!clip) return kNoVoice;
  // Recorded before the length check, so a request for a zero-length clip shows in the history
  // though no voice starts.
  history_.push_back({clip->name(), clampVolume(volume), loop, clampPitch(pitch)});
  if (history_.size() > kHistoryLimit) history_.pop_front();
  if (clip->sampleCount() == 0) return kNoVoice;  // over before it began
  // Numbers start at 1 and only rise, so a handle is never kNoVoice and does not come back for a
  // later voice, even after stopAll().
  VoiceId id = next_++;
  voices_[id] = Voice{clip, clampVolume(volume), clampPitch(pitch), loop, 0.0};
  return id;
}

void NullAudioBackend::stop(VoiceId voice) { voices_.erase(voice); }

void NullAudioBackend::setVolume(VoiceId voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = clampVolume(volume);
}

void NullAudioBackend::setPitch(VoiceId voice, float pitch) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.pitch = clampPitch(pitch);
}

bool NullAudioBackend::isPlaying(VoiceId voice) const { return voices_.count(voice) > 0; }

void NullAudioBackend::stopAll() { voices_.clear(); }

void NullAudioBackend::update(double realDt) {
  // Written as a negation so that NaN is turned away along with zero and negative times.
  if (!(realDt > 0.0)) return;
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    // Pitch acts as playback rate: at pitch 2, half a second of real time moves the voice one
    // second into its clip.
    v.position += realDt * v.pitch;
    double len = v.clip->length();
    if (v.loop) {
      // Keeps the overshoot when a loop wraps: at 2.5 s in a 2 s clip the voice goes on at 0.5 s.
      // The length cannot be zero, as play() starts no voice for an empty clip.
      v.position = std::fmod(v.position, len);
      ++it;
    } else if (v.position >= len) {
      // erase() returns the next element, so the loop must not advance the iterator again.
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

float NullAudioBackend::volumeOf(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.volume;
}

float NullAudioBackend::pitchOf(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.pitch;
}

int NullAudioBackend::playingCount(std::string_view clip) const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [&](const auto& kv) {
    return kv.second.clip->name() == clip;
  }));
}

// Counts requests still in the history, finished or not; those dropped by the limit or by
// clearHistory() no longer count.
int NullAudioBackend::playCount(std::string_view clip) const {
  return static_cast<int>(std::count_if(history_.begin(), history_.end(),
                                        [&](const auto& r) { return r.clip == clip; }));
}

}  // namespace eng
