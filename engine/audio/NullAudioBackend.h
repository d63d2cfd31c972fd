#pragma once
// A backend that plays nothing but keeps time: a voice lasts its clip's length divided by
// its pitch, counted from update(). Tests read what was played and at what volume.

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace eng {

class NullAudioBackend : public AudioBackend {
 public:
  struct PlayRecord {
    std::string clip;
    float volume = 1.0f;
    bool loop = false;
    float pitch = 1.0f;
  };

  VoiceId play(const ClipPtr& clip, float volume, bool loop, float pitch) override;
  void stop(VoiceId voice) override;
  void setVolume(VoiceId voice, float volume) override;
  void setPitch(VoiceId voice, float pitch) override;
  bool isPlaying(VoiceId voice) const override;
  void stopAll() override;
  void setMasterVolume(float volume) override { master_ = clampVolume(volume); }
  void update(double realDt) override;
  bool needsSamples() const override { return false; }

  // For tests.
  float masterVolume() const { return master_; }
  float volumeOf(VoiceId voice) const;  // 0 when not playing; master not applied
  float pitchOf(VoiceId voice) const;   // 0 when not playing
  int playingCount() const { return static_cast<int>(voices_.size()); }
  int playingCount(std::string_view clip) const;
  // Every play() in order (the most recent few thousand).
  const std::deque<PlayRecord>& history() const { return history_; }
  int playCount(std::string_view clip) const;
  void clearHistory() { history_.clear(); }

 private:
  struct Voice {
    ClipPtr clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    double position = 0.0;  // seconds into the clip
  };
  std::unordered_map<VoiceId, Voice> voices_;
  std::deque<PlayRecord> history_;
  VoiceId next_ = 1;
  float master_ = 1.0f;
};

}  // namespace eng
