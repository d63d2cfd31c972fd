#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/ClipStats.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "game/sound/ClipNames.h"
#include "game/sound/SoundBank.h"

namespace eng {
namespace {

namespace clips = game::clips;
// The comma expression registers the recipes and then yields true, so the work happens while this
// file's globals are initialised, before gtest runs a test that looks a clip up.
const bool registered = (game::sound::registerClips(), true);

// Both bounds are inclusive and in seconds. The loop flag must equal the clip's loopable() and
// also picks which end-of-clip check applies.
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

// The peak has to land between 0.3 and 0.95, which leaves headroom for several voices mixed
// together. Peak alone would pass a single loud spike in silence, so the rms must exceed 0.02 as
// well.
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
  // ASSERT rather than EXPECT stops at the first NaN or infinity; a broken clip would otherwise
  // report a failure for thousands of samples.
  for (float x : clip->samples()) ASSERT_TRUE(std::isfinite(x));
}

TEST_P(BuiltInClip, LoopsMeetWithoutASeamAndOneShotsStartAndEndAtRest) {
  const ClipCase& c = GetParam();
  ClipPtr clip = ClipLibrary::shared().get(c.name);
  ASSERT_NE(clip, nullptr);
  const auto& x = clip->samples();
  ClipStats s = measure(*clip);
  // The limit scales with the clip's own movement: a step99 of 0.02 allows a seam of 0.031. The
  // added 0.001 keeps a very smooth loop, whose steps are close to zero, from failing over a tiny
  // difference.
  if (c.loop) {
    // The step from the last sample to the first is no bigger than the clip's own steps.
    EXPECT_LE(s.seamJump, 1.5f * s.step99 + 1e-3f) << "first " << x.front() << " last " << x.back();
  } else {
    // A one-shot that began or ended away from zero would make the output jump there, which is
    // heard as a click.
    EXPECT_LT(std::fabs(x.front()), 0.01f);
    EXPECT_LT(std::fabs(x.back()), 0.01f);
  }
}

// The clip name becomes the test name's suffix, so each name in the table must be unique and made
// of letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(All, BuiltInClip, ::testing::ValuesIn(kClips),
                         [](const auto& info) { return std::string(info.param.name); });

// Compares counts only: a clip added to the bank without a row in kClips fails here, and a row
// whose name the library lacks fails in the parameterised tests.
TEST(ClipLibrary, EveryBuiltInNameHasACase) {
  EXPECT_EQ(game::sound::clipNames().size(), std::size(kClips));
}

// Uses synthesize() because a second get() would return the cached clip and compare it with
// itself. The samples must match exactly, with no tolerance.
TEST(ClipLibrary, SynthesisIsDeterministic) {
  auto a = ClipLibrary::shared().synthesize(clips::kHens);
  auto b = ClipLibrary::shared().synthesize(clips::kHens);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->samples(), b->samples());
}

// Comparing the pointers shows that both lookups share one clip object. Both failed lookups return
// null, but only one log line may come of them, which is why the log is cleared first.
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
  // The parentheses matter: they make 100 samples of 0.1, where braces would make a vector of two
  // values.
  lib.add(std::make_shared<AudioClip>("beep", std::vector<float>(100, 0.1f)));
  ASSERT_NE(lib.get("beep"), nullptr);
  EXPECT_EQ(lib.get("beep")->sampleCount(), 100u);
}

TEST(ClipLibrary, PreloadBuildsEveryClipOnce) {
  auto& lib = ClipLibrary::shared();
  // Holding this pointer keeps the clip alive, so an equal pointer after preloadAll() means the
  // same clip was kept and cannot be a rebuilt one at a reused address.
  ClipPtr before = lib.get(clips::kStar);
  lib.preloadAll();
  EXPECT_EQ(lib.get(clips::kStar), before);
  for (const auto& name : game::sound::clipNames()) EXPECT_NE(lib.get(name), nullptr) << name;
}

TEST(ClipLibrary, EveryGameClipStatesTheLengthItsRecipeMakes) {
  // A fresh library, so the stand-ins come from the stated counts and not from built clips.
  ClipLibrary lib;
  game::sound::registerClips(lib);
  for (const auto& name : game::sound::clipNames()) {
    ClipPtr standIn = lib.get(name, ClipLibrary::Detail::Length);
    ASSERT_NE(standIn, nullptr) << name;
    // Having no samples shows that the length came from the count stated in the recipe. The next
    // line then holds that count against a clip really built by the shared library, so a recipe
    // whose duration changes must have its stated count changed too.
    EXPECT_FALSE(standIn->hasSamples()) << name;
    EXPECT_EQ(standIn->sampleCount(), ClipLibrary::shared().get(name)->sampleCount()) << name;
  }
}

