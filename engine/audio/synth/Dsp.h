#pragma once
// Building blocks for the sounds we synthesise when they are first played: seeded noise, table
// sine, band-limited oscillators, filters, envelopes, plucked strings and buffer finishing.
// Everything is deterministic, so a clip is bit-identical on every run.
//
// Sections: 1 noise and sine  2 oscillators  3 filters  4 envelopes  5 buffers and loops

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace eng::synth {

inline constexpr int kRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;
inline constexpr double kInvRate = 1.0 / kRate;

using Buffer = std::vector<float>;

int toSamples(double seconds);
inline double midiHz(double note) { return 440.0 * std::exp2((note - 69.0) / 12.0); }

// ---- 1 noise and sine --------------------------------------------------------------------

class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
  uint32_t next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  float uniform() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }  // [0,1)
  float bipolar() { return uniform() * 2.0f - 1.0f; }
  float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }

 private:
  uint32_t s_;
};

// Fractional part without a libm call (std::floor is one on baseline x86-64).
inline double wrapTurns(double x) {
  double f = x - static_cast<double>(static_cast<long long>(x));
  return f < 0.0 ? f + 1.0 : f;
}

// Sine of a phase in turns (1 turn = 2 pi), from a table: the clip builders call it
// millions of times at start-up, where std::sin would cost too much.
inline constexpr int kSineTableSize = 4096;
const float* sineTable();  // kSineTableSize + 1 entries
inline float sineTurns(double turns) {
  static const float* const table = sineTable();
  double p = wrapTurns(turns) * kSineTableSize;
  int i = static_cast<int>(p);
  if (i >= kSineTableSize) i = kSineTableSize - 1;
  float f = static_cast<float>(p - i);
  return table[i] + (table[i + 1] - table[i]) * f;
}

// ---- 2 oscillators -----------------------------------------------------------------------

// Phase accumulator in turns, kept in [0,1).
struct Phase {
  double value = 0.0;
  double advance(double hz) {
    value = wrapTurns(value + hz * kInvRate);
    return value;
  }
};

// Band-limited sawtooth and pulse (polyBLEP): bright sources without aliasing whistles.
class Saw {
 public:
  float next(double hz);
  double phase = 0.0;
};

class Pulse {
 public:
  float next(double hz, double duty = 0.5);
  double phase = 0.0;
};

// ---- 3 filters ---------------------------------------------------------------------------

class OnePole {
 public:
  void setCutoff(double hz);
  float lowpass(float x) {
    z_ += a_ * (x - z_);
    return z_;
  }
  float highpass(float x) { return x - lowpass(x); }
  void reset(float v = 0.0f) { z_ = v; }

 private:
  float a_ = 1.0f;
  float z_ = 0.0f;
};

// Two-pole filters from the audio-EQ cookbook, transposed direct form II.
class Biquad {
 public:
  void lowpass(double hz, double q);
  void highpass(double hz, double q);
  void bandpass(double hz, double q);  // 0 dB at the centre
  void peak(double hz, double q, double gainDb);
  float process(float x) {
    float y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
  }
  void reset() { z1_ = z2_ = 0.0f; }

 private:
  void set(double b0, double b1, double b2, double a0, double a1, double a2);
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float z1_ = 0, z2_ = 0;
};

// A formant resonator with unity gain at DC, chained in series for vowel-like voices.
class Resonator {
 public:
  void set(double hz, double bandwidth);
  float process(float x) {
    float y = a_ * x + b_ * y1_ + c_ * y2_;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  float a_ = 1, b_ = 0, c_ = 0;
  float y1_ = 0, y2_ = 0;
};

// ---- 4 envelopes -------------------------------------------------------------------------

// e^x to about 1e-5 relative, a few times faster than std::exp: envelopes call it for every
// sample of every partial.
inline float fastExp(float x) {
  x = x < -80.0f ? -80.0f : (x > 80.0f ? 80.0f : x);
  float t = x * 1.44269504f;
  int whole = static_cast<int>(t);
  if (t < static_cast<float>(whole)) --whole;
  float f = t - static_cast<float>(whole);
  float p =
      1.0f + f * (0.69314718f +
                  f * (0.24022651f + f * (0.05550411f + f * (0.00961813f + f * 0.00133336f))));
  uint32_t bits = std::bit_cast<uint32_t>(p) + (static_cast<uint32_t>(whole) << 23);
  return std::bit_cast<float>(bits);
}

// Linear ramp over `attack` seconds, then exponential decay with time constant `decay`.
inline float hit(double t, double attack, double decay) {
  if (t < 0) return 0.0f;
  if (t < attack) return static_cast<float>(t / attack);
  return fastExp(static_cast<float>(-(t - attack) / decay));
}

// The same shape as hit(), stepped once per sample from t = 0: the cheap form for the
// inner loops of partials and notes.
class HitEnv {
 public:
  HitEnv(double attack, double decay)
      : rise_(static_cast<float>(1.0 / std::max(1.0, attack * kRate))),
        fall_(static_cast<float>(std::exp(-1.0 / (std::max(decay, 1e-4) * kRate)))) {}
  float next() {
    if (rising_) {
      v_ += rise_;
      if (v_ >= 1.0f) {
        v_ = 1.0f;
        rising_ = false;
      }
      return v_;
    }
    v_ *= fall_;
    return v_;
  }

 private:
  float rise_, fall_;
  float v_ = 0.0f;
  bool rising_ = true;
};

// Piecewise-linear curve through (time, value) points; flat beyond the ends.
class Curve {
 public:
  Curve(std::initializer_list<std::pair<double, double>> points) : pts_(points) {}
  double at(double t) const;

 private:
  std::vector<std::pair<double, double>> pts_;
};

// ---- 5 buffers and loops -----------------------------------------------------------------

// Adds src into dst at offset; with wrap, what runs past the end continues at the start,
// which is how loops get seamless tails.
void mixInto(Buffer& dst, const Buffer& src, long offset, float gain, bool wrap);

// Runs a stateful per-sample filter over a loop twice and keeps the second pass, so the
// filter state at the end meets the state at the start and the loop has no seam.
template <class F>
void filterLoop(Buffer& b, F&& f) {
  for (float x : b) (void)f(x);
  for (float& x : b) x = f(x);
}

void fade(Buffer& b, double inSeconds, double outSeconds);
void normalize(Buffer& b, float peak);
float peakOf(const Buffer& b);

// Finishing: strips DC (sub-audio rumble from the envelopes), fades the ends so a one-shot
// starts and stops at zero, and scales to the given peak.
void finishOneShot(Buffer& b, float peak);
// Loops keep their ends untouched: DC is removed around the loop and the mean subtracted.
void finishLoop(Buffer& b, float peak);

// Karplus-Strong plucked string (tuned with an allpass), `seconds` long. `brightness` in 0..1
// shapes the pluck; `sustain` is the per-period loss (0.990 dull .. 0.999 ringing).
Buffer pluck(double hz, double seconds, float brightness, float sustain, Rng& rng);

}  // namespace eng::synth
