// The farm animals' calls, each a formant voice shaped over time: pitch contour, vibrato
// and tremolo, vowel formants opening and closing, breath and rasp.

#include <algorithm>
#include <array>

#include "engine/audio/synth/Voice.h"
#include "game/sound/Recipes.h"

namespace game::sound {

using namespace eng::synth;
namespace {

double wobble(double t, double hz) { return sineTurns(t * hz); }

std::array<double, 4> mixFormants(const std::array<double, 4>& a, const std::array<double, 4>& b,
                                  double u) {
  u = std::clamp(u, 0.0, 1.0);
  std::array<double, 4> r{};
  for (size_t k = 0; k < r.size(); ++k) r[k] = a[k] + (b[k] - a[k]) * u;
  return r;
}

// A quaver of pitch and loudness driven by one wobble: the loudness dips as the pitch does.
void quaver(VoiceFrame& f, double pitch, double level, double wob, double pitchDepth,
            double ampDepth) {
  f.f0 = pitch * (1.0 + pitchDepth * wob);
  f.amp = level * (1.0 - ampDepth * (0.5 - 0.5 * wob));
}

// A burst of breath through a low band: the horse's closing snort, a hen's "k".
Buffer breathBurst(double seconds, double hz, double q, double decay, uint32_t seed) {
  Buffer b(static_cast<size_t>(toSamples(seconds)));
  Rng rng(seed);
  Biquad bp;
  bp.bandpass(hz, q);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    b[i] = bp.process(rng.bipolar()) * hit(t, 0.01, decay);
  }
  return b;
}

}  // namespace

Buffer makeHorse() {
  // A whinny: a high squeal that climbs, holds with a trill, then falls in quick pulses
  // ("hi-hi-hi-hi"), over a lower nasal voice; it ends in a blow through the nostrils.
  const double len = 1.75;
  Curve pitch{{0.0, 650.0},   {0.08, 1080.0}, {0.35, 1180.0},
              {0.55, 1020.0}, {1.25, 560.0},  {1.45, 430.0}};
  Curve level{{0.0, 0.0}, {0.05, 0.8}, {0.3, 1.0}, {0.55, 0.9}, {1.3, 0.55}, {1.45, 0.0}};
  Curve trillDepth{{0.0, 0.015}, {0.4, 0.03}, {0.6, 0.09}, {1.4, 0.12}};
  Curve pulseDepth{{0.0, 0.0}, {0.5, 0.15}, {0.7, 0.75}, {1.4, 0.85}};
  Buffer high = renderVoice(
      len,
      [&](double t) {
        VoiceFrame f;
        double tr = wobble(t, 11.5 - 2.0 * std::min(1.0, t / 1.4));
        quaver(f, pitch.at(t), level.at(t), tr, trillDepth.at(t), pulseDepth.at(t));
        f.breath = 0.08 + 0.1 * std::min(1.0, t / 1.4);
        f.rough = 0.05;
        f.tilt = 6000.0;
        f.f = {1250.0, 2200.0, 3300.0, 4400.0};
        f.bw = {250.0, 300.0, 400.0, 500.0};
        return f;
      },
      131);
  Curve lowPitch{{0.0, 240.0}, {0.5, 225.0}, {1.3, 160.0}};
  Curve lowLevel{{0.0, 0.0}, {0.25, 0.0}, {0.45, 0.6}, {1.3, 0.5}, {1.45, 0.0}};
  Buffer low = renderVoice(
      len,
      [&](double t) {
        VoiceFrame f;
        f.f0 = lowPitch.at(t) * (1.0 + 0.04 * wobble(t, 9.5));
        f.amp = lowLevel.at(t);
        f.breath = 0.05;
        f.rough = 0.3;
        f.tilt = 2500.0;
        f.f = {520.0, 1350.0, 2500.0, 3500.0};
        f.bw = {120.0, 200.0, 300.0, 400.0};
        return f;
      },
      132);
  normalize(high, 1.0f);
  normalize(low, 1.0f);
  Buffer b(static_cast<size_t>(toSamples(len)));
  mixInto(b, high, 0, 1.0f, false);
  mixInto(b, low, 0, 0.2f, false);
  mixInto(b, breathBurst(0.3, 700.0, 0.9, 0.08, 133), toSamples(1.42), 0.5f, false);
  finishOneShot(b, 0.8f);
  return b;
}

