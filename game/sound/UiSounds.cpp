// Interface sounds: clicks, chimes, counters, the level-complete fanfare and friends.

#include <algorithm>
#include <array>

#include "game/sound/Recipes.h"

namespace game::sound {

using namespace eng::synth;
namespace {

// A struck metal bar: a few inharmonic partials, the high ones dying first.
Buffer bellNote(double hz, double seconds, double decay, float brightness) {
  // The top partial limits the pitch: B6 (1976 Hz) puts it near 17.6 kHz, and a note above about
  // 2469 Hz would push it past half the sample rate, where it folds back as a false tone.
  static constexpr std::array<double, 4> kRatio{1.0, 2.76, 5.40, 8.93};
  static constexpr std::array<float, 4> kAmp{1.0f, 0.45f, 0.22f, 0.10f};
  Buffer b(static_cast<size_t>(toSamples(seconds)));
  for (size_t k = 0; k < kRatio.size(); ++k) {
    Phase ph;
    // With a decay of 0.55 s the four partials get about 0.55, 0.21, 0.13 and 0.09 s.
    HitEnv env(0.001, decay / (1.0 + 1.6 * k));
    // Brightness scales the overtones only, so it changes the colour and leaves the fundamental as
    // it is.
    const float amp = kAmp[k] * (k == 0 ? 1.0f : brightness);
    // Overtones stop once they have died away (a thousandth of their start).
    const size_t end =
        std::min(b.size(), static_cast<size_t>(toSamples(7.0 * decay / (1.0 + 1.6 * k))));
    for (size_t i = 0; i < end; ++i)
      b[i] += amp * sineTurns(ph.advance(hz * kRatio[k])) * env.next();
  }
  // The fundamental usually outlasts the buffer: with a 0.55 s decay it is still near a tenth of
  // its start at 1.3 s, and would click if cut.
  fade(b, 0.0, 0.02);
  return b;
}

// A brass note: two slightly detuned saws through a low-pass that opens on the attack,
// which is most of what makes a saw sound blown rather than buzzed.
Buffer brassNote(double hz, double seconds, float level) {
  // Added after the held time, so a note overlaps the start of the next one in a quick run.
  const double release = 0.12;
  Buffer b(static_cast<size_t>(toSamples(seconds + release)));
  Saw s1, s2;
  // Starting the second saw part-way through its cycle keeps the two from jumping together on the
  // first sample.
  s2.phase = 0.37;
  Biquad lp;
  Phase vib;
  // Factor per sample for a fall with an 80 ms time constant; bump runs from 1 towards 0 and
  // shapes both loudness and filter.
  const float bumpFall = static_cast<float>(std::exp(-1.0 / (0.08 * kRate)));
  float bump = 1.0f;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) * kInvRate;
    double env = std::min(1.0, t * 40.0);  // 25 ms attack
    bump *= bumpFall;
    env *= 0.8 + 0.2 * bump;
    if (t > seconds) env *= std::max(0.0, 1.0 - (t - seconds) / release);
    // Recomputed every 32 samples (0.7 ms) to save work, and on sample 0, before the filter is
    // first used. The cutoff starts at 5.5 times the note, peaks near 5.9 at the end of the attack
    // and settles at 2.7 (1.5 + 1.5 * 0.8).
    if (i % 32 == 0) lp.lowpass(hz * (1.5 + 4.0 * bump + 1.5 * env), 0.9);
    // Vibrato is for long notes only and sets in after 0.2 s. Its phase does not advance before
    // then, so it starts from zero and the pitch doesn't jump.
    double v = seconds > 0.4 && t > 0.2 ? 1.0 + 0.005 * sineTurns(vib.advance(5.5)) : 1.0;
    // The saws sit about 4 cents either side of the note and beat slowly against each other, some
    // 3.6 times a second at G5.
    float x = 0.5f * (s1.next(hz * v * 1.0023) + s2.next(hz * v * 0.9977));
    b[i] = lp.process(x) * static_cast<float>(env) * level;
  }
  return b;
}

