/*
 * Supplies the parts of the synth toolkit that are not inline. Oscillators turn Hz into a phase
 * step per sample, and filter setters turn Hz into coefficients that the header's per-sample
 * methods apply. The setters leave the filter memory alone, so a cutoff can move while a sound is
 * running. The buffer helpers then mix, fade and scale finished samples, and pluck combines
 * several of these pieces into a string.
 */
#include "engine/audio/synth/Dsp.h"

#include <algorithm>
#include <array>

namespace eng::synth {

// Zero and negative times give 0, so callers can cast the result to size_t without wrapping.
// 0.0015 s is 66.15 samples, rounded to 66.
int toSamples(double seconds) {
  return seconds <= 0 ? 0 : static_cast<int>(std::lround(seconds * kRate));
}

namespace {
// Correction for a jump of height 2 at phase 0, with t the phase and dt its step per sample. It
// climbs from 0 to 1 in the last step before the wrap, restarts at -1 and returns to 0 one step
// later; elsewhere it is 0.
double blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
}  // namespace

// Built once, on the first call. The extra last entry lets sineTurns read table[i + 1] at the top
// index.
const float* sineTable() {
  static const auto table = [] {
    std::array<float, kSineTableSize + 1> t{};
    for (int i = 0; i <= kSineTableSize; ++i)
      t[i] = static_cast<float>(std::sin(kTwoPi * i / kSineTableSize));
    return t;
  }();
  return table.data();
}

float Saw::next(double hz) {
  // A step below half a turn keeps the two correction zones apart and lets a single subtraction
  // wrap the phase.
  double dt = std::clamp(hz * kInvRate, 1e-6, 0.45);
  // At phase 0 the raw ramp is -1 and the correction -1, so the output is 0, halfway through the
  // jump.
  double v = 2.0 * phase - 1.0 - blep(phase, dt);
  phase += dt;
  if (phase >= 1.0) phase -= 1.0;
  return static_cast<float>(v);
}

float Pulse::next(double hz, double duty) {
  double dt = std::clamp(hz * kInvRate, 1e-6, 0.45);
  double v = phase < duty ? 1.0 : -1.0;
  v += blep(phase, dt);
  // Phase measured from the falling edge, so it is 0 at the edge: with duty 0.25, phase 0.1 gives
  // 0.85.
  double shifted = phase + 1.0 - duty;
  v -= blep(shifted >= 1.0 ? shifted - 1.0 : shifted, dt);
  phase += dt;
  if (phase >= 1.0) phase -= 1.0;
  return static_cast<float>(v);
}

void OnePole::setCutoff(double hz) {
  hz = std::clamp(hz, 1.0, 0.45 * kRate);
  a_ = static_cast<float>(1.0 - std::exp(-kTwoPi * hz / kRate));
}

// Dividing by a0 here lets process() do without it for every sample.
void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
  b0_ = static_cast<float>(b0 / a0);
  b1_ = static_cast<float>(b1 / a0);
  b2_ = static_cast<float>(b2 / a0);
  a1_ = static_cast<float>(a1 / a0);
  a2_ = static_cast<float>(a2 / a0);
}

namespace {
struct Angles {
  double cosw, alpha;
};
Angles angles(double hz, double q) {
  // Staying below half the sample rate keeps the sine, and so alpha, positive; the floor on q
  // prevents a division by zero.
  hz = std::clamp(hz, 10.0, 0.49 * kRate);
  double w = kTwoPi * hz / kRate;
  return {std::cos(w), std::sin(w) / (2.0 * std::max(q, 0.05))};
}
}  // namespace

