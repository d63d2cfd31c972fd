// The two music loops: eight bars each of melody, bass, chords and drums, rendered into a
// circular buffer so every tail that runs past the end rings on at the start.
//
// Menu: C major, 120 BPM, marimba tune over a ukulele off-beat strum, a bouncing bass,
// kick, clap and shaker. Gameplay: G major, 140 BPM, banjo lead with a country
// boom-chick (bass on 1 and 3, a muted strum on 2 and 4), kick, snare and hats.

#include <algorithm>
#include <array>
#include <map>

#include "game/sound/Recipes.h"

namespace game::sound {

using namespace eng::synth;
namespace {

// Beats count from the start of the loop and may be fractional: 3.5 is the off-beat after beat 3.
// Pitches are MIDI numbers, with 60 as middle C.
struct Note {
  double beat, len;
  int midi;
};

struct Chord {
  int root;   // bass root
  // May lie above or below the root: C pairs 36 with 43, while G pairs 43 with 38, which keeps the
  // bass line in a narrow low range.
  int fifth;  // bass fifth
  std::array<int, 4> voicing;
};

// Collects separately rendered notes in a ring of fixed length. Place everything first and call
// take() last and once, since it moves the buffer out and leaves nothing to mix into.
class Loop {
 public:
  // Samples per beat stay fractional and only the total is rounded. At 120 BPM a beat is 22050
  // samples and 32 beats make 705600; at 140 BPM they are 18900 and 604800. SoundBank.cpp lists
  // these totals, so a change of tempo or beats must be carried over there.
  Loop(double bpm, int beats)
      : spb_(kRate * 60.0 / bpm), out_(static_cast<size_t>(std::lround(spb_ * beats))) {}
  // Each start is rounded from the exact beat, so rounding errors don't add up along the loop. The
  // last argument wraps the tail: a marimba note on beat 31 at 120 BPM starts at sample 683550 and
  // is 33075 long, so its last 11025 samples land at the start.
  void place(const Buffer& b, double beat, float gain) {
    mixInto(out_, b, std::lround(beat * spb_), gain, true);
  }
  double beatSeconds() const { return spb_ / kRate; }
  // The gains given to place() set only the balance between the parts; the level of the whole mix
  // is settled here.
  Buffer take(float peak) {
    finishLoop(out_, peak);
    return std::move(out_);
  }

 private:
  double spb_;
  Buffer out_;
};

Buffer marimba(double hz) {
  // The bar's overtones (3.93 and 9.2 times the note) die within a tenth of a second.
  Buffer b(static_cast<size_t>(toSamples(0.75)));
  Phase p1, p2, p3;
  // Higher bars ring shorter: 0.5 s at 440 Hz, but about 0.36 s at 1319 Hz (MIDI 88).
  double decay = 0.5 * std::pow(440.0 / hz, 0.3);
  // By 0.35 s the slower overtone envelope is more than five of its 0.06 s time constants old, so
  // from there on only the fundamental is computed.
  const size_t bright = static_cast<size_t>(toSamples(0.35));
  HitEnv e1(0.0015, decay), e2(0.001, 0.06), e3(0.0005, 0.015);
  for (size_t i = 0; i < b.size(); ++i) {
    float v = sineTurns(p1.advance(hz)) * e1.next();
    if (i < bright)
      v += 0.25f * sineTurns(p2.advance(hz * 3.93)) * e2.next() +
           0.06f * sineTurns(p3.advance(hz * 9.2)) * e3.next();
    b[i] = v;
  }
  // The fundamental is still sounding at 0.75 s, so a bare cut here would click.
  fade(b, 0.0, 0.05);
  return b;
}

Buffer banjo(double hz, Rng& rng) {
  Buffer b = pluck(hz, 0.8, 0.95f, 0.9955f, rng);
  Biquad twang;
  twang.peak(1200.0, 1.0, 5.0);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    // This decay comes on top of the string's own and is down to about a tenth at 0.8 s, which
    // keeps the notes short and dry.
    b[i] = twang.process(b[i]) * fastExp(static_cast<float>(-t / 0.35));
  }
  return b;
}

// The four strings start 11 ms apart in voicing order, so the last one begins 33 ms late; the
// extra 0.05 s of buffer leaves room for it.
Buffer strum(const std::array<int, 4>& notes, double seconds, float brightness, float sustain,
             Rng& rng) {
  Buffer b(static_cast<size_t>(toSamples(seconds + 0.05)));
  for (size_t k = 0; k < notes.size(); ++k)
    mixInto(b, pluck(midiHz(notes[k]), seconds, brightness, sustain, rng), toSamples(0.011 * k),
            0.3f, false);
  fade(b, 0.0, 0.03);
  return b;
}

// The note is held for the given time and then ramps to zero over a further 30 ms, so the buffer
// is longer than asked for.
Buffer bass(double hz, double seconds) {
  const double release = 0.03;
  Buffer b(static_cast<size_t>(toSamples(seconds + release)));
  Phase p;
  HitEnv env(0.004, 0.4);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    float e = env.next();
    if (t > seconds) e *= static_cast<float>(std::max(0.0, 1.0 - (t - seconds) / release));
    // One phase drives all three harmonics, which keeps them locked together at every pitch.
    double ph = p.advance(hz);
    b[i] = e * (sineTurns(ph) + 0.4f * sineTurns(2 * ph) + 0.15f * sineTurns(3 * ph));
  }
  return b;
}

