#pragma once
// A source-filter voice for the animal calls: a band-limited glottal buzz with jitter and
// optional period-doubling roughness, aspiration noise, and four formant resonators in
// series. The caller describes the call as a function of time.

#include <array>
#include <cstdint>
#include <functional>

#include "engine/audio/synth/Dsp.h"

namespace eng::synth {

struct VoiceFrame {
  double f0 = 120.0;     // Hz
  double amp = 0.0;      // voiced level
  double breath = 0.0;   // aspiration noise level
  double rough = 0.0;    // 0..1, amplitude modulation at f0/2 (rasp)
  double tilt = 3000.0;  // source low-pass, Hz: lower is darker
  std::array<double, 4> f{500.0, 1500.0, 2500.0, 3500.0};
  std::array<double, 4> bw{80.0, 120.0, 160.0, 220.0};
};

using VoiceShape = std::function<VoiceFrame(double t)>;

Buffer renderVoice(double seconds, const VoiceShape& shape, uint32_t seed);

}  // namespace eng::synth