// Noise with the lows cut away; the fanfare uses it for its cymbal.
Buffer noiseHit(double seconds, double hpHz, double decay, uint32_t seed) {
  Buffer b(static_cast<size_t>(toSamples(seconds)));
  Rng rng(seed);
  Biquad hp;
  hp.highpass(hpHz, 0.7);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    b[i] = hp.process(rng.bipolar()) * hit(t, 0.002, decay);
  }
  return b;
}

}  // namespace

// Three layers of different length: a tick gliding from 1900 to 1300 Hz in 10 ms, a still shorter
// snap of noise, and a 380 Hz body that lasts longest.
Buffer makeClick() {
  Buffer b(static_cast<size_t>(toSamples(0.05)));
  Rng rng(11);
  Biquad bp;
  bp.bandpass(2600.0, 2.5);
  Phase tone, body;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    float tick =
        sineTurns(tone.advance(1900.0 - 600.0 * std::min(1.0, t / 0.01))) * hit(t, 0.0003, 0.005);
    float snap = bp.process(rng.bipolar()) * hit(t, 0.0002, 0.0025);
    float thump = sineTurns(body.advance(380.0)) * hit(t, 0.001, 0.010);
    b[i] = 0.6f * tick + 1.2f * snap + 0.3f * thump;
  }
  finishOneShot(b, 0.8f);
  return b;
}

// The second bell starts at 0.13 s and lasts 1.25 s, so it ends at 1.38 s, just inside the buffer.
Buffer makeNotify() {
  Buffer b(static_cast<size_t>(toSamples(1.4)));
  mixInto(b, bellNote(midiHz(79), 1.3, 0.55, 0.6f), 0, 0.8f, false);                 // G5
  mixInto(b, bellNote(midiHz(84), 1.25, 0.70, 0.5f), toSamples(0.13), 1.0f, false);  // C6
  finishOneShot(b, 0.7f);
  return b;
}

Buffer makeTyping() {
  const int n = toSamples(1.2);
  Buffer loop(static_cast<size_t>(n));
  Rng rng(23);
  for (int k = 0; k < 12; ++k) {
    // Up to 25 ms early or late, so the keys don't tick like a clock. The first can come out
    // negative, hence the clamp when it is mixed; the last ends by 1.185 s, inside the loop.
    double when = 0.1 * k + rng.range(-0.025f, 0.025f);
    // One factor moves both resonances and the body tone, so each stroke sounds like a different
    // key rather than a detuned one.
    float var = rng.range(0.85f, 1.2f);
    float vel = rng.range(0.55f, 1.0f);
    Buffer key(static_cast<size_t>(toSamples(0.06)));
    Biquad hi, lo;
    hi.bandpass(3400.0 * var, 3.0);
    lo.bandpass(1100.0 * var, 2.0);
    Phase body;
    for (size_t i = 0; i < key.size(); ++i) {
      double t = static_cast<double>(i) / kRate;
      float x = rng.bipolar();
      // Key down, then a softer key-up click 35 ms later.
      float env = hit(t, 0.0003, 0.004) + 0.35f * hit(t - 0.035, 0.0003, 0.003);
      key[i] = hi.process(x) * env + 0.7f * lo.process(x) * hit(t, 0.0005, 0.009) +
               0.35f * sineTurns(body.advance(210.0 * var)) * hit(t, 0.001, 0.012);
    }
    mixInto(loop, key, toSamples(std::max(0.0, when)), vel, true);
  }
  finishLoop(loop, 0.7f);
  return loop;
}