// The pitch drops from 158 Hz towards 48 Hz, passing about 88 Hz after 25 ms, which makes the
// thud; a 2 ms burst of noise adds the beater's tick.
Buffer kick() {
  Buffer b(static_cast<size_t>(toSamples(0.35)));
  Phase p;
  Rng rng(201);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    b[i] = sineTurns(p.advance(48.0 + 110.0 * fastExp(static_cast<float>(-t / 0.025)))) *
               hit(t, 0.001, 0.12) +
           0.2f * rng.bipolar() * hit(t, 0.0002, 0.002);
  }
  return b;
}

Buffer snare(uint32_t seed) {
  Buffer b(static_cast<size_t>(toSamples(0.25)));
  Rng rng(seed);
  Biquad bp;
  bp.bandpass(3500.0, 0.7);
  Phase p;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    b[i] = bp.process(rng.bipolar()) * hit(t, 0.001, 0.07) * 1.4f +
           0.6f * sineTurns(p.advance(185.0)) * hit(t, 0.001, 0.04);
  }
  return b;
}

// Three bursts 11 ms apart, two very short and one with a longer tail, blur into one clap. The
// later two are asked for negative times at first, so they rely on hit() being silent before zero.
Buffer clap(uint32_t seed) {
  Buffer b(static_cast<size_t>(toSamples(0.2)));
  Rng rng(seed);
  Biquad bp;
  bp.bandpass(1300.0, 1.2);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    float env =
        hit(t, 0.0005, 0.004) + hit(t - 0.011, 0.0005, 0.004) + hit(t - 0.022, 0.0005, 0.05);
    b[i] = bp.process(rng.bipolar()) * env;
  }
  return b;
}

// The attack tells the users apart: 12 ms makes the soft swish of the shaker, 0.5 ms the sharp
// tick of the hat.
Buffer hiss(double seconds, double hz, double q, double attack, double decay, uint32_t seed) {
  Buffer b(static_cast<size_t>(toSamples(seconds)));
  Rng rng(seed);
  Biquad f;
  f.bandpass(hz, q);
  for (size_t i = 0; i < b.size(); ++i)
    b[i] = f.process(rng.bipolar()) * hit(static_cast<double>(i) / kRate, attack, decay);
  return b;
}

}  // namespace

Buffer makeMenuMusic() {
  // Keep the array size equal to the number of entries: a size too large compiles, but the spare
  // entries become MIDI note 0 on beat 0.
  static constexpr std::array<Note, 37> kTune{{
      {0, 1, 76},    {1, 1, 79},   {2, 1.5, 84},   {3.5, .5, 83},  {4, 1, 86},   {5, .5, 83},
      {5.5, .5, 79}, {6, 1, 74},   {7, 1, 79},     {8, 1, 84},     {9, .5, 81},  {9.5, .5, 76},
      {10, 1, 81},   {11, 1, 84},  {12, 1.5, 81},  {13.5, .5, 79}, {14, 1, 77},  {15, 1, 81},
      {16, 1, 79},   {17, .5, 76}, {17.5, .5, 79}, {18, 1, 84},    {19, 1, 88},  {20, 1, 86},
      {21, 1, 83},   {22, .5, 79}, {22.5, .5, 81}, {23, 1, 83},    {24, 1, 84},  {25, 1, 81},
      {26, 1, 83},   {27, 1, 86},  {28, 1, 84},    {29, 1, 84},    {30, .5, 79}, {30.5, .5, 76},
      {31, 1, 74},
  }};
  const Chord c{36, 43, {60, 64, 67, 72}}, g{43, 38, {59, 62, 67, 71}},
      am{45, 40, {57, 60, 64, 69}}, f{41, 36, {57, 60, 65, 69}};
  // Chord per half bar.
  const std::array<const Chord*, 16> chords{&c, &c, &g, &g, &am, &am, &f, &f,
                                            &c, &c, &g, &g, &f,  &g,  &c, &c};
  Loop loop(120.0, 32);
  Rng rng(211);
  std::map<int, Buffer> bars;
  for (const auto& n : kTune) {
    // Each pitch is synthesised once, on first use, and the same buffer is placed again for every
    // repeat.
    auto [it, fresh] = bars.try_emplace(n.midi);
    if (fresh) it->second = marimba(midiHz(n.midi));
    loop.place(it->second, n.beat, 0.55f);
  }
  // Keyed by the address of the chord, so lookups must go through the same objects. A copied Chord
  // would miss, and operator[] would quietly insert an empty buffer.
  std::map<const Chord*, Buffer> strums;
  for (const Chord* ch : {&c, &g, &am, &f})
    strums[ch] = strum(ch->voicing, loop.beatSeconds() * 0.45, 0.6f, 0.990f, rng);
  const Buffer k = kick(), cl = clap(212);
  const Buffer shaker = hiss(0.1, 6500.0, 1.2, 0.012, 0.025, 213);
  std::map<int, Buffer> basses;
  for (int beat = 0; beat < 32; ++beat) {
    const Chord& ch = *chords[static_cast<size_t>(beat / 2)];
    static constexpr std::array<int, 4> kBassStep{0, 1, 2, 1};  // root, fifth, octave, fifth
    int step = kBassStep[static_cast<size_t>(beat % 4)];
    // Beats 24 to 27 go over F and then G: F's root 41, its fifth 36, then G's root an octave up
    // (55) and its fifth 38.
    int note = step == 0 ? ch.root : step == 1 ? ch.fifth : ch.root + 12;
    auto [it, fresh] = basses.try_emplace(note);
    if (fresh) it->second = bass(midiHz(note), loop.beatSeconds() * 0.85);
    loop.place(it->second, beat, 0.38f);
    loop.place(strums[&ch], beat + 0.5, 0.3f);
    loop.place(beat % 2 == 0 ? k : cl, beat, beat % 2 == 0 ? 0.5f : 0.25f);
    loop.place(shaker, beat, 0.08f);
    loop.place(shaker, beat + 0.5, 0.13f);
  }
  return loop.take(0.75f);
}

