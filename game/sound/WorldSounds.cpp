// Sounds of things in the level: the gate, footsteps, the truck's engine and horn.

#include <algorithm>
#include <array>

#include "game/sound/Recipes.h"

namespace game::sound {

using namespace eng::synth;

Buffer makeGate() {
  Buffer b(static_cast<size_t>(toSamples(1.5)));
  Rng rng(101);
  // The hinge: stick-slip friction, a train of slips at a wandering rate, each ringing the
  // metal of the hinge and the bars.
  Curve rate{{0.0, 32.0}, {0.25, 85.0}, {0.55, 135.0}, {0.8, 70.0}, {1.0, 45.0}};
  Curve level{{0.0, 0.15}, {0.12, 1.0}, {0.85, 0.85}, {1.0, 0.0}};
  struct Band {
    double hz, q;
    float gain;
  };
  static constexpr std::array<Band, 4> kBands{
      {{640.0, 12.0, 1.0f}, {1480.0, 15.0, 0.8f}, {2350.0, 18.0, 0.5f}, {3450.0, 20.0, 0.3f}}};
  std::array<Biquad, 4> ring;
  for (size_t k = 0; k < ring.size(); ++k) ring[k].bandpass(kBands[k].hz, kBands[k].q);
  double nextSlip = 0.0;
  const size_t creakEnd = static_cast<size_t>(toSamples(1.0));
  for (size_t i = 0; i < creakEnd; ++i) {
    double t = static_cast<double>(i) / kRate;
    float x = 0.0f;
    if (t >= nextSlip) {
      x = static_cast<float>(level.at(t)) * rng.range(0.6f, 1.0f);
      nextSlip = t + (1.0 / rate.at(t)) * rng.range(0.88f, 1.12f);
    }
    float y = 0.0f;
    for (size_t k = 0; k < ring.size(); ++k) y += kBands[k].gain * ring[k].process(x);
    b[i] = y * 6.0f;
  }
  // Let the resonances ring out past the last slip.
  for (size_t i = creakEnd; i < b.size(); ++i) {
    float y = 0.0f;
    for (size_t k = 0; k < ring.size(); ++k) y += kBands[k].gain * ring[k].process(0.0f);
    b[i] = y * 6.0f;
  }
  // The gate swings home: a dull thud and the ting of the latch.
  const size_t at = static_cast<size_t>(toSamples(1.02));
  Biquad lp;
  lp.lowpass(420.0, 0.8);
  std::array<Phase, 4> ph;
  static constexpr std::array<double, 3> kLatch{2150.0, 3370.0, 5120.0};
  for (size_t i = at; i < b.size(); ++i) {
    double t = static_cast<double>(i - at) / kRate;
    float thud = lp.process(rng.bipolar()) * hit(t, 0.001, 0.035) * 2.5f +
                 sineTurns(ph[3].advance(105.0)) * hit(t, 0.002, 0.07) * 0.6f;
    float ting = 0.0f;
    for (size_t k = 0; k < kLatch.size(); ++k)
      ting += sineTurns(ph[k].advance(kLatch[k])) * hit(t - 0.012, 0.0005, 0.14 / (1.0 + k));
    b[i] += thud + 0.22f * ting;
  }
  finishOneShot(b, 0.8f);
  return b;
}

Buffer makeFootsteps() {
  const int n = toSamples(0.7);
  Buffer loop(static_cast<size_t>(n));
  Rng rng(111);
  for (int s = 0; s < 2; ++s) {
    Buffer step(static_cast<size_t>(toSamples(0.2)));
    float var = s == 0 ? 1.0f : 0.9f;
    Biquad lp;
    lp.lowpass(260.0 * var, 0.8);
    Phase low;
    for (size_t i = 0; i < step.size(); ++i) {
      double t = static_cast<double>(i) / kRate;
      // Heel, then the softer roll onto the toe.
      float env = hit(t, 0.002, 0.028) + 0.45f * hit(t - 0.055, 0.004, 0.03);
      step[i] = lp.process(rng.bipolar()) * env * 3.0f +
                sineTurns(low.advance(72.0 * var)) * hit(t, 0.003, 0.04) * 0.4f;
    }
    // Dirt and grit crunching under the sole.
    for (int g = 0; g < 28; ++g) {
      double at = 0.09 * rng.uniform() * rng.uniform() + 0.002;
      Buffer grain(static_cast<size_t>(toSamples(rng.range(0.002f, 0.005f))));
      Biquad bp;
      bp.bandpass(rng.range(1800.0f, 5200.0f), 1.2);
      for (size_t i = 0; i < grain.size(); ++i) {
        double u = static_cast<double>(i) / grain.size();
        grain[i] = bp.process(rng.bipolar()) * static_cast<float>(std::sin(kPi * u));
      }
      mixInto(step, grain, toSamples(at), rng.range(0.15f, 0.4f) * static_cast<float>(1.0 - 5 * at),
              false);
    }
    mixInto(loop, step, toSamples(0.35 * s), s == 0 ? 1.0f : 0.85f, true);
  }
  finishLoop(loop, 0.75f);
  return loop;
}

Buffer makeEngine() {
  // A four-cylinder diesel at a fast idle: 36 firings a second, exactly 1225 samples apart,
  // so one second holds a whole number of cycles and loops without a seam. The vehicle
  // raises the pitch with speed.
  constexpr int kPeriod = 1225;
  constexpr int kFirings = 36;
  const int n = kPeriod * kFirings;
  Buffer pulses(static_cast<size_t>(n), 0.0f);
  Buffer clatter(static_cast<size_t>(n), 0.0f);
  Rng rng(121);
  static constexpr std::array<float, 4> kCylinder{1.0f, 0.82f, 0.93f, 0.76f};
  for (int k = 0; k < kFirings; ++k) {
    int at = k * kPeriod + static_cast<int>(rng.range(-8.0f, 8.0f));
    float amp = kCylinder[k % 4] * rng.range(0.9f, 1.1f);
    // Combustion push: a 2.5 ms half-sine.
    Buffer push(static_cast<size_t>(toSamples(0.0025)));
    for (size_t i = 0; i < push.size(); ++i)
      push[i] = static_cast<float>(std::sin(kPi * static_cast<double>(i) / push.size()));
    mixInto(pulses, push, at, amp, true);
    // Diesel knock: the sharp tick of each combustion.
    Buffer knock(static_cast<size_t>(toSamples(0.006)));
    Biquad bp;
    bp.bandpass(rng.range(2200.0f, 2800.0f), 1.5);
    for (size_t i = 0; i < knock.size(); ++i)
      knock[i] = bp.process(rng.bipolar()) * hit(static_cast<double>(i) / kRate, 0.0003, 0.0015);
    mixInto(clatter, knock, at + 20, amp, true);
  }
  // Exhaust and block resonances shape the pulses into a rumble.
  Buffer rumble = pulses;
  Biquad r1, r2, r3, lp;
  r1.bandpass(85.0, 2.5);
  r2.bandpass(190.0, 3.0);
  r3.bandpass(430.0, 4.0);
  lp.lowpass(1100.0, 0.7);
  filterLoop(rumble, [&](float x) {
    return lp.process(1.0f * r1.process(x) + 0.7f * r2.process(x) + 0.4f * r3.process(x));
  });
  // Combustion hiss, swelling with each firing.
  Buffer hiss(static_cast<size_t>(n));
  Biquad hbp;
  hbp.bandpass(1500.0, 0.7);
  for (int i = 0; i < n; ++i) {
    double phase = static_cast<double>(i % kPeriod) / kPeriod;
    hiss[static_cast<size_t>(i)] = rng.bipolar() * fastExp(static_cast<float>(-phase * 6.0));
  }
  filterLoop(hiss, [&](float x) { return hbp.process(x); });
  normalize(rumble, 1.0f);
  normalize(clatter, 1.0f);
  normalize(hiss, 1.0f);
  Buffer out(static_cast<size_t>(n));
  for (size_t i = 0; i < out.size(); ++i) out[i] = rumble[i] + 0.22f * clatter[i] + 0.12f * hiss[i];
  finishLoop(out, 0.8f);
  return out;
}

Buffer makeHorn() {
  const double len = 1.0, off = 0.86;
  Buffer b(static_cast<size_t>(toSamples(len)));
  Pulse lowTone, highTone;
  Biquad body, bite, lp;
  body.peak(520.0, 1.4, 7.0);
  bite.peak(2000.0, 1.5, 4.0);
  lp.lowpass(3800.0, 0.7);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double bend = 1.0 + 0.03 * fastExp(static_cast<float>(-t / 0.03));  // the diaphragm settles
    double env = std::min(1.0, t / 0.015);
    if (t > off) env *= std::max(0.0, 1.0 - (t - off) / 0.07);
    float x = 0.55f * lowTone.next(262.0 * bend, 0.42) + 0.45f * highTone.next(330.0 * bend, 0.38);
    x = std::tanh(1.6f * lp.process(bite.process(body.process(x))));
    b[i] = x * static_cast<float>(env);
  }
  finishOneShot(b, 0.8f);
  return b;
}

}  // namespace game::sound
