/*
 * Renders a voice by asking the caller's shape for a frame every 32 samples and gliding between
 * frames. Each sample mixes filtered buzz and filtered noise, then runs through the formants in
 * turn.
 */
#include "engine/audio/synth/Voice.h"

namespace eng::synth {

Buffer renderVoice(double seconds, const VoiceShape& shape, uint32_t seed) {
  constexpr int kBlock = 32;
  Buffer out(static_cast<size_t>(toSamples(seconds)));
  Rng rng(seed);
  Saw buzz;
  Phase sub;
  OnePole tilt;
  OnePole breathShape;
  breathShape.setCutoff(6000.0);
  std::array<Resonator, 4> formant;
  double jitter = 0.0;
  VoiceFrame a = shape(0.0);
  for (size_t i0 = 0; i0 < out.size(); i0 += kBlock) {
    // This looks up to a block past the end of the sound, so shape must accept times beyond
    // seconds.
    VoiceFrame b = shape(static_cast<double>(i0 + kBlock) / kRate);
    // Filters step once per block, from the frame at its start; pitch and levels are interpolated
    // per sample below.
    tilt.setCutoff(a.tilt);
    for (size_t k = 0; k < formant.size(); ++k) formant[k].set(a.f[k], a.bw[k]);
    for (size_t j = 0; j < kBlock && i0 + j < out.size(); ++j) {
      double u = static_cast<double>(j) / kBlock;
      double f0 = a.f0 + (b.f0 - a.f0) * u;
      double amp = a.amp + (b.amp - a.amp) * u;
      double breath = a.breath + (b.breath - a.breath) * u;
      double rough = a.rough + (b.rough - a.rough) * u;
      // A slow random walk of pitch: a perfectly steady buzz sounds like a machine.
      jitter = 0.9995 * jitter + 0.0004 * rng.bipolar();
      f0 *= 1.0 + jitter;
      float s = buzz.next(f0);
      if (rough > 0.0) {
        // Running at half the pitch, m dips every second buzz cycle.
        float m = 0.5f + 0.5f * sineTurns(sub.advance(0.5 * f0));
        s *= static_cast<float>(1.0 - rough * m);
      }
      float v = tilt.lowpass(s) * static_cast<float>(amp) +
                breathShape.lowpass(rng.bipolar()) * static_cast<float>(breath);
      for (auto& r : formant) v = r.process(v);
      out[i0 + j] = v;
    }
    a = b;
  }
  return out;
}

}  // namespace eng::synth
