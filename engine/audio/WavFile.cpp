/*
 * Converts clips to and from WAV bytes held in memory. Writing builds the whole file in one byte
 * vector, header first, and sends it to disk in a single call. Reading loads the whole file, walks
 * its chunks to find the format and the samples, checks the fields, and only then decodes to mono
 * floats and resamples if the rate differs. Read errors leave through one helper that logs and
 * gives back nullptr.
 */
#include "engine/audio/WavFile.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Low byte first, whatever the host's byte order: 0x1234 is stored as 34 12. put32 builds on this,
// low half first.
void put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v & 0xff));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, static_cast<uint16_t>(v & 0xffff));
  put16(b, static_cast<uint16_t>(v >> 16));
}
void putTag(std::vector<uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

// Little-endian reads with bounds checks: every offset comes from the file.
struct Reader {
  // A reference, not a copy, so the vector must outlive the Reader.
  const std::vector<uint8_t>& d;
  std::optional<uint32_t> u32(size_t at) const {
    if (at + 4 > d.size()) return std::nullopt;
    return static_cast<uint32_t>(d[at]) | static_cast<uint32_t>(d[at + 1]) << 8 |
           static_cast<uint32_t>(d[at + 2]) << 16 | static_cast<uint32_t>(d[at + 3]) << 24;
  }
  std::optional<uint16_t> u16(size_t at) const {
    if (at + 2 > d.size()) return std::nullopt;
    return static_cast<uint16_t>(d[at] | d[at + 1] << 8);
  }
  bool tag(size_t at, const char* t) const {
    return at + 4 <= d.size() && std::memcmp(&d[at], t, 4) == 0;
  }
};

// Returns nullptr so that a caller can log and leave in one return statement.
std::shared_ptr<AudioClip> fail(const std::string& path, const std::string& what) {
  Log::error("Audio: cannot read WAV file " + path + ": " + what);
  return nullptr;
}

}  // namespace

bool writeWav(const std::string& path, const AudioClip& clip) {
  auto pcm = clip.toPcm16();
  std::vector<uint8_t> b;
  const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
  putTag(b, "RIFF");
  // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the fmt chunk and 8 for
  // the data header make 36. A clip of 100 samples has 200 data bytes, so 236 is stored.
  put32(b, 36 + dataBytes);
  putTag(b, "WAVE");
  putTag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, AudioClip::kSampleRate);
  // Bytes per second, then bytes per frame, then bits per sample; one 16-bit channel makes a
  // 2-byte frame.
  put32(b, AudioClip::kSampleRate * 2);
  put16(b, 2);
  put16(b, 16);
  putTag(b, "data");
  put32(b, dataBytes);
  for (int16_t s : pcm) put16(b, static_cast<uint16_t>(s));
  std::ofstream f(path, std::ios::binary);
  if (!f) {
    Log::error("Audio: cannot write WAV file " + path);
    return false;
  }
  f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  return static_cast<bool>(f);
}