void Biquad::lowpass(double hz, double q) {
  auto [c, a] = angles(hz, q);
  set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

void Biquad::highpass(double hz, double q) {
  auto [c, a] = angles(hz, q);
  set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}

void Biquad::bandpass(double hz, double q) {
  auto [c, a] = angles(hz, q);
  set(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

void Biquad::peak(double hz, double q, double gainDb) {
  auto [c, a] = angles(hz, q);
  // The gain at the centre is g squared, hence 40 and not 20: 12 dB gives g of about 2 and a gain
  // of about 4. At 0 dB both halves of the filter cancel and the signal passes unchanged.
  double g = std::pow(10.0, gainDb / 40.0);
  set(1 + a * g, -2 * c, 1 - a * g, 1 + a / g, -2 * c, 1 - a / g);
}

void Resonator::set(double hz, double bandwidth) {
  hz = std::clamp(hz, 20.0, 0.45 * kRate);
  // The bandwidth floor holds the pole radius r below 1, so ringing dies away.
  double r = std::exp(-kPi * std::max(bandwidth, 1.0) / kRate);
  double c = -r * r;
  double b = 2.0 * r * std::cos(kTwoPi * hz / kRate);
  a_ = static_cast<float>(1.0 - b - c);
  b_ = static_cast<float>(b);
  c_ = static_cast<float>(c);
}

double Curve::at(double t) const {
  if (pts_.empty()) return 0.0;
  if (t <= pts_.front().first) return pts_.front().second;
  for (size_t i = 1; i < pts_.size(); ++i) {
    if (t <= pts_[i].first) {
      auto [t0, v0] = pts_[i - 1];
      auto [t1, v1] = pts_[i];
      double u = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0;
      return v0 + (v1 - v0) * u;
    }
  }
  return pts_.back().second;
}

void mixInto(Buffer& dst, const Buffer& src, long offset, float gain, bool wrap) {
  const long n = static_cast<long>(dst.size());
  if (n == 0) return;
  long i = 0;
  const long m = static_cast<long>(src.size());
  long j = offset;
  if (wrap) {
    // % keeps the sign of the offset, so -30 in a buffer of 100 stays -30 and needs n added to
    // become 70.
    j %= n;
    if (j < 0) j += n;
  } else if (j < 0) {
    // Without wrap, the part of src that falls before the start of dst is skipped.
    i = -j;
    j = 0;
  }
  while (i < m) {
    // With n = 100, j = 70 and 50 samples to mix, the runs are 30 and then 20 from the start.
    // Without wrap, an offset past the end makes run zero or negative, and nothing is added.
    long run = std::min(m - i, n - j);
    for (long k = 0; k < run; ++k)
      dst[static_cast<size_t>(j + k)] += gain * src[static_cast<size_t>(i + k)];
    i += run;
    if (!wrap) break;
    j = 0;
  }
}

void fade(Buffer& b, double inSeconds, double outSeconds) {
  const size_t n = b.size();
  size_t fi = std::min(n, static_cast<size_t>(toSamples(inSeconds)));
  size_t fo = std::min(n, static_cast<size_t>(toSamples(outSeconds)));
  for (size_t i = 0; i < fi; ++i) b[i] *= static_cast<float>(i) / fi;
  for (size_t i = 0; i < fo; ++i) b[n - 1 - i] *= static_cast<float>(i) / fo;
}

float peakOf(const Buffer& b) {
  float p = 0.0f;
  for (float x : b) p = std::max(p, std::fabs(x));
  return p;
}

void normalize(Buffer& b, float peak) {
  float p = peakOf(b);
  // Near-silence is left as it is, since scaling it would divide by almost nothing.
  if (p <= 1e-9f) return;
  float g = peak / p;
  for (float& x : b) x *= g;
}

// The order matters: filtering after the fade would lift the ends off zero, and scaling comes last
// because both earlier steps change the peak.
void finishOneShot(Buffer& b, float peak) {
  OnePole hp;
  hp.setCutoff(20.0);
  for (float& x : b) x = hp.highpass(x);
  // The fade-out takes at most a fifth of the sound: a 10 ms click fades over 2 ms, not 6.
  fade(b, 0.0005, std::min(0.006, b.size() * 0.2 / kRate));
  normalize(b, peak);
}

void finishLoop(Buffer& b, float peak) {
  if (b.empty()) return;
  OnePole hp;
  hp.setCutoff(20.0);
  filterLoop(b, [&](float x) { return hp.highpass(x); });
  double mean = 0.0;
  for (float x : b) mean += x;
  mean /= static_cast<double>(b.size());
  for (float& x : b) x -= static_cast<float>(mean);
  normalize(b, peak);
}

Buffer pluck(double hz, double seconds, float brightness, float sustain, Rng& rng) {
  Buffer out(static_cast<size_t>(toSamples(seconds)));
  double period = kRate / std::clamp(hz, 20.0, 8000.0);
  // The two-sample average delays by half a sample, so the line and the allpass share period -
  // 0.5. At 440 Hz that is 99.73: a line of 99 and a fraction of 0.73 for the allpass, with c
  // about 0.16.
  int len = std::max(2, static_cast<int>(std::floor(period - 0.5)));
  double frac = period - 0.5 - len;
  if (frac < 0.1) {  // keep the allpass coefficient away from its unstable end
    len -= 1;
    frac += 1.0;
  }
  float c = static_cast<float>((1.0 - frac) / (1.0 + frac));
  std::vector<float> line(static_cast<size_t>(len));
  OnePole shape;
  shape.setCutoff(300.0 + 9000.0 * brightness * brightness);
  double mean = 0.0;
  for (float& x : line) {
    // One random draw per line sample, so the pitch decides how far the caller's rng advances.
    x = shape.lowpass(rng.bipolar());
    mean += x;
  }
  mean /= len;
  float peak = 1e-6f;
  for (float& x : line) {
    // The average passes a constant offset, so one left in the line would fade only as slowly as
    // sustain allows.
    x -= static_cast<float>(mean);
    peak = std::max(peak, std::fabs(x));
  }
  for (float& x : line) x /= peak;
  float x1 = 0.0f, y1 = 0.0f;
  size_t idx = 0;
  for (float& o : out) {
    float cur = line[idx];
    float nxt = line[(idx + 1) % line.size()];
    float avg = sustain * 0.5f * (cur + nxt);
    float ap = c * avg + x1 - c * y1;
    x1 = avg;
    y1 = ap;
    line[idx] = ap;
    // The value from before the update is played, so the first trip round the line is the noise
    // burst itself.
    o = cur;
    idx = (idx + 1) % line.size();
  }
  fade(out, 0.0015, 0.0);  // a plectrum takes a moment too; a bare step would click
  return out;
}

}  // namespace eng::synth
