#pragma once
// The engine's audio backend on SDL2_mixer: one mixer channel per voice, a chunk per clip
// (converted once, kept), the master volume through Mix_MasterVolume.
//
// Pitch: a voice at pitch 1 that does not loop is a plain chunk on its channel. Loops and
// pitched voices are played through a channel effect that resamples the clip itself, so
// the engine's pitch can follow the truck's speed every frame without restarting the loop.
//
// With no sound device (no driver, nothing plugged in, CI) it logs one line and behaves as
// the null backend: same timing, no sound.

#include <atomic>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"

struct Mix_Chunk;

namespace eng {
class Runtime;
}

namespace app {

class MixerAudioBackend : public eng::AudioBackend {
 public:
  static constexpr int kChannels = 32;

  MixerAudioBackend();
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  // Builds the clip library, opens the device and makes it the engine's backend, driven by
  // the runtime's frames.
  static std::shared_ptr<MixerAudioBackend> install(eng::Runtime& runtime);

  bool hasDevice() const { return open_; }
  // Holds every voice where it is while the application is in the background.
  void pauseAll(bool paused);

  eng::VoiceId play(const eng::ClipPtr& clip, float volume, bool loop, float pitch) override;
  void stop(eng::VoiceId voice) override;
  void setVolume(eng::VoiceId voice, float volume) override;
  void setPitch(eng::VoiceId voice, float pitch) override;
  bool isPlaying(eng::VoiceId voice) const override;
  void stopAll() override;
  void setMasterVolume(float volume) override;
  void update(double realDt) override;

  // Shared with the audio thread through the channel effect. Written by the main thread
  // only while its channel is halted; `pitch` and `ended` are the two live fields.
  struct Channel {
    eng::ClipPtr clip;
    const float* samples = nullptr;
    size_t count = 0;
    bool loop = false;
    double position = 0.0;  // in clip samples; the audio thread's once it plays
    int deviceChannels = 2;
    std::atomic<float> pitch{1.0f};
    std::atomic<bool> ended{false};
    // Main thread only.
    std::uint32_t generation = 0;
    bool resampled = false;
    std::uint64_t startedMs = 0;
  };

  // The channel effect: fills `len` bytes of device-format sound (16-bit, interleaved) from
  // the channel's clip at its pitch and advances it. Runs on the audio thread.
  static void renderResampled(Channel& channel, void* stream, int len);

 private:
  struct Chunk {
    std::vector<int16_t> pcm;  // interleaved, in the device's channel count
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* chunkFor(const eng::ClipPtr& clip);
  Channel* channelOf(eng::VoiceId voice) const;
  int freeChannel();
  void startResampled(int index, double position);
  void halt(int index);

  bool open_ = false;
  bool subsystemUp_ = false;  // ours to shut down, with or without a device
  int deviceChannels_ = 2;
  eng::NullAudioBackend silent_;  // stands in when there is no device
  std::vector<std::unique_ptr<Channel>> channels_;
  // Chunks by clip; a chunk goes when its clip does (a voice holds its clip while it plays).
  struct CachedChunk {
    std::weak_ptr<const eng::AudioClip> clip;
    std::unique_ptr<Chunk> chunk;
  };
  void dropChunksOfGoneClips();
  std::unordered_map<const eng::AudioClip*, CachedChunk> chunks_;
};

}  // namespace app