TEST(ClipLibrary, BuildsARecipeOnlyWhenItsSamplesAreWanted) {
  ClipLibrary lib;
  int made = 0;
  // A recipe is given as name, builder, loop flag and stated sample count. The builders count
  // their runs in made, so each step below can tell whether a lookup caused a build.
  lib.addRecipe({"beep",
                 [&made] {
                   ++made;
                   return std::vector<float>(441, 0.5f);
                 },
                 false, 441});
  lib.addRecipe({"hum",
                 [&made] {
                   ++made;
                   return std::vector<float>(882, 0.5f);
                 },
                 true, 0});
  ClipPtr standIn = lib.get("beep", ClipLibrary::Detail::Length);
  ASSERT_NE(standIn, nullptr);
  EXPECT_EQ(made, 0);
  // 441 samples at 44100 a second are 0.01 s, known here although nothing has been built.
  EXPECT_DOUBLE_EQ(standIn->length(), 0.01);
  EXPECT_TRUE(standIn->samples().empty());
  EXPECT_EQ(lib.get("beep", ClipLibrary::Detail::Length), standIn) << "kept";
  ClipPtr full = lib.get("beep");
  EXPECT_EQ(made, 1);
  EXPECT_EQ(full->samples().size(), 441u);
  EXPECT_EQ(lib.get("beep", ClipLibrary::Detail::Length), full) << "once built, the real clip";
  // A recipe that does not state its count is built to learn it.
  EXPECT_EQ(lib.get("hum", ClipLibrary::Detail::Length)->sampleCount(), 882u);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(lib.recipeNames(), (std::vector<std::string>{"beep", "hum"}));
}

TEST(ClipLibrary, TheSilentBackendPlaysAClipForItsLengthWithoutSynthesisingIt) {
  auto backend = Audio::useNullBackend();
  const std::string name = "test_silent_length";
  int made = 0;
  ClipLibrary::shared().addRecipe({name,
                                   [&made] {
                                     ++made;
                                     return std::vector<float>(44100, 0.5f);
                                   },
                                   false, 44100});
  // The stated 44100 samples make one second at pitch 1, so the voice is still playing after 0.9 s
  // and over after 1.1 s. The backend needs only that length, hence made stays 0.
  const VoiceId v = backend->play(Audio::clip(name), 1.0f, false, 1.0f);
  backend->update(0.9);
  EXPECT_TRUE(backend->isPlaying(v));
  backend->update(0.2);
  EXPECT_FALSE(backend->isPlaying(v));
  EXPECT_EQ(made, 0);
}

TEST(ClipLibrary, PreloadingInTheBackgroundBuildsWhatIsAskedForOnce) {
  ClipLibrary lib;
  // Atomic because the builders may run on a background thread while this thread builds tone3
  // itself.
  std::atomic<int> made{0};
  for (int i = 0; i < 8; ++i)
    lib.addRecipe({"tone" + std::to_string(i),
                   [&made] {
                     ++made;
                     return std::vector<float>(20000, 0.25f);
                   },
                   false, 20000});
  lib.preloadInBackground();
  ClipPtr early = lib.get("tone3");  // built here or waited for
  ASSERT_NE(early, nullptr);
  lib.preloadAll();  // waits for nothing but what is left
  EXPECT_EQ(lib.get("tone3"), early);
  // Reading the count is only meaningful after preloadAll() has returned with every clip built.
  // Eight recipes and eight builds mean that neither the early get() nor the second preload
  // repeated any work.
  EXPECT_EQ(made.load(), 8);
}

TEST(AudioClip, SixteenBitConversionRoundsAndSaturates) {
  // 0.5 times 32767 is 16383.5, which rounds away from zero to 16384, and likewise on the negative
  // side. Values beyond full scale stop at 32767 and -32767, so -32768 does not occur, and NaN
  // becomes silence.
  AudioClip clip("t", {0.0f, 0.5f, -0.5f, 2.0f, -2.0f, NAN});
  EXPECT_EQ(clip.toPcm16(), (std::vector<int16_t>{0, 16384, -16384, 32767, -32767, 0}));
  EXPECT_DOUBLE_EQ(AudioClip("t", std::vector<float>(44100)).length(), 1.0);
}

}  // namespace
}  // namespace eng
