#pragma once
// A sound emitter on a scene object: its own clip (by library name) with volume, loop,
// pitch and mute, plus any number of overlapping one-shots. Everything it plays stops when
// its object is deactivated or destroyed or the component is disabled; with playOnAwake it
// starts its clip each time it becomes active.
//
// Fields may be written directly (as scene builders and game code do); the voices pick the
// change up by the end of the frame. The setters apply at once.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Behaviour.h"

namespace eng {

class AudioSource : public Behaviour {
 public:
  std::string clip;  // a name in the ClipLibrary; empty plays nothing
  float volume = 1.0f;
  bool loop = false;
  float pitch = 1.0f;
  bool playOnAwake = true;
  bool mute = false;

  // Starts the source's own clip from the beginning; one-shots carry on.
  void Play();
  // Stops the clip and every one-shot of this source.
  void Stop();
  // Plays a clip once over whatever the source is playing, at volume * volumeScale.
  void PlayOneShot(const std::string& clipName, float volumeScale = 1.0f);
  void PlayOneShot(const ClipPtr& oneShot, float volumeScale = 1.0f);
  // The clip or any one-shot is still sounding.
  bool isPlaying() const;

  void setVolume(float v);
  void setPitch(float p);
  void setMute(bool m);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

  void reflect(Reflector& r) override;

 private:
  struct Voice {
    VoiceId id = kNoVoice;
    float scale = 1.0f;  // one-shot volume scale
  };
  bool canPlay() const;
  bool voicesValid() const;
  void forget();
  void prune() const;
  void apply();
  float levelFor(float scale) const;

  VoiceId main_ = kNoVoice;
  mutable std::vector<Voice> oneShots_;
  std::uint64_t generation_ = 0;
  float appliedVolume_ = 1.0f, appliedPitch_ = 1.0f;
  bool appliedMute_ = false;
};

}  // namespace eng