Buffer makeCounting() {
  const int step = toSamples(0.08);
  // Six steps of 3528 samples. The count must stay even, or the two alternating pitches would
  // repeat at the seam.
  Buffer loop(static_cast<size_t>(step * 6));
  // At the higher pitch the last ratio reaches about 18.4 kHz, which leaves little room below the
  // 22.05 kHz limit.
  static constexpr std::array<double, 4> kRatio{1.0, 2.32, 4.25, 6.63};
  for (int k = 0; k < 6; ++k) {
    double hz = (k % 2 == 0) ? 2350.0 : 2780.0;
    Buffer coin(static_cast<size_t>(toSamples(0.2)));
    std::array<Phase, 4> ph;
    Rng rng(31 + k);
    Biquad hp;
    hp.highpass(4000.0, 0.7);
    for (size_t i = 0; i < coin.size(); ++i) {
      double t = static_cast<double>(i) / kRate;
      double v = 0.0;
      for (size_t p = 0; p < kRatio.size(); ++p)
        v +=
            sineTurns(ph[p].advance(hz * kRatio[p])) * hit(t, 0.0005, 0.07 / (1.0 + p)) / (1.0 + p);
      v += 0.5 * hp.process(rng.bipolar()) * hit(t, 0.0002, 0.002);
      coin[i] = static_cast<float>(v);
    }
    // A coin lasts 0.2 s, two and a half steps, so neighbours overlap and the last two wrap: the
    // sixth starts at sample 17640 and carries 5292 samples over to the start.
    mixInto(loop, coin, k * step, k % 2 == 0 ? 1.0f : 0.8f, true);
  }
  finishLoop(loop, 0.7f);
  return loop;
}

Buffer makeComplete() {
  // The final chord is released by 2.41 s and the cymbal ends at 2.44 s, so 2.8 s cuts neither
  // off.
  Buffer b(static_cast<size_t>(toSamples(2.8)));
  struct N {
    double at, len;
    int midi;
    float level;
  };
  // Rising G, C, E, G, a short E, then five notes together at 0.84 s: a C major chord with the
  // melody's G loudest on top. The cymbal and drum below use the same 0.84 and must move with it.
  static constexpr std::array<N, 10> kNotes{{{0.00, 0.11, 67, 0.8f},
                                             {0.12, 0.11, 72, 0.85f},
                                             {0.24, 0.11, 76, 0.9f},
                                             {0.36, 0.30, 79, 1.0f},
                                             {0.70, 0.12, 76, 0.85f},
                                             {0.84, 1.45, 79, 1.0f},
                                             {0.84, 1.45, 76, 0.45f},
                                             {0.84, 1.45, 72, 0.45f},
                                             {0.84, 1.45, 64, 0.4f},
                                             {0.84, 1.45, 48, 0.5f}}};
  for (const auto& n : kNotes)
    mixInto(b, brassNote(midiHz(n.midi), n.len, n.level), toSamples(n.at), 1.0f, false);
  // Cymbal and timpani on the final chord.
  mixInto(b, noiseHit(1.6, 5000.0, 0.45, 41), toSamples(0.84), 0.25f, false);
  Buffer boom(static_cast<size_t>(toSamples(0.8)));
  Phase ph;
  for (size_t i = 0; i < boom.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    // The drum's pitch sinks from 135 to 95 Hz as the blow settles.
    boom[i] = sineTurns(ph.advance(95.0 + 40.0 * fastExp(static_cast<float>(-t / 0.03)))) *
              hit(t, 0.002, 0.3);
  }
  mixInto(b, boom, toSamples(0.84), 0.6f, false);
  finishOneShot(b, 0.8f);
  return b;
}

Buffer makeStar() {
  Buffer b(static_cast<size_t>(toSamples(1.1)));
  mixInto(b, bellNote(midiHz(88), 0.9, 0.35, 0.7f), 0, 0.7f, false);                 // E6
  mixInto(b, bellNote(midiHz(92), 0.9, 0.40, 0.7f), toSamples(0.06), 0.75f, false);  // G#6
  mixInto(b, bellNote(midiHz(95), 0.9, 0.55, 0.7f), toSamples(0.12), 0.85f, false);  // B6
  // Glitter: tiny high grains scattered after the notes.
  Rng rng(53);
  for (int g = 0; g < 36; ++g) {
    // The product of two random numbers crowds the grains towards the start: they can fall up to
    // 0.65 s, but average about 0.2 s.
    double at = 0.05 + 0.6 * rng.uniform() * rng.uniform();
    double hz = rng.range(4200.0f, 9000.0f);
    Buffer grain(static_cast<size_t>(toSamples(0.04)));
    Phase ph;
    for (size_t i = 0; i < grain.size(); ++i) {
      double t = static_cast<double>(i) / kRate;
      grain[i] = sineTurns(ph.advance(hz)) * hit(t, 0.002, 0.008);
    }
    // Later grains are fainter, from about 0.24 at the earliest to 0.09 at the latest.
    mixInto(b, grain, toSamples(at), static_cast<float>(0.25 * (1.0 - at)), false);
  }
  finishOneShot(b, 0.75f);
  return b;
}

