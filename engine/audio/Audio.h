#pragma once
// The process-wide audio service: the backend that plays (a null one until the app installs
// the mixer) and the master volume, which the game moves between 0 and 1 on pause, failure
// and scene starts. Main thread only.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/ClipLibrary.h"

namespace eng {

class NullAudioBackend;
class Runtime;

class Audio {
 public:
  static AudioBackend& backend();
  // Installs a backend (nullptr installs a fresh null one). Voices of the old backend are
  // stopped; the master volume carries over.
  static void setBackend(std::shared_ptr<AudioBackend> backend);
  // Installs and returns a fresh null backend, master volume 1: the usual test set-up.
  static std::shared_ptr<NullAudioBackend> useNullBackend();

  // Clamped to 0..1.
  static void setMasterVolume(float volume);
  static float masterVolume();

  // Once per frame, with the unscaled frame time. While a runtime exists, further calls in
  // the same runtime frame are ignored, so two hosts driving the clock do not speed it up.
  static void update(double realDt);
  // Makes the runtime call update() at the start of each of its frames; once per runtime,
  // however often it is called. Audio sources do it when they wake.
  static void attach(Runtime& runtime);

  // Changes whenever the backend is replaced, so holders of voice handles can tell that
  // theirs belong to a backend that is gone.
  static std::uint64_t backendGeneration();

  // The clip as the backend needs it: in full, or only its length for one that plays nothing.
  static ClipPtr clip(std::string_view name) {
    return ClipLibrary::shared().get(name, backend().needsSamples() ? ClipLibrary::Detail::Samples
                                                                    : ClipLibrary::Detail::Length);
  }
};

}  // namespace eng
