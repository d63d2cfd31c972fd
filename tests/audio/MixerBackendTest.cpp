/*
 * Exercises the SDL_mixer backend in three ways. The resampler tests fill in a Channel by hand and
 * call the render function directly, with no device. The fixture tests open a device, normally
 * SDL's dummy one, and play voices in real time, polling until they end. The last two make opening
 * fail and check the silent fallback, whose clock moves only through update(); they change
 * environment variables that every later backend reads, and so put the driver back afterwards.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/audio/MixerAudioBackend.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Log.h"
#include "game/sound/ClipNames.h"
#include "game/sound/SoundBank.h"

namespace app {
namespace {

// Registers the recipes during static initialisation, for the test that plays every built-in clip.
const bool registered = (game::sound::registerClips(), true);

using eng::ClipPtr;
using eng::kNoVoice;
using eng::VoiceId;

// Because each sample's value is its own index once converted to 16 bits, the numbers in a
// rendered buffer show directly which clip positions were read.
ClipPtr ramp(size_t n, const char* name = "ramp") {
  std::vector<float> s(n);
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<float>(i) / 32767.0f;  // sample i reads i
  return std::make_shared<eng::AudioClip>(name, std::move(s));
}

// A constant level, as only the duration matters to these tests: tone(2.0) holds 88200 samples.
ClipPtr tone(double seconds) {
  return std::make_shared<eng::AudioClip>(
      "tone", std::vector<float>(static_cast<size_t>(seconds * eng::AudioClip::kSampleRate), 0.2f));
}

// Waits, feeding update() as frames would, until the voice stops or the patience runs out:
// nothing here asserts how fast the machine is, only that a voice does end.
bool endsWithin(MixerAudioBackend& b, VoiceId v, double patienceSeconds) {
  // The steady clock is used so that a change to the system time cannot shorten or stretch the
  // wait.
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(patienceSeconds);
  while (std::chrono::steady_clock::now() < until) {
    b.update(0.01);
    if (!b.isPlaying(v)) return true;
    // The device plays on its own thread in real time, so the loop has to let real time pass;
    // calling update() faster would not bring the end nearer.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

class MixerBackend : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setEcho(false);
    eng::Log::clear();
    // The final 0 means do not overwrite, so a driver already chosen in the environment is kept.
    // This must happen before a test constructs its backend, which is when the driver is picked.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
};

TEST(MixerResampler, ReadsTheClipAtItsPitchIntoEveryDeviceChannel) {
  MixerAudioBackend::Channel ch;
  ClipPtr clip = ramp(10);
  // The channel holds a bare pointer into the clip's samples, so the clip has to stay alive until
  // rendering is done.
  ch.samples = clip->samples().data();
  ch.count = clip->sampleCount();
  ch.deviceChannels = 2;
  ch.pitch = 2.0f;
  int16_t out[12] = {};
  // The length is in bytes: 24 bytes are 12 values, or 6 stereo frames. At pitch 2 the frames read
  // positions 0, 2, 4, 6 and 8, each written to both channels, and position 10 is past the end, so
  // the sixth frame is zero.
  MixerAudioBackend::renderResampled(ch, out, sizeof out);
  EXPECT_EQ(std::vector<int16_t>(out, out + 12),
            (std::vector<int16_t>{0, 0, 2, 2, 4, 4, 6, 6, 8, 8, 0, 0}));
  EXPECT_TRUE(ch.ended);  // the clip ran out inside the buffer: the rest is silence
}

TEST(MixerResampler, LoopsWrapAndHalfSpeedInterpolates) {
  MixerAudioBackend::Channel ch;
  ClipPtr clip = ramp(4);
  ch.samples = clip->samples().data();
  ch.count = clip->sampleCount();
  ch.deviceChannels = 1;
  ch.loop = true;
  ch.pitch = 0.5f;
  // Starting at 2 and stepping by 0.5, the positions are 2, 2.5, 3, 3.5, 0 and 0.5. At 3.5 the
  // value lies halfway between 3 and the first sample, 0, giving 1.5, and the halves round up to
  // 3, 2 and 1.
  ch.position = 2.0;
  int16_t out[6] = {};
  MixerAudioBackend::renderResampled(ch, out, sizeof out);
  // 2, 2.5, 3, then between the last sample and the first, then round again.
  EXPECT_EQ(std::vector<int16_t>(out, out + 6), (std::vector<int16_t>{2, 3, 3, 2, 0, 1}));
  EXPECT_FALSE(ch.ended);
}

TEST_F(MixerBackend, OpensTheDummyDeviceAndPlaysStopsAndEndsVoices) {
  MixerAudioBackend b;
  ASSERT_TRUE(b.hasDevice());
  // All three clips last 0.05 s, so the loop must still be playing after both one-shots have
  // ended, having wrapped many times.
  VoiceId shot = b.play(tone(0.05), 1.0f, false, 1.0f);
  VoiceId pitched = b.play(tone(0.05), 1.0f, false, 2.0f);
  VoiceId loop = b.play(tone(0.05), 0.5f, true, 1.0f);
  ASSERT_NE(shot, kNoVoice);
  ASSERT_NE(pitched, kNoVoice);
  EXPECT_TRUE(b.isPlaying(loop));
  EXPECT_TRUE(endsWithin(b, shot, 5.0));
  EXPECT_TRUE(endsWithin(b, pitched, 5.0));
  EXPECT_TRUE(b.isPlaying(loop));  // long past its length
  b.setPitch(loop, 1.5f);
  b.setVolume(loop, 0.2f);
  b.stop(loop);
  EXPECT_FALSE(b.isPlaying(loop));
  b.stop(loop);  // stale handles are inert
  b.setPitch(loop, 1.0f);
}

TEST_F(MixerBackend, APlainVoiceGivenAPitchCarriesOn) {
  MixerAudioBackend b;
  ASSERT_TRUE(b.hasDevice());
  VoiceId v = b.play(tone(2.0), 1.0f, false, 1.0f);
  // Changing the pitch of a voice already started at normal speed must keep its handle valid. The
  // patience of 5 s exceeds the clip's full 2 s, so this checks that the voice ends and not how
  // fast.
  b.setPitch(v, 4.0f);
  EXPECT_TRUE(b.isPlaying(v));
  EXPECT_TRUE(endsWithin(b, v, 5.0));
}

TEST_F(MixerBackend, OneShotsMakeRoomButLoopsAreNeverCut) {
  MixerAudioBackend b;
  ASSERT_TRUE(b.hasDevice());
  // At 30 s no long tone can finish during the test, so a voice found stopped was cut to make
  // room.
  ClipPtr longTone = tone(30.0), shortTone = tone(1.0);
  std::vector<VoiceId> shots;
  for (int i = 0; i < MixerAudioBackend::kChannels + 4; ++i)
    shots.push_back(b.play(longTone, 1.0f, false, 1.0f));
  for (VoiceId v : shots) EXPECT_NE(v, kNoVoice);
  EXPECT_FALSE(b.isPlaying(shots.front()));  // the oldest made room
  EXPECT_TRUE(b.isPlaying(shots.back()));
  b.stopAll();
  for (VoiceId v : shots) EXPECT_FALSE(b.isPlaying(v));
  for (int i = 0; i < MixerAudioBackend::kChannels; ++i)
    ASSERT_NE(b.play(shortTone, 1.0f, true, 1.0f), kNoVoice);
  // With a loop on every channel there is nothing that may be cut, so the new sound is refused.
  EXPECT_EQ(b.play(shortTone, 1.0f, false, 1.0f), kNoVoice);
}

TEST_F(MixerBackend, APausedVoiceWaitsAndResumes) {
  MixerAudioBackend b;
  ASSERT_TRUE(b.hasDevice());
  VoiceId v = b.play(tone(1.0), 1.0f, false, 2.0f);  // half a second of sound
  b.pauseAll(true);
  EXPECT_FALSE(endsWithin(b, v, 0.3));  // however long it waits
  b.pauseAll(false);
  EXPECT_TRUE(endsWithin(b, v, 5.0));
}

TEST_F(MixerBackend, MasterVolumeGoesToTheMixer) {
  MixerAudioBackend b;
  ASSERT_TRUE(b.hasDevice());
  b.setMasterVolume(0.5f);
  // Passing -1 reads the mixer's master volume without changing it; half of MIX_MAX_VOLUME is 64.
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
  b.setMasterVolume(0.0f);
  EXPECT_EQ(Mix_MasterVolume(-1), 0);
}

TEST_F(MixerBackend, EveryBuiltInClipBecomesAChunkThatPlays) {
  MixerAudioBackend b;
  ASSERT_TRUE(b.hasDevice());
  for (const auto& name : game::sound::clipNames()) {
    // Looped, so even the shortest cannot end before we look.
    VoiceId v = b.play(eng::ClipLibrary::shared().get(name), 0.1f, true, 1.0f);
    EXPECT_TRUE(b.isPlaying(v)) << name;
    // Loops are never cut to make room, so without this stop they would fill the channels and a
    // later play() would be refused.
    b.stop(v);
  }
}

TEST_F(MixerBackend, WithoutADeviceItSaysSoOnceAndKeepsTimeLikeTheNullBackend) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  // Copied into a string at once, since setenv() may invalidate the pointer that getenv()
  // returned.
  std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  {
    MixerAudioBackend b;
    EXPECT_FALSE(b.hasDevice());
    // An exact count, which relies on SetUp() having cleared the log. It is checked again after
    // more calls, so the warning must not be repeated for each sound.
    EXPECT_EQ(eng::Log::lines().size(), 1u);
    EXPECT_TRUE(eng::Log::contains("Audio: no sound device; running silent"));
    VoiceId v = b.play(tone(0.5), 1.0f, false, 1.0f);
    EXPECT_TRUE(b.isPlaying(v));
    // With no device, 0.4 s and then 0.2 s of updates pass the clip's 0.5 s without any real
    // waiting.
    b.update(0.4);
    EXPECT_TRUE(b.isPlaying(v));
    b.update(0.2);
    EXPECT_FALSE(b.isPlaying(v));
    b.play(tone(0.5), 1.0f, true, 1.0f);
    b.setMasterVolume(0.0f);
    EXPECT_EQ(eng::Log::lines().size(), 1u);
  }
  setenv("SDL_AUDIODRIVER", saved.empty() ? "dummy" : saved.c_str(), 1);
}

// A driver that starts but whose device will not open (SDL's disk driver with a file it
// cannot write): the backend keeps the audio subsystem until it goes, then leaves it as found.
TEST_F(MixerBackend, ADeviceThatWillNotOpenHoldsTheSubsystemUntilTheBackendGoes) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/nonexistent-dir/sound.raw", 1);
  // Compared with the state found here and not with zero, so the test holds even if the audio
  // subsystem was already running.
  const Uint32 before = SDL_WasInit(SDL_INIT_AUDIO);
  {
    MixerAudioBackend b;
    EXPECT_FALSE(b.hasDevice());
    EXPECT_TRUE(eng::Log::contains("Audio: no sound device; running silent"));
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    VoiceId v = b.play(tone(0.5), 1.0f, false, 1.0f);
    EXPECT_TRUE(b.isPlaying(v));
    b.update(0.6);
    EXPECT_FALSE(b.isPlaying(v));
  }
  // Comes after the inner block because it is the backend's destructor that releases the
  // subsystem.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), before);
  unsetenv("SDL_DISKAUDIOFILE");
  setenv("SDL_AUDIODRIVER", saved.empty() ? "dummy" : saved.c_str(), 1);
}

}  // namespace
}  // namespace app
