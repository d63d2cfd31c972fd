#pragma once
// Reading and writing clips as WAV files: 16-bit PCM, mono on writing. Reading takes mono
// or stereo (mixed down) 8/16-bit PCM or 32-bit float; other rates are resampled to 44.1 kHz.
// A bad file gives an error line naming the file and what is wrong, and nullptr.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace eng {

[[nodiscard]] bool writeWav(const std::string& path, const AudioClip& clip);
std::shared_ptr<AudioClip> readWav(const std::string& path, const std::string& clipName,
                                   bool loopable = false);

}  // namespace eng
