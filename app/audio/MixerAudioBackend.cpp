#include "app/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace app {
namespace {

constexpr int kRate = eng::AudioClip::kSampleRate;
constexpr int kIndexBits = 8;  // a voice id is generation << 8 | channel

int mixVolume(float v) {
  return static_cast<int>(std::lround(eng::clampVolume(v) * MIX_MAX_VOLUME));
}

// Registered on a channel; runs on the audio thread with the mixer's lock held.
void resampleEffect(int, void* stream, int len, void* udata) {
  MixerAudioBackend::renderResampled(*static_cast<MixerAudioBackend::Channel*>(udata), stream, len);
}

}  // namespace

// Overwrites the channel's carrier data with the clip read at the voice's pitch. Linear
// interpolation is plenty for a game's effects: the clips carry little energy near the top
// of the band.
void MixerAudioBackend::renderResampled(Channel& ch, void* stream, int len) {
  auto* out = static_cast<int16_t*>(stream);
  const int chans = ch.deviceChannels;
  const int frames = len / static_cast<int>(sizeof(int16_t) * chans);
  const double step = ch.pitch.load(std::memory_order_relaxed);
  const size_t n = ch.count;
  const double end = static_cast<double>(n);
  bool ended = ch.ended.load(std::memory_order_relaxed) || n == 0;
  double pos = ch.position;
  for (int f = 0; f < frames; ++f) {
    float v = 0.0f;
    if (!ended) {
      size_t i = static_cast<size_t>(pos);
      float u = static_cast<float>(pos - static_cast<double>(i));
      float a = ch.samples[i];
      float b = i + 1 < n ? ch.samples[i + 1] : (ch.loop ? ch.samples[0] : 0.0f);
      v = a + (b - a) * u;
      pos += step;
      if (pos >= end) {
        if (ch.loop)
          pos = std::fmod(pos, end);
        else
          ended = true;
      }
    }
    v = std::clamp(v, -1.0f, 1.0f) * 32767.0f;
    auto s = static_cast<int16_t>(v + (v >= 0.0f ? 0.5f : -0.5f));
    for (int c = 0; c < chans; ++c) out[f * chans + c] = s;
  }
  ch.position = pos;
  if (ended) ch.ended.store(true, std::memory_order_release);
}

MixerAudioBackend::MixerAudioBackend() {
  std::string why;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
  } else {
    // Without a device the subsystem still stays up until the backend goes: shutting it
    // down waits out SDL's device-watching thread (about 100 ms with ALSA and no card),
    // which here would come before the first frame.
    subsystemUp_ = true;
    open_ = Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
    if (!open_) why = Mix_GetError();
  }
  if (!open_) {
    eng::Log::info("Audio: no sound device; running silent (" + why + ")");
    return;
  }
  int freq = 0, chans = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &chans);
  deviceChannels_ = std::max(1, chans);
  Mix_AllocateChannels(kChannels);
  for (int i = 0; i < kChannels; ++i) {
    channels_.push_back(std::make_unique<Channel>());
    channels_.back()->deviceChannels = deviceChannels_;
  }
  Mix_MasterVolume(MIX_MAX_VOLUME);
  eng::Log::info("Audio: " + std::string(SDL_GetCurrentAudioDriver()) + " at " +
                 std::to_string(freq) + " Hz, " + std::to_string(deviceChannels_) + " channels");
}