std::shared_ptr<AudioClip> readWav(const std::string& path, const std::string& clipName,
                                   bool loopable) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return fail(path, "file missing or unreadable");
  std::vector<uint8_t> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  Reader r{d};
  if (!r.tag(0, "RIFF") || !r.tag(8, "WAVE")) return fail(path, "no RIFF/WAVE header");
  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  bool haveFmt = false;
  size_t dataAt = 0, dataLen = 0;
  // Chunks start after the 12-byte RIFF header. The condition guarantees a full 8-byte chunk
  // header, so the length read below always has a value.
  for (size_t at = 12; at + 8 <= d.size();) {
    uint32_t len = *r.u32(at + 4);
    size_t body = at + 8;
    // body is at most d.size() here, so the subtraction can't wrap, whereas adding a huge len to
    // body could on a 32-bit size_t.
    if (len > d.size() - body) {
      if (r.tag(at, "data"))
        len = static_cast<uint32_t>(d.size() - body);  // truncated data
      else
        return fail(path, "chunk '" + std::string(reinterpret_cast<const char*>(&d[at]), 4) +
                              "' length runs past the end of the file");
    }
    if (r.tag(at, "fmt ")) {
      // The last field read below ends at byte 16 of the body, so this check is what lets the
      // optionals be dereferenced.
      if (len < 16) return fail(path, "fmt chunk too short");
      format = *r.u16(body);
      channels = *r.u16(body + 2);
      rate = *r.u32(body + 4);
      bits = *r.u16(body + 14);
      if (format == 0xFFFE && len >= 26) format = *r.u16(body + 24);  // extensible
      haveFmt = true;
    } else if (r.tag(at, "data")) {
      // With several data chunks the last one wins. A body never starts at 0, so dataAt == 0 can
      // stand for "not found".
      dataAt = body;
      dataLen = len;
    }
    // Chunks are padded to an even length: a len of 5 moves on by 6 bytes after the header.
    at = body + len + (len & 1u);
  }
  if (!haveFmt) return fail(path, "fmt chunk missing");
  if (dataAt == 0) return fail(path, "data chunk missing");
  // Rejecting 0 channels here also keeps frameBytes from being a zero divisor.
  if (channels < 1 || channels > 8) return fail(path, "field channels out of range");
  if (rate < 4000 || rate > 192000) return fail(path, "field sample rate out of range");
  const bool pcm = format == 1 && (bits == 8 || bits == 16);
  const bool flt = format == 3 && bits == 32;
  if (!pcm && !flt) return fail(path, "field format: only 8/16-bit PCM and 32-bit float");
  const size_t frameBytes = static_cast<size_t>(channels) * (bits / 8);
  // Whole frames only: 10 bytes of 16-bit stereo, at 4 bytes a frame, give 2 frames and the odd 2
  // bytes are dropped.
  const size_t frames = dataLen / frameBytes;
  std::vector<float> mono(frames);
  for (size_t i = 0; i < frames; ++i) {
    double sum = 0.0;
    for (size_t c = 0; c < channels; ++c) {
      size_t at = dataAt + i * frameBytes + c * (bits / 8);
      double v = 0.0;
      if (bits == 8) {
        // 8-bit samples are unsigned with silence at 128, so 0 becomes -1 and 255 about 0.992.
        v = (d[at] - 128) / 128.0;
      } else if (bits == 16) {
        v = static_cast<int16_t>(*r.u16(at)) / 32768.0;
      } else {
        uint32_t u = *r.u32(at);
        float x;
        std::memcpy(&x, &u, 4);
        // A NaN or infinity becomes silence, as it would otherwise spoil the mix and its resampled
        // neighbours.
        v = std::isfinite(x) ? x : 0.0;
      }
      sum += v;
    }
    mono[i] = static_cast<float>(sum / channels);
  }
  // The size check matters: mono.size() - 1 would wrap around for an empty clip.
  if (rate != AudioClip::kSampleRate && !mono.empty()) {
    // Source frames per output frame. From 22050 to 44100 Hz the step is 0.5, so 3 source frames
    // give floor(2 / 0.5) + 1 = 5 output frames, at 0, 0.5, 1, 1.5 and 2.
    const double step = static_cast<double>(rate) / AudioClip::kSampleRate;
    const size_t n = static_cast<size_t>(std::floor((mono.size() - 1) / step)) + 1;
    std::vector<float> out(n);
    for (size_t i = 0; i < n; ++i) {
      double p = i * step;
      size_t k = static_cast<size_t>(p);
      double u = p - k;
      // The last source frame has no right neighbour, so its own value is held.
      float a = mono[k], b = k + 1 < mono.size() ? mono[k + 1] : a;
      out[i] = static_cast<float>(a + (b - a) * u);
    }
    mono = std::move(out);
  }
  return std::make_shared<AudioClip>(clipName, std::move(mono), loopable);
}

}  // namespace eng