Buffer makeCheckpoint() {
  Buffer b(static_cast<size_t>(toSamples(0.55)));
  // One oscillator and one filter play both notes, so at 75 ms only the frequency and the envelope
  // change while the phase runs on.
  Pulse sq;
  Biquad lp;
  lp.lowpass(5000.0, 0.7);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    bool second = t >= 0.075;
    double hz = second ? midiHz(88) : midiHz(83);  // B5 then E6
    float env = second ? hit(t - 0.075, 0.002, 0.16) : hit(t, 0.002, 0.2);
    b[i] = lp.process(sq.next(hz, 0.5)) * env;
  }
  mixInto(b, bellNote(midiHz(88), 0.45, 0.25, 0.4f), toSamples(0.075), 0.5f, false);
  finishOneShot(b, 0.7f);
  return b;
}

Buffer makeConfetti() {
  Buffer b(static_cast<size_t>(toSamples(1.4)));
  // The pop, the rustle and the crackle draw from this generator in turn, so changing the length
  // of one alters the noise of those after it.
  Rng rng(61);
  // The pop: a sharp band of noise on a short low thump.
  Biquad pop;
  pop.bandpass(1300.0, 0.8);
  Phase thump;
  for (size_t i = 0; i < static_cast<size_t>(toSamples(0.12)); ++i) {
    double t = static_cast<double>(i) / kRate;
    b[i] += pop.process(rng.bipolar()) * hit(t, 0.0003, 0.007) * 1.6f +
            sineTurns(thump.advance(140.0 - 60.0 * std::min(1.0, t / 0.03))) *
                hit(t, 0.001, 0.025) * 0.6f;
  }
  // Paper falling: sparse crackle, thinning out, over a soft rustle.
  Biquad rustle;
  rustle.bandpass(3500.0, 0.6);
  for (size_t i = toSamples(0.02); i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    b[i] += rustle.process(rng.bipolar()) * 0.06f * hit(t - 0.02, 0.05, 0.35);
  }
  for (int c = 0; c < 90; ++c) {
    // Crowded towards the start like the star's glitter. The latest possible crack is at 1.23 s,
    // which keeps the factor 1.3 - at positive below.
    double at = 0.03 + 1.2 * rng.uniform() * rng.uniform();
    Buffer crack(static_cast<size_t>(toSamples(0.006)));
    Biquad hp;
    hp.highpass(rng.range(2500.0f, 6000.0f), 1.0);
    for (size_t i = 0; i < crack.size(); ++i)
      crack[i] = hp.process(rng.bipolar()) * hit(static_cast<double>(i) / kRate, 0.0002, 0.0012);
    mixInto(b, crack, toSamples(at), static_cast<float>(rng.range(0.2f, 0.5f) * (1.3 - at)), false);
  }
  finishOneShot(b, 0.8f);
  return b;
}

Buffer makeTruckChange() {
  const double len = 0.6;
  Buffer b(static_cast<size_t>(toSamples(len)));
  Rng rng(71);
  Biquad bp1, bp2;
  Curve centre{{0.0, 300.0}, {0.3, 2600.0}, {0.6, 700.0}};
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    // The sweep moves slowly enough to retune every 16 samples. Sample 0 is included, so both
    // filters are set before they are used.
    if (i % 16 == 0) {
      bp1.bandpass(centre.at(t), 1.6);
      bp2.bandpass(centre.at(t) * 1.9, 2.5);
    }
    double u = t / len;
    // The squared sine is zero at both ends, so the whoosh swells and dies without a click; the
    // last factor leans its peak slightly past the middle.
    double env = std::sin(kPi * u) * std::sin(kPi * u) * (0.6 + 0.4 * u);
    float x = rng.bipolar();
    b[i] = (bp1.process(x) + 0.4f * bp2.process(x)) * static_cast<float>(env);
  }
  finishOneShot(b, 0.75f);
  return b;
}

}  // namespace game::sound
