/*
 * Tests reading and writing WAV files against real files on disk. One test writes a synthesised
 * clip and reads it back; the others build a file byte by byte with wav16(), write it through the
 * fixture and check what readWav() makes of it. Failures are judged by the null result and by the
 * log text, so the fixture clears the log before each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "game/sound/ClipNames.h"
#include "game/sound/SoundBank.h"

namespace eng {
namespace {

// Each test works in a temporary folder with the test's own name in it, which keeps tests from
// meeting each other's files; TearDown() removes the folder and everything inside.
class WavFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    Log::clear();
    dir_ = std::filesystem::temp_directory_path() /
           ("wav_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).string(); }
  void writeBytes(const std::string& p, const std::vector<uint8_t>& bytes) {
    // Binary mode, since text mode on some platforms would turn each byte 10 into two and shift
    // everything after it.
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  }
  std::filesystem::path dir_;
};

// A canonical 44-byte header followed by the given 16-bit samples.
std::vector<uint8_t> wav16(uint16_t channels, uint32_t rate, const std::vector<int16_t>& samples) {
  std::vector<uint8_t> b;
  // WAV numbers are little-endian, so the low byte goes first here and the low half first in u32.
  auto u16 = [&](uint16_t v) {
    b.push_back(v & 0xff);
    b.push_back(v >> 8);
  };
  auto u32 = [&](uint32_t v) {
    u16(v & 0xffff);
    u16(v >> 16);
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
  };
  uint32_t data = static_cast<uint32_t>(samples.size() * 2);
  tag("RIFF");
  // The RIFF size leaves out the first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data chunk's header make 36, plus the samples.
  u32(36 + data);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  // Format 1 is uncompressed PCM. For stereo the samples are expected interleaved, left then
  // right.
  u16(1);
  u16(channels);
  u32(rate);
  u32(rate * channels * 2);
  u16(channels * 2);
  u16(16);
  tag("data");
  u32(data);
  for (auto s : samples) u16(static_cast<uint16_t>(s));
  return b;
}

TEST_F(WavFile, RoundTripKeepsEverySampleToSixteenBits) {
  game::sound::registerClips();
  ClipPtr clip = ClipLibrary::shared().get(game::clips::kClick);
  ASSERT_TRUE(writeWav(path("click.wav"), *clip));
  auto back = readWav(path("click.wav"), "click");
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->sampleCount(), clip->sampleCount());
  // The tolerance of 1/16000 is about two 16-bit steps, enough for the rounding on the way out and
  // back.
  for (size_t i = 0; i < clip->sampleCount(); ++i)
    ASSERT_NEAR(back->samples()[i], clip->samples()[i], 1.0 / 16000) << i;
}

TEST_F(WavFile, StereoIsMixedDownAndOtherRatesResampled) {
  writeBytes(path("s.wav"), wav16(2, 22050, {16384, 0, 16384, 0, 16384, 0, 16384, 0}));
  auto clip = readWav(path("s.wav"), "s");
  ASSERT_NE(clip, nullptr);
  // Doubling the rate puts one new sample between each pair of frames and none after the last, so
  // 4 frames give 3 * 2 + 1 = 7. Each frame averages 16384 and 0 to 8192, a quarter of full scale.
  EXPECT_EQ(clip->sampleCount(), 7u);  // 4 frames at half the rate
  EXPECT_NEAR(clip->samples()[3], 0.25f, 1e-4);
}

TEST_F(WavFile, BadFilesGiveAnErrorLineNamingTheFile) {
  // The patches below rely on the fixed layout of wav16(): the fmt tag starts at byte 12, its
  // length at byte 16 and the bits per sample at byte 34. Setting bytes 16 and 17 to 0xff makes
  // the length 65535. The cut file stops at byte 30, inside the fmt body that runs from 20 to 36.
  auto header = wav16(1, 44100, {1, 2, 3});
  auto noFmt = header;
  noFmt[12] = 'x';  // the fmt chunk no longer reads as one
  auto badBits = header;
  badBits[34] = 12;
  auto lying = header;
  lying[16] = 0xff;  // fmt chunk claims to run far past the end
  lying[17] = 0xff;
  struct Case {
    const char* file;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  std::vector<Case> cases{{"empty.wav", {}, "no RIFF/WAVE header"},
                          {"nofmt.wav", noFmt, "fmt chunk missing"},
                          {"bits.wav", badBits, "field format"},
                          {"lying.wav", lying, "runs past the end"},
                          {"cut.wav", std::vector<uint8_t>(header.begin(), header.begin() + 30),
                           "chunk 'fmt ' length runs past the end"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    writeBytes(path(c.file), c.bytes);
    // Cleared for each case, so a message left by the case before cannot satisfy the checks below.
    Log::clear();
    EXPECT_EQ(readWav(path(c.file), "x"), nullptr);
    EXPECT_TRUE(Log::contains(path(c.file)));
    EXPECT_TRUE(Log::contains(c.reason));
  }
  EXPECT_EQ(readWav(path("missing.wav"), "x"), nullptr);
  EXPECT_TRUE(Log::contains("missing.wav"));
}

}  // namespace
}  // namespace eng