Buffer makeGameplayMusic() {
  static constexpr std::array<Note, 39> kTune{{
      {0, .5, 79},    {.5, .5, 81}, {1, 1, 83},     {2, 1, 86},    {3, 1, 83},     {4, .5, 81},
      {4.5, .5, 79},  {5, 1, 76},   {6, 1.5, 79},   {7.5, .5, 74}, {8, .5, 76},    {8.5, .5, 79},
      {9, 1, 84},     {10, 1, 88},  {11, 1, 84},    {12, 1, 86},   {13, .5, 83},   {13.5, .5, 81},
      {14, 2, 79},    {16, .5, 78}, {16.5, .5, 81}, {17, 1, 86},   {18, 1, 81},    {19, 1, 86},
      {20, 1, 88},    {21, .5, 86}, {21.5, .5, 84}, {22, 1, 83},   {23, 1, 81},    {24, 1, 83},
      {25, 1, 79},    {26, 1, 81},  {27, 1, 78},    {28, 1.5, 79}, {29.5, .5, 74}, {30, .5, 79},
      {30.5, .5, 81}, {31, .5, 83}, {31.5, .5, 86},
  }};
  const Chord g{43, 38, {55, 59, 62, 67}}, c{48, 43, {55, 60, 64, 67}}, d{50, 45, {57, 62, 66, 69}};
  const std::array<const Chord*, 16> chords{&g, &g, &g, &g, &c, &c, &g, &g,
                                            &d, &d, &c, &c, &g, &d, &g, &g};
  Loop loop(140.0, 32);
  Rng rng(221);
  std::map<int, Buffer> strings;
  for (const auto& n : kTune) {
    auto [it, fresh] = strings.try_emplace(n.midi);
    // The strings and the strums below draw on one generator, so a new pitch or a reordered tune
    // also changes the noise of whatever is made after it.
    if (fresh) it->second = banjo(midiHz(n.midi), rng);
    loop.place(it->second, n.beat, 0.5f);
  }
  std::map<const Chord*, Buffer> chicks;
  for (const Chord* ch : {&g, &c, &d})
    chicks[ch] = strum(ch->voicing, loop.beatSeconds() * 0.5, 0.75f, 0.985f, rng);
  const Buffer k = kick(), sn = snare(222);
  const Buffer hat = hiss(0.06, 8500.0, 0.9, 0.0005, 0.016, 223);
  std::map<int, Buffer> basses;
  for (int beat = 0; beat < 32; ++beat) {
    const Chord& ch = *chords[static_cast<size_t>(beat / 2)];
    if (beat % 2 == 0) {
      // The root falls on the first beat of the bar and the fifth on the third, even if the chord
      // changes mid-bar: beat 26 plays D's fifth, 45.
      int note = beat % 4 == 0 ? ch.root : ch.fifth;
      auto [it, fresh] = basses.try_emplace(note);
      if (fresh) it->second = bass(midiHz(note), loop.beatSeconds() * 0.9);
      loop.place(it->second, beat, 0.45f);
      loop.place(k, beat, 0.55f);
    } else {
      loop.place(chicks[&ch], beat, 0.35f);
      loop.place(sn, beat, 0.38f);
    }
    loop.place(hat, beat, 0.09f);
    loop.place(hat, beat + 0.5, 0.14f);
  }
  // A walk up from the fifth (E, F sharp) back to G at the top of the loop.
  loop.place(bass(midiHz(40), loop.beatSeconds() * 0.45), 31, 0.5f);
  // The bass pattern above plays on even beats only, so beat 31 is free for both notes of the
  // walk.
  loop.place(bass(midiHz(42), loop.beatSeconds() * 0.45), 31.5, 0.5f);
  return loop.take(0.75f);
}

}  // namespace game::sound
