// audio_preview: writes every built-in clip as a WAV file into a folder, so the sounds can
// be judged by ear and in a spectrogram, and checks each one: not silent, not clipping, no
// DC offset, and for loops no seam. With --spectrograms it also writes a PGM spectrogram
// next to each WAV. Exit status 1 when a check fails.
//
//   audio_preview [folder] [--spectrograms]

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/ClipStats.h"
#include "engine/audio/WavFile.h"
#include "engine/audio/synth/Dsp.h"
#include "game/sound/SoundBank.h"

namespace {

// Log-frequency spectrogram, 50 Hz .. 16 kHz over 256 rows, one column per 10 ms.
void writeSpectrogram(const std::string& path, const eng::AudioClip& clip) {
  // A window of 2048 samples is about 46 ms, much longer than the hop, so neighbouring columns
  // overlap.
  constexpr int kWindow = 2048, kRows = 256, kHop = 441;
  const auto& x = clip.samples();
  // A clip shorter than one hop still gets a column, as an image of zero width would be no use.
  const int cols = std::max(1, static_cast<int>(x.size()) / kHop);
  // The rows are spaced by equal ratios: row 0 is 50 Hz and row 255 is 50 * 320 = 16000 Hz, so
  // each octave takes the same height.
  std::vector<double> freqs(kRows);
  for (int r = 0; r < kRows; ++r)
    freqs[r] = 50.0 * std::pow(16000.0 / 50.0, double(r) / (kRows - 1));
  std::vector<unsigned char> img(static_cast<size_t>(cols) * kRows);
  // A Hann window fades both ends of each slice to zero, which keeps the cut edges from smearing
  // energy over the other rows.
  std::vector<float> win(kWindow);
  for (int i = 0; i < kWindow; ++i)
    win[i] = static_cast<float>(0.5 - 0.5 * std::cos(eng::synth::kTwoPi * i / (kWindow - 1)));
  for (int c = 0; c < cols; ++c) {
    // Centres the window on the column's time, so column 0 starts at sample -1024. Positions
    // before the start or past the end of the clip read as silence below.
    long start = static_cast<long>(c) * kHop - kWindow / 2;
    for (int r = 0; r < kRows; ++r) {
      // Goertzel at the row's frequency.
      double w = eng::synth::kTwoPi * freqs[r] / eng::AudioClip::kSampleRate;
      double coeff = 2.0 * std::cos(w), s1 = 0.0, s2 = 0.0;
      for (int i = 0; i < kWindow; ++i) {
        long j = start + i;
        double v = (j >= 0 && j < static_cast<long>(x.size())) ? x[j] * win[i] : 0.0;
        double s0 = v + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
      }
      // Gives the squared magnitude straight from the last two states, with no need for the phase.
      double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
      // The small addend keeps the logarithm finite for pure silence, which comes out at -120 dB
      // and is clamped to black.
      double db = 10.0 * std::log10(power + 1e-12);
      double v = std::clamp((db + 20.0) / 70.0, 0.0, 1.0);  // -20 .. 50 dB
      // Images are stored top row first, so the row is flipped to put low frequencies at the
      // bottom. A level of 15 dB is halfway up the range and is stored as 127.
      img[static_cast<size_t>(kRows - 1 - r) * cols + c] = static_cast<unsigned char>(v * 255);
    }
  }
  std::ofstream f(path, std::ios::binary);
  f << "P5\n" << cols << " " << kRows << "\n255\n";
  f.write(reinterpret_cast<const char*>(img.data()), static_cast<std::streamsize>(img.size()));
}

}  // namespace

int main(int argc, char** argv) {
  game::sound::registerClips();
  std::string folder = "audio_preview";
  bool spectrograms = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Any other argument is taken as the folder, and the last one given wins.
    if (a == "--spectrograms")
      spectrograms = true;
    else
      folder = a;
  }
  std::filesystem::create_directories(folder);
  std::printf("%-15s %7s %6s %6s %8s %7s %8s %7s  %s\n", "clip", "seconds", "peak", "rms", "dc",
              "clipped", "seam", "ms", "verdict");
  bool allGood = true;
  double totalMs = 0.0;
  for (const auto& name : game::sound::clipNames()) {
    auto t0 = std::chrono::steady_clock::now();
    // Builds the clip directly instead of asking get() for a cached one, so the time measured is
    // that of the synthesis.
    auto clip = eng::ClipLibrary::shared().synthesize(name);
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    totalMs += ms;
    auto s = eng::measure(*clip);
    std::string verdict = "ok";
    // The first matching verdict wins, so a silent clip is reported as such whatever else is wrong
    // with it. A peak of 0.995 counts as clipping even when no sample was counted as clipped.
    if (s.peak < 0.1f || s.rms < 0.005f)
      verdict = "SILENT";
    else if (s.clipped > 0 || s.peak > 0.99f)
      verdict = "CLIPS";
    else if (std::fabs(s.dc) > 0.005f)
      verdict = "DC OFFSET";
    else if (clip->loopable() && s.seamJump > 1.5f * s.step99 + 1e-3f)
      verdict = "SEAM";
    // A failed check only marks the run: the remaining clips are still measured and written, so
    // that all of them can be listened to.
    if (verdict != "ok") allGood = false;
    // The seam column shows 0 for one-shots, whose ends are never joined.
    std::printf("%-15s %7.2f %6.3f %6.3f %8.5f %7d %8.5f %7.1f  %s\n", name.c_str(), clip->length(),
                s.peak, s.rms, s.dc, s.clipped, clip->loopable() ? s.seamJump : 0.0f, ms,
                verdict.c_str());
    std::string base = folder + "/" + name;
    // A file that cannot be written also makes the exit status 1, though the verdict already
    // printed stays as it was.
    if (!eng::writeWav(base + ".wav", *clip)) allGood = false;
    if (spectrograms) writeSpectrogram(base + ".pgm", *clip);
  }
  // Timed separately to compare preloading the whole set with the sum of the single builds above.
  auto t0 = std::chrono::steady_clock::now();
  eng::ClipLibrary::shared().preloadAll();
  double preloadMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  std::printf("built %zu clips: %.1f ms one by one, %.1f ms preloaded as at start-up; in %s\n",
              game::sound::clipNames().size(), totalMs, preloadMs, folder.c_str());
  return allGood ? 0 : 1;
}
