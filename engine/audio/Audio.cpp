/*
 * Holds the process-wide audio state in one function-local static: the current backend, the master
 * volume and a generation number. Callers reach the backend through it, and setBackend() raises
 * the generation so that holders of old voice handles notice the swap. Time reaches the backend
 * through update(), which a hook installed by attach() runs in a runtime's early phase.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Runtime.h"

namespace eng {
namespace {
struct AudioState {
  std::shared_ptr<AudioBackend> backend = std::make_shared<NullAudioBackend>();
  float master = 1.0f;
  std::uint64_t generation = 1;
  // The runtime frame audio time last advanced in: several hosts may drive the clock, and
  // it must still advance once per frame.
  const Runtime* frameRuntime = nullptr;
  long long frame = -1;
};
AudioState& state() {
  static AudioState s;
  return s;
}
}  // namespace

AudioBackend& Audio::backend() { return *state().backend; }

void Audio::setBackend(std::shared_ptr<AudioBackend> backend) {
  auto& s = state();
  if (!backend) backend = std::make_shared<NullAudioBackend>();
  if (backend == s.backend) return;
  s.backend->stopAll();
  s.backend = std::move(backend);
  // A new backend knows nothing of the volume set earlier, so the stored one is handed over before
  // any voice starts on it.
  s.backend->setMasterVolume(s.master);
  ++s.generation;
}

std::shared_ptr<NullAudioBackend> Audio::useNullBackend() {
  auto null = std::make_shared<NullAudioBackend>();
  setBackend(null);
  setMasterVolume(1.0f);
  return null;
}

void Audio::setMasterVolume(float volume) {
  auto& s = state();
  s.master = clampVolume(volume);
  s.backend->setMasterVolume(s.master);
}

float Audio::masterVolume() { return state().master; }

void Audio::update(double realDt) {
  auto& s = state();
  if (Runtime::exists()) {
    Runtime& rt = Runtime::current();
    // Both runtime and frame number must match, since a second runtime can be at the same frame
    // number.
    if (&rt == s.frameRuntime && rt.time().frameCount == s.frame) return;
    s.frameRuntime = &rt;
    s.frame = rt.time().frameCount;
  }
  s.backend->update(realDt);
}

namespace {
// Marks a runtime whose frames already drive the audio clock.
struct AudioClock {
  int hook = 0;
  // Forgets the remembered frame, so that a later runtime created at the same address is not taken
  // for this one and denied its first update.
  ~AudioClock() {
    state().frameRuntime = nullptr;
    state().frame = -1;
  }
};
}  // namespace

void Audio::attach(Runtime& runtime) {
  if (runtime.findService<AudioClock>()) return;
  auto clock = std::make_shared<AudioClock>();
  clock->hook = runtime.addFrameHook(
      Runtime::Phase::Early, [&runtime] { Audio::update(runtime.time().unscaledDeltaTime); });
  runtime.setService(clock);
}

std::uint64_t Audio::backendGeneration() { return state().generation; }

}  // namespace eng
