/*
 * Tests the silent backend, which plays nothing but tracks each voice as if it did, and then the
 * Audio service in front of it. A voice advances only by the seconds handed to update(), so the
 * tests need no waiting and give the same result on any machine. The service's current backend and
 * master volume are global and outlive a test, so each service test installs a null backend before
 * it starts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"

namespace eng {
namespace {

ClipPtr clipOf(double seconds, const char* name = "tone") {
  return std::make_shared<AudioClip>(
      name, std::vector<float>(static_cast<size_t>(seconds * AudioClip::kSampleRate), 0.1f));
}

// The last field is the expected isPlaying() after the elapsed seconds.
struct TimingCase {
  double length, pitch, elapsed;
  bool loop, playing;
};

class NullBackendTiming : public ::testing::TestWithParam<TimingCase> {};

// A voice is over once elapsed time times pitch reaches the length. At pitch 2, 0.45 s plays 0.9 s
// of a one-second clip and 0.55 s would play 1.1 s; at pitch 0.5, 1.9 s plays only 0.95 s.
TEST_P(NullBackendTiming, AVoiceLastsItsLengthOverItsPitch) {
  const auto& c = GetParam();
  NullAudioBackend b;
  VoiceId v = b.play(clipOf(c.length), 1.0f, c.loop, static_cast<float>(c.pitch));
  ASSERT_NE(v, kNoVoice);
  EXPECT_TRUE(b.isPlaying(v));
  // In frame-sized steps, as the game feeds it.
  for (double t = 0; t + 1e-9 < c.elapsed; t += 0.02) b.update(std::min(0.02, c.elapsed - t));
  // The loop above trims its last step, so 0.45 s is fed as 22 steps of 0.02 and one of 0.01. Its
  // 1e-9 margin stops rounding in the sum from adding a further, tiny step.
  EXPECT_EQ(b.isPlaying(v), c.playing);
}

INSTANTIATE_TEST_SUITE_P(Cases, NullBackendTiming,
                         ::testing::Values(TimingCase{1.0, 1.0, 0.9, false, true},
                                           TimingCase{1.0, 1.0, 1.1, false, false},
                                           TimingCase{1.0, 2.0, 0.45, false, true},
                                           TimingCase{1.0, 2.0, 0.55, false, false},
                                           TimingCase{1.0, 0.5, 1.9, false, true},
                                           TimingCase{1.0, 1.0, 5.0, true, true}));

TEST(NullBackend, PitchChangedMidwayCountsFromWhereTheVoiceIs) {
  NullAudioBackend b;
  VoiceId v = b.play(clipOf(1.0), 1.0f, false, 1.0f);
  b.update(0.5);  // half the clip played
  b.setPitch(v, 2.0f);
  b.update(0.2);  // 0.4 more at double speed
  // By now 0.5 s at normal speed and 0.2 s doubled make 0.9 s. Applying the new pitch to the whole
  // 0.7 s would give 1.4 s and end the voice too early.
  EXPECT_TRUE(b.isPlaying(v));
  b.update(0.06);  // and the last 0.1 is gone
  EXPECT_FALSE(b.isPlaying(v));
}

TEST(NullBackend, StopEndsOneVoiceAndStopAllEndsEvery) {
  NullAudioBackend b;
  // One voice loops and the other does not, so stopping is seen to work on both kinds.
  VoiceId a = b.play(clipOf(1.0), 1.0f, true, 1.0f);
  VoiceId c = b.play(clipOf(1.0), 1.0f, false, 1.0f);
  b.stop(a);
  EXPECT_FALSE(b.isPlaying(a));
  EXPECT_TRUE(b.isPlaying(c));
  b.stopAll();
  EXPECT_FALSE(b.isPlaying(c));
  EXPECT_EQ(b.playingCount(), 0);
}

TEST(NullBackend, VolumeAndPitchAreClampedAndHandlesOfEndedVoicesAreInert) {
  NullAudioBackend b;
  VoiceId v = b.play(clipOf(1.0), 1.5f, false, 100.0f);
  EXPECT_FLOAT_EQ(b.volumeOf(v), 1.0f);
  EXPECT_FLOAT_EQ(b.pitchOf(v), 4.0f);
  b.setVolume(v, -1.0f);
  EXPECT_FLOAT_EQ(b.volumeOf(v), 0.0f);
  // NaN must not be stored as a volume: the voice still reads 0.
  b.setVolume(v, NAN);
  EXPECT_FLOAT_EQ(b.volumeOf(v), 0.0f);
  b.stop(v);
  // The handle is stale from here on, and setters and a second stop() on it must do nothing. A
  // null clip likewise gives kNoVoice, which never counts as playing.
  b.setVolume(v, 1.0f);
  b.setPitch(v, 1.0f);
  b.stop(v);
  EXPECT_FALSE(b.isPlaying(v));
  EXPECT_EQ(b.play(nullptr, 1.0f, false, 1.0f), kNoVoice);
  EXPECT_FALSE(b.isPlaying(kNoVoice));
}

TEST(NullBackend, KeepsAHistoryOfWhatWasPlayed) {
  NullAudioBackend b;
  b.play(clipOf(0.1, "click"), 0.5f, false, 1.0f);
  b.play(clipOf(0.1, "click"), 1.0f, false, 1.0f);
  b.play(clipOf(0.1, "cow"), 1.0f, true, 1.0f);
  // No time is fed in, so every voice is still playing; playCount() counts starts by clip name,
  // and the history lists them in the order played.
  EXPECT_EQ(b.playCount("click"), 2);
  EXPECT_EQ(b.playingCount("cow"), 1);
  ASSERT_EQ(b.history().size(), 3u);
  EXPECT_FLOAT_EQ(b.history()[0].volume, 0.5f);
  EXPECT_TRUE(b.history()[2].loop);
}

struct MasterCase {
  float in, out;
};

class MasterVolume : public ::testing::TestWithParam<MasterCase> {};

// The clamped value has to show both in the service and in the backend behind it. The NaN case is
// there because NaN fails every comparison and would slip through a plain clamp; it must come out
// as 0.
TEST_P(MasterVolume, IsClampedToZeroToOneAndReachesTheBackend) {
  auto null = Audio::useNullBackend();
  Audio::setMasterVolume(GetParam().in);
  EXPECT_FLOAT_EQ(Audio::masterVolume(), GetParam().out);
  EXPECT_FLOAT_EQ(null->masterVolume(), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Cases, MasterVolume,
                         ::testing::Values(MasterCase{0.0f, 0.0f}, MasterCase{0.3f, 0.3f},
                                           MasterCase{1.0f, 1.0f}, MasterCase{-0.5f, 0.0f},
                                           MasterCase{2.0f, 1.0f}, MasterCase{NAN, 0.0f}));

TEST(AudioService, AReplacedBackendStopsItsVoicesAndTheNewOneKeepsTheMasterVolume) {
  auto first = Audio::useNullBackend();
  Audio::setMasterVolume(0.0f);
  VoiceId v = Audio::backend().play(clipOf(1.0), 1.0f, true, 1.0f);
  auto gen = Audio::backendGeneration();
  auto second = std::make_shared<NullAudioBackend>();
  Audio::setBackend(second);
  EXPECT_FALSE(first->isPlaying(v));
  // The test never sets a volume on the second backend itself, so this 0 was handed over by
  // setBackend().
  EXPECT_FLOAT_EQ(second->masterVolume(), 0.0f);
  // The changed generation lets code that holds voice handles notice that they belong to a backend
  // now gone.
  EXPECT_NE(Audio::backendGeneration(), gen);
  Audio::setBackend(nullptr);  // back to a null one, never to nothing
  EXPECT_EQ(Audio::backend().play(nullptr, 1.0f, false, 1.0f), kNoVoice);
  Audio::useNullBackend();
}

TEST(AudioService, UpdateAdvancesTheCurrentBackend) {
  auto null = Audio::useNullBackend();
  VoiceId v = Audio::backend().play(clipOf(0.5), 1.0f, false, 1.0f);
  Audio::update(0.6);
  EXPECT_FALSE(null->isPlaying(v));
}

}  // namespace
}  // namespace eng