Buffer makeCow() {
  // "Mmm-ooo-uuh": closed lips first (a nasal hum), the mouth opens to a dark vowel, the
  // pitch climbs and sags, and it closes again; a cow's moo is low and a little raspy.
  const double len = 1.8;
  const std::array<double, 4> hum{230.0, 820.0, 1900.0, 2700.0};
  const std::array<double, 4> open{470.0, 860.0, 1850.0, 2650.0};
  const std::array<double, 4> close{300.0, 700.0, 1800.0, 2600.0};
  Curve pitch{{0.0, 92.0}, {0.3, 118.0}, {0.9, 130.0}, {1.4, 112.0}, {1.8, 84.0}};
  Curve level{{0.0, 0.0}, {0.08, 0.45}, {0.3, 0.7}, {0.45, 1.0}, {1.35, 0.9}, {1.75, 0.0}};
  Buffer b = renderVoice(
      len,
      [&](double t) {
        VoiceFrame f;
        f.f0 = pitch.at(t) * (1.0 + 0.012 * wobble(t, 4.5));
        f.amp = level.at(t);
        f.breath = 0.04;
        f.rough = 0.22;
        double opening = std::clamp((t - 0.22) / 0.25, 0.0, 1.0);
        double closing = std::clamp((t - 1.2) / 0.4, 0.0, 1.0);
        f.f = mixFormants(mixFormants(hum, open, opening), close, closing);
        double nasal = 1.0 - opening + closing * 0.6;
        f.bw = {90.0 + 40.0 * nasal, 110.0 + 300.0 * nasal, 160.0 + 400.0 * nasal,
                220.0 + 400.0 * nasal};
        f.tilt = 1100.0 + 900.0 * opening * (1.0 - closing);
        return f;
      },
      141);
  finishOneShot(b, 0.8f);
  return b;
}

Buffer makeGoat() {
  // "Meh-eh-eh-eh": a high, nasal bleat with a fast, deep quaver of pitch and loudness.
  const double len = 1.0;
  const std::array<double, 4> m{300.0, 1500.0, 2600.0, 3600.0};
  const std::array<double, 4> eh{620.0, 1850.0, 2750.0, 3800.0};
  Curve pitch{{0.0, 330.0}, {0.1, 410.0}, {0.6, 390.0}, {1.0, 340.0}};
  Curve level{{0.0, 0.0}, {0.05, 0.7}, {0.15, 1.0}, {0.75, 0.85}, {0.97, 0.0}};
  Buffer b = renderVoice(
      len,
      [&](double t) {
        VoiceFrame f;
        double q = wobble(t, 9.0 + 2.0 * t);
        double depth = std::min(1.0, t / 0.2);
        quaver(f, pitch.at(t), level.at(t), q, 0.07 * depth, 0.65 * depth);
        f.breath = 0.12;
        f.rough = 0.18;
        f.tilt = 3800.0;
        f.f = mixFormants(m, eh, t / 0.07);
        f.bw = {110.0, 180.0, 250.0, 320.0};
        return f;
      },
      151);
  finishOneShot(b, 0.8f);
  return b;
}

