#pragma once
// A sound ready to play: mono samples at 44.1 kHz, kept as floats in -1..1 so the mixer
// front-end can convert them to whatever its device wants, once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  // `loopable` marks clips made to repeat without a seam (engine, music, typing ...).
  AudioClip(std::string name, std::vector<float> samples, bool loopable = false);
  // A stand-in that knows only how long the sound is: all a backend that plays nothing
  // needs, made without synthesising anything.
  static std::shared_ptr<AudioClip> lengthOnly(std::string name, size_t sampleCount, bool loopable);

  const std::string& name() const { return name_; }
  const std::vector<float>& samples() const { return samples_; }  // empty for a stand-in
  size_t sampleCount() const { return count_; }
  bool hasSamples() const { return samples_.size() == count_; }
  double length() const { return static_cast<double>(count_) / kSampleRate; }
  bool loopable() const { return loopable_; }

  // 16-bit signed PCM, rounded and saturated.
  std::vector<int16_t> toPcm16() const;

 private:
  std::string name_;
  std::vector<float> samples_;
  size_t count_ = 0;
  bool loopable_ = false;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