MixerAudioBackend::~MixerAudioBackend() {
  // If the app already shut SDL down (a backend still installed at exit), the device is gone.
  if (!subsystemUp_ || SDL_WasInit(SDL_INIT_AUDIO) == 0) return;
  if (!open_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_HaltChannel(-1);
  for (int i = 0; i < kChannels; ++i) Mix_UnregisterAllEffects(i);
  for (auto& [clip, entry] : chunks_) Mix_FreeChunk(entry.chunk->chunk);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<MixerAudioBackend> MixerAudioBackend::install(eng::Runtime& runtime) {
  auto backend = std::make_shared<MixerAudioBackend>();
  eng::Audio::setBackend(backend);
  eng::Audio::attach(runtime);
  std::weak_ptr<MixerAudioBackend> weak = backend;
  runtime.addPauseListener([weak](bool paused) {
    if (auto b = weak.lock()) b->pauseAll(paused);
  });
  return backend;
}

Mix_Chunk* MixerAudioBackend::chunkFor(const eng::ClipPtr& clip) {
  if (auto it = chunks_.find(clip.get()); it != chunks_.end()) {
    if (!it->second.clip.expired()) return it->second.chunk->chunk;
    Mix_FreeChunk(it->second.chunk->chunk);  // a new clip where a gone one lived
    chunks_.erase(it);
  }
  auto entry = std::make_unique<Chunk>();
  auto mono = clip->toPcm16();
  entry->pcm.resize(mono.size() * static_cast<size_t>(deviceChannels_));
  for (size_t i = 0; i < mono.size(); ++i)
    for (int c = 0; c < deviceChannels_; ++c)
      entry->pcm[i * static_cast<size_t>(deviceChannels_) + static_cast<size_t>(c)] = mono[i];
  entry->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(entry->pcm.data()),
                                   static_cast<Uint32>(entry->pcm.size() * sizeof(int16_t)));
  if (!entry->chunk) {
    eng::Log::error("Audio: cannot make a mixer chunk of clip \"" + clip->name() +
                    "\": " + Mix_GetError());
    return nullptr;
  }
  Mix_Chunk* chunk = entry->chunk;
  chunks_.emplace(clip.get(), CachedChunk{clip, std::move(entry)});
  return chunk;
}

MixerAudioBackend::Channel* MixerAudioBackend::channelOf(eng::VoiceId voice) const {
  const auto index = static_cast<size_t>(voice & ((1u << kIndexBits) - 1));
  if (voice == eng::kNoVoice || index >= channels_.size()) return nullptr;
  Channel* ch = channels_[index].get();
  return ch->generation == (voice >> kIndexBits) ? ch : nullptr;
}

void MixerAudioBackend::halt(int index) {
  Mix_HaltChannel(index);
  Mix_UnregisterAllEffects(index);
  ++channels_[static_cast<size_t>(index)]->generation;  // old handles read as stopped
}

int MixerAudioBackend::freeChannel() {
  int oldest = -1;
  for (int i = 0; i < kChannels; ++i) {
    Channel& ch = *channels_[static_cast<size_t>(i)];
    bool busy = Mix_Playing(i) != 0 && !(ch.resampled && ch.ended.load());
    if (!busy) {
      halt(i);
      return i;
    }
    if (!ch.loop &&
        (oldest < 0 || ch.startedMs < channels_[static_cast<size_t>(oldest)]->startedMs))
      oldest = i;
  }
  // All busy: the oldest one-shot makes room; loops (music, engine) are never cut.
  if (oldest >= 0) halt(oldest);
  return oldest;
}

void MixerAudioBackend::startResampled(int index, double position) {
  Channel& ch = *channels_[static_cast<size_t>(index)];
  ch.position = position;
  ch.ended.store(false);
  ch.resampled = true;
  // The channel is halted here, so the audio thread does not look at it until the effect is
  // registered; the carrier loops forever and the effect decides when the voice is over.
  Mix_RegisterEffect(index, resampleEffect, nullptr, &ch);
  Mix_PlayChannel(index, chunkFor(ch.clip), -1);
}

eng::VoiceId MixerAudioBackend::play(const eng::ClipPtr& clip, float volume, bool loop,
                                     float pitch) {
  if (!open_) return silent_.play(clip, volume, loop, pitch);
  if (!clip || clip->sampleCount() == 0) return eng::kNoVoice;
  Mix_Chunk* chunk = chunkFor(clip);
  if (!chunk) return eng::kNoVoice;
  const int index = freeChannel();
  if (index < 0) return eng::kNoVoice;
  Channel& ch = *channels_[static_cast<size_t>(index)];
  ch.clip = clip;
  ch.samples = clip->samples().data();
  ch.count = clip->sampleCount();
  ch.loop = loop;
  ch.pitch.store(eng::clampPitch(pitch));
  ch.ended.store(false);
  ch.resampled = false;
  ch.startedMs = SDL_GetTicks64();
  Mix_Volume(index, mixVolume(volume));
  if (loop || ch.pitch.load() != 1.0f)
    startResampled(index, 0.0);
  else
    Mix_PlayChannel(index, chunk, 0);
  return (static_cast<eng::VoiceId>(ch.generation) << kIndexBits) |
         static_cast<eng::VoiceId>(index);
}

void MixerAudioBackend::stop(eng::VoiceId voice) {
  if (!open_) return silent_.stop(voice);
  if (channelOf(voice)) halt(static_cast<int>(voice & ((1u << kIndexBits) - 1)));
}

void MixerAudioBackend::setVolume(eng::VoiceId voice, float volume) {
  if (!open_) return silent_.setVolume(voice, volume);
  if (channelOf(voice))
    Mix_Volume(static_cast<int>(voice & ((1u << kIndexBits) - 1)), mixVolume(volume));
}

void MixerAudioBackend::setPitch(eng::VoiceId voice, float pitch) {
  if (!open_) return silent_.setPitch(voice, pitch);
  Channel* ch = channelOf(voice);
  if (!ch) return;
  pitch = eng::clampPitch(pitch);
  if (ch->resampled) {
    ch->pitch.store(pitch, std::memory_order_relaxed);
    return;
  }
  if (pitch == 1.0f) return;
  // A plain chunk knows no pitch: carry on from where it should be by now, resampled.
  const int index = static_cast<int>(voice & ((1u << kIndexBits) - 1));
  double played = static_cast<double>(SDL_GetTicks64() - ch->startedMs) / 1000.0 * kRate;
  if (played >= static_cast<double>(ch->count) || !Mix_Playing(index)) return;
  const auto generation = ch->generation;
  Mix_HaltChannel(index);
  Mix_UnregisterAllEffects(index);
  ch->pitch.store(pitch);
  startResampled(index, played);
  ch->generation = generation;  // still the same voice
}

bool MixerAudioBackend::isPlaying(eng::VoiceId voice) const {
  if (!open_) return silent_.isPlaying(voice);
  const Channel* ch = channelOf(voice);
  if (!ch) return false;
  const int index = static_cast<int>(voice & ((1u << kIndexBits) - 1));
  if (ch->resampled) return !ch->ended.load(std::memory_order_acquire);
  return Mix_Playing(index) != 0;
}

void MixerAudioBackend::stopAll() {
  if (!open_) return silent_.stopAll();
  for (int i = 0; i < kChannels; ++i) halt(i);
}

void MixerAudioBackend::pauseAll(bool paused) {
  if (!open_) return;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

void MixerAudioBackend::setMasterVolume(float volume) {
  silent_.setMasterVolume(volume);
  if (open_) Mix_MasterVolume(mixVolume(volume));
}

void MixerAudioBackend::dropChunksOfGoneClips() {
  for (auto it = chunks_.begin(); it != chunks_.end();) {
    if (it->second.clip.expired()) {
      Mix_FreeChunk(it->second.chunk->chunk);
      it = chunks_.erase(it);
    } else {
      ++it;
    }
  }
}

void MixerAudioBackend::update(double realDt) {
  if (!open_) return silent_.update(realDt);
  dropChunksOfGoneClips();
  // Free the channels of pitched voices that have played out (their carrier never ends).
  for (int i = 0; i < kChannels; ++i) {
    Channel& ch = *channels_[static_cast<size_t>(i)];
    if (ch.resampled && ch.ended.load(std::memory_order_acquire) && Mix_Playing(i)) {
      Mix_HaltChannel(i);
      Mix_UnregisterAllEffects(i);
    }
  }
}

}  // namespace app