Buffer makeSheep() {
  // "Baaa": lips part on the b, an open vowel, a slower and gentler vibrato than the goat's,
  // lower and fuller, falling away at the end.
  const double len = 1.2;
  const std::array<double, 4> b0{300.0, 950.0, 2300.0, 3300.0};
  const std::array<double, 4> aa{780.0, 1320.0, 2500.0, 3500.0};
  const std::array<double, 4> tail{620.0, 1200.0, 2400.0, 3400.0};
  Curve pitch{{0.0, 180.0}, {0.08, 222.0}, {0.5, 212.0}, {1.1, 175.0}};
  Curve level{{0.0, 0.0}, {0.04, 0.8}, {0.12, 1.0}, {0.85, 0.8}, {1.15, 0.0}};
  Buffer b = renderVoice(
      len,
      [&](double t) {
        VoiceFrame f;
        double v = wobble(t, 6.2);
        double depth = std::min(1.0, t / 0.3);
        quaver(f, pitch.at(t), level.at(t), v, 0.04 * depth, 0.3 * depth);
        f.breath = 0.07;
        f.rough = 0.12;
        f.tilt = 2600.0;
        f.f = mixFormants(mixFormants(b0, aa, t / 0.06), tail, (t - 0.7) / 0.4);
        f.bw = {100.0, 140.0, 220.0, 300.0};
        return f;
      },
      161);
  finishOneShot(b, 0.8f);
  return b;
}

Buffer makeHens() {
  // A couple of hens: "bok, bok, bok, ba-GAWK", and a second, higher hen answering.
  const double len = 2.0;
  Buffer b(static_cast<size_t>(toSamples(len)));
  const std::array<double, 4> bok{700.0, 1350.0, 2700.0, 3600.0};
  const std::array<double, 4> aw{850.0, 1650.0, 2800.0, 3800.0};
  auto cluck = [&](double at, double hz, double dur, uint32_t seed, float gain) {
    Buffer c = renderVoice(
        dur + 0.02,
        [&](double t) {
          VoiceFrame f;
          f.f0 = hz * (1.15 - 0.3 * std::min(1.0, t / dur));
          f.amp = hit(t, 0.006, dur * 0.35);
          f.breath = 0.25 * f.amp;
          f.rough = 0.45;
          f.tilt = 4000.0;
          f.f = bok;
          f.bw = {160.0, 220.0, 300.0, 400.0};
          return f;
        },
        seed);
    normalize(c, 1.0f);
    mixInto(b, c, toSamples(at), gain, false);
    mixInto(b, breathBurst(0.03, 2500.0, 1.5, 0.006, seed + 1000), toSamples(at + dur * 0.8),
            0.25f * gain, false);
  };
  cluck(0.00, 380.0, 0.08, 171, 0.8f);
  cluck(0.19, 400.0, 0.07, 172, 0.75f);
  cluck(0.37, 370.0, 0.08, 173, 0.85f);
  cluck(0.56, 420.0, 0.06, 174, 0.7f);
  // The long "ba-GAWK": pitch leaps up and slides down.
  Curve pitch{{0.0, 420.0}, {0.06, 460.0}, {0.1, 780.0}, {0.25, 820.0}, {0.42, 560.0}};
  Curve level{{0.0, 0.0}, {0.01, 0.6}, {0.06, 0.3}, {0.1, 1.0}, {0.32, 0.8}, {0.44, 0.0}};
  Buffer gawk = renderVoice(
      0.46,
      [&](double t) {
        VoiceFrame f;
        f.f0 = pitch.at(t) * (1.0 + 0.02 * wobble(t, 14.0));
        f.amp = level.at(t);
        f.breath = 0.2;
        f.rough = 0.35;
        f.tilt = 4500.0;
        f.f = mixFormants(bok, aw, (t - 0.06) / 0.05);
        f.bw = {150.0, 200.0, 300.0, 400.0};
        return f;
      },
      175);
  normalize(gawk, 1.0f);
  mixInto(b, gawk, toSamples(0.74), 1.0f, false);
  cluck(1.38, 480.0, 0.065, 176, 0.55f);
  cluck(1.53, 500.0, 0.06, 177, 0.5f);
  cluck(1.66, 470.0, 0.07, 178, 0.55f);
  finishOneShot(b, 0.8f);
  return b;
}

}  // namespace game::sound
