#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/ClipNames.h"
#include "engine/audio/ClipStats.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

struct ClipCase {
  const char* name;
  double minSeconds, maxSeconds;
  bool loop;
};

// What each built-in sound is for sets how long it may be: a click is over at once, a call
// lasts a breath, the music runs a few bars.
const ClipCase kClips[] = {
    {clips::kClick, 0.01, 0.2, false},      {clips::kNotify, 0.3, 2.0, false},
    {clips::kTyping, 0.3, 3.0, true},       {clips::kCounting, 0.2, 2.0, true},
    {clips::kComplete, 1.0, 4.0, false},    {clips::kStar, 0.2, 1.5, false},
    {clips::kCheckpoint, 0.2, 1.5, false},  {clips::kGate, 0.5, 2.5, false},
    {clips::kFootsteps, 0.3, 1.5, true},    {clips::kEngine, 0.2, 3.0, true},
    {clips::kHorn, 0.3, 2.0, false},        {clips::kConfetti, 0.3, 2.0, false},
    {clips::kTruckChange, 0.2, 1.5, false}, {clips::kHorse, 0.8, 3.0, false},
    {clips::kCow, 0.8, 3.0, false},         {clips::kGoat, 0.5, 2.5, false},
    {clips::kSheep, 0.5, 2.5, false},       {clips::kHens, 0.8, 3.0, false},
    {clips::kMenuMusic, 6.0, 40.0, true},   {clips::kGameplayMusic, 6.0, 40.0, true},
};

class BuiltInClip : public ::testing::TestWithParam<ClipCase> {};

TEST_P(BuiltInClip, IsAudibleCleanAndOfSensibleLength) {
  const ClipCase& c = GetParam();
  ClipPtr clip = ClipLibrary::shared().get(c.name);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), c.name);
  EXPECT_GE(clip->length(), c.minSeconds);
  EXPECT_LE(clip->length(), c.maxSeconds);
  EXPECT_EQ(clip->loopable(), c.loop);
  ClipStats s = measure(*clip);
  EXPECT_GE(s.peak, 0.3f) << "too quiet";
  EXPECT_LE(s.peak, 0.95f) << "no headroom";
  EXPECT_EQ(s.clipped, 0);
  EXPECT_GT(s.rms, 0.02f) << "next to silent";
  EXPECT_LT(std::fabs(s.dc), 0.005f) << "DC offset";
  for (float x : clip->samples()) ASSERT_TRUE(std::isfinite(x));
}

TEST_P(BuiltInClip, LoopsMeetWithoutASeamAndOneShotsStartAndEndAtRest) {
  const ClipCase& c = GetParam();
  ClipPtr clip = ClipLibrary::shared().get(c.name);
  ASSERT_NE(clip, nullptr);
  const auto& x = clip->samples();
  ClipStats s = measure(*clip);
  if (c.loop) {
    // The step from the last sample to the first is no bigger than the clip's own steps.
    EXPECT_LE(s.seamJump, 1.5f * s.step99 + 1e-3f) << "first " << x.front() << " last " << x.back();
  } else {
    EXPECT_LT(std::fabs(x.front()), 0.01f);
    EXPECT_LT(std::fabs(x.back()), 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(All, BuiltInClip, ::testing::ValuesIn(kClips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClipLibrary, EveryBuiltInNameHasACase) {
  EXPECT_EQ(ClipLibrary::builtInNames().size(), std::size(kClips));
}

TEST(ClipLibrary, SynthesisIsDeterministic) {
  auto a = ClipLibrary::synthesize(clips::kHens);
  auto b = ClipLibrary::synthesize(clips::kHens);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->samples(), b->samples());
}

TEST(ClipLibrary, CachesClipsAndReportsAnUnknownNameOnce) {
  Log::setEcho(false);
  Log::clear();
  auto& lib = ClipLibrary::shared();
  EXPECT_EQ(lib.get(clips::kClick), lib.get(clips::kClick));
  EXPECT_EQ(lib.get("trombone"), nullptr);
  EXPECT_EQ(lib.get("trombone"), nullptr);
  EXPECT_EQ(Log::count("Audio: unknown clip \"trombone\""), 1);
  EXPECT_FALSE(lib.has("trombone"));
  EXPECT_TRUE(lib.has(clips::kCow));
}

TEST(ClipLibrary, AddedClipsAreFoundByName) {
  auto& lib = ClipLibrary::shared();
  lib.add(std::make_shared<AudioClip>("beep", std::vector<float>(100, 0.1f)));
  ASSERT_NE(lib.get("beep"), nullptr);
  EXPECT_EQ(lib.get("beep")->sampleCount(), 100u);
}

TEST(ClipLibrary, PreloadBuildsEveryClipOnce) {
  auto& lib = ClipLibrary::shared();
  ClipPtr before = lib.get(clips::kStar);
  lib.preloadAll();
  EXPECT_EQ(lib.get(clips::kStar), before);
  for (const auto& name : ClipLibrary::builtInNames()) EXPECT_NE(lib.get(name), nullptr) << name;
}

TEST(AudioClip, SixteenBitConversionRoundsAndSaturates) {
  AudioClip clip("t", {0.0f, 0.5f, -0.5f, 2.0f, -2.0f, NAN});
  EXPECT_EQ(clip.toPcm16(), (std::vector<int16_t>{0, 16384, -16384, 32767, -32767, 0}));
  EXPECT_DOUBLE_EQ(AudioClip("t", std::vector<float>(44100)).length(), 1.0);
}

}  // namespace
}  // namespace eng
