/*
 * Tests how an audio source starts, mixes and ends its voices, using a null backend that can be
 * asked what is playing, how loud and how often. The fixture registers two clips of known length
 * and a one-scene build list; a test loads that scene, calls the source, then steps the runtime in
 * fixed frames and checks the backend's counts. Playing time passes only as frames are run, so the
 * checks around a clip's end are exact and need no real waiting.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

// Fifty frames make a second. The checks near a clip's end stay more than two frames away from it,
// so a change of frame length or clip length must keep that distance.
constexpr double kFrame = 0.02;

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    // The log is shared between tests, and one of them counts a message, so earlier entries must
    // go.
    Log::clear();
    // A new backend for each test starts the play counts, the history and the voice numbers
    // afresh.
    null = Audio::useNullBackend();
    auto& lib = ClipLibrary::shared();
    lib.add(std::make_shared<AudioClip>("song", std::vector<float>(44100, 0.1f)));      // 1 s
    lib.add(std::make_shared<AudioClip>("blip", std::vector<float>(44100 / 4, 0.1f)));  // 0.25 s
    rt.scenes().setBuildList({{"level", [this](Scene& s) {
                                 speaker = s.CreateObject("Speaker");
                                 src = speaker->AddComponent<AudioSource>();
                                 src->clip = "song";
                                 src->loop = loopOnAwake;
                                 src->playOnAwake = playOnAwake;
                               }}});
  }
  void load() { rt.scenes().loadNow(0); }
  void run(double seconds) {
    // The small tolerance absorbs the rounding that builds up in t: run(0.6) gives 30 frames, even
    // if thirty additions of 0.02 land just under 0.6.
    for (double t = 0; t + 1e-9 < seconds; t += kFrame) rt.frame(kFrame);
  }

  Runtime rt;
  std::shared_ptr<NullAudioBackend> null;
  std::shared_ptr<GameObject> speaker;
  std::shared_ptr<AudioSource> src;
  // The scene's builder reads both flags while loading, so a test must set them before load().
  bool playOnAwake = false;
  bool loopOnAwake = false;
};

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenActivatedAndDeactivationStopsIt) {
  playOnAwake = true;
  loopOnAwake = true;
  load();
  EXPECT_TRUE(src->isPlaying());
  run(3.0);  // a looping clip outlasts its length
  EXPECT_TRUE(src->isPlaying());
  speaker->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(null->playingCount(), 0);
  speaker->SetActive(true);  // starts again, as each activation wakes the source
  EXPECT_TRUE(src->isPlaying());
  EXPECT_EQ(null->playCount("song"), 2);
}

TEST_F(AudioSourceTest, AClipPlaysOutItsLengthAndPlayRestartsIt) {
  load();
  EXPECT_FALSE(src->isPlaying());  // playOnAwake off
  src->Play();
  run(0.6);
  src->Play();  // from the start again: another full second
  // 1.4 s after the first Play the one-second clip would be over; only the restart, 0.8 s ago,
  // keeps it sounding.
  run(0.8);
  EXPECT_TRUE(src->isPlaying());
  run(0.3);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(null->playCount("song"), 2);
  EXPECT_EQ(null->playingCount(), 0);
}

TEST_F(AudioSourceTest, OneShotsOverlapTheClipAndCountAsPlaying) {
  load();
  src->loop = true;
  src->volume = 0.8f;
  src->Play();
  src->PlayOneShot("blip", 0.5f);
  src->PlayOneShot("blip");
  EXPECT_EQ(null->playingCount("song"), 1);  // not interrupted
  EXPECT_EQ(null->playingCount("blip"), 2);
  ASSERT_EQ(null->history().size(), 3u);
  // The source's volume times the shot's own scale: 0.8 * 0.5 = 0.4. Entry 0 is the song, and the
  // second shot, given no scale, plays at the full 0.8.
  EXPECT_FLOAT_EQ(null->history()[1].volume, 0.4f);
  EXPECT_FLOAT_EQ(null->history()[2].volume, 0.8f);
  EXPECT_FALSE(null->history()[1].loop);
  // With the clip stopped a one-shot alone keeps the source playing: footsteps wait for
  // the previous step that way.
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
  src->PlayOneShot("blip");
  run(0.2);
  EXPECT_TRUE(src->isPlaying());
  run(0.1);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, StopSilencesTheClipAndEveryOneShot) {
  load();
  src->loop = true;
  src->Play();
  src->PlayOneShot("blip");
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(null->playingCount(), 0);
  src->Stop();  // twice is harmless
}

TEST_F(AudioSourceTest, DestroyingOrDisablingTheSourceStopsItsVoices) {
  load();
  src->loop = true;
  src->Play();
  src->PlayOneShot("blip");
  src->setEnabled(false);
  EXPECT_EQ(null->playingCount(), 0);
  src->Play();  // a disabled source does not play
  src->PlayOneShot("blip");
  EXPECT_EQ(null->playingCount(), 0);
  src->setEnabled(true);
  src->Play();
  speaker->Destroy();
  // Silence is required by the end of this frame, not straight after Destroy().
  rt.frame(kFrame);
  EXPECT_EQ(null->playingCount(), 0);
}

TEST_F(AudioSourceTest, VolumePitchAndMuteWrittenAsFieldsReachTheVoicesByTheEndOfTheFrame) {
  load();
  src->loop = true;
  src->Play();
  src->PlayOneShot("blip", 0.5f);
  // The numbers follow the order of the calls above, so Play() has to come before PlayOneShot().
  const VoiceId song = 1, shot = 2;  // a fresh backend numbers its voices from 1
  ASSERT_TRUE(null->isPlaying(song) && null->isPlaying(shot));
  src->volume = 0.6f;
  rt.frame(kFrame);
  EXPECT_FLOAT_EQ(null->volumeOf(song), 0.6f);
  EXPECT_FLOAT_EQ(null->volumeOf(shot), 0.3f);  // the one-shot keeps its scale
  src->mute = true;
  rt.frame(kFrame);
  EXPECT_FLOAT_EQ(null->volumeOf(song), 0.0f);
  EXPECT_TRUE(src->isPlaying());  // muted is still playing
  src->setMute(false);
  src->setPitch(2.0f);
  // No frame has run since the setters, so they must reach the voices at once, unlike plain field
  // writes.
  EXPECT_FLOAT_EQ(null->pitchOf(song), 2.0f);
  EXPECT_FLOAT_EQ(null->volumeOf(song), 0.6f);
}

TEST_F(AudioSourceTest, PitchShortensAPlay) {
  load();
  src->pitch = 2.0f;
  src->Play();
  // At double pitch the one-second clip lasts 0.5 s: still playing at 0.4, over at 0.6.
  run(0.4);
  EXPECT_TRUE(src->isPlaying());
  run(0.2);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, SoundRunsOnInRealTimeWhileTheGameIsPaused) {
  load();
  Time::setTimeScale(0.0);
  src->Play();
  run(1.1);
  EXPECT_FALSE(src->isPlaying());
  // The time scale is set through a static call, so it is put back for later tests; the EXPECT
  // above lets a failing run still get here.
  Time::setTimeScale(1.0);
}

TEST_F(AudioSourceTest, AClockDrivenTwiceAFrameStillKeepsRealTime) {
  load();
  // A second update with the same frame's time. If both counted, the clip would end after 0.5 s
  // and the check at 0.9 s would fail.
  rt.addFrameHook(Runtime::Phase::Late, [this] { Audio::update(rt.time().unscaledDeltaTime); });
  src->Play();
  run(0.9);
  EXPECT_TRUE(src->isPlaying());
  run(0.2);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, ReflectedFieldsAndOperations) {
  load();
  EXPECT_TRUE(src->setField("volume", Value(0.25)));
  EXPECT_TRUE(src->setField("loop", Value(true)));
  EXPECT_TRUE(src->call("Play"));
  EXPECT_TRUE(src->call("PlayOneShot", Value(std::string("blip"))));
  Value playing;
  ASSERT_TRUE(src->getField("isPlaying", playing));
  EXPECT_TRUE(toBool(playing));
  EXPECT_FLOAT_EQ(null->history().back().volume, 0.25f);
  EXPECT_TRUE(null->history().front().loop);
  EXPECT_TRUE(src->setField("volume", Value(3.0)));  // clamped like any volume
  Value v;
  ASSERT_TRUE(src->getField("volume", v));
  EXPECT_DOUBLE_EQ(toDouble(v), 1.0);
  EXPECT_TRUE(src->call("Stop"));
  ASSERT_TRUE(src->getField("isPlaying", playing));
  EXPECT_FALSE(toBool(playing));
}

TEST_F(AudioSourceTest, UnknownOrMissingClipsPlayNothing) {
  load();
  src->clip = "";
  src->Play();
  src->clip = "no_such_clip";
  src->Play();
  src->PlayOneShot("");
  EXPECT_FALSE(src->isPlaying());
  // The message names the clip, so the one match comes from the second Play().
  EXPECT_EQ(Log::count("Audio: unknown clip \"no_such_clip\""), 1);
}

TEST_F(AudioSourceTest, VoicesOfAReplacedBackendAreForgotten) {
  load();
  src->loop = true;
  src->Play();
  // The source still holds a voice number from the old backend. Numbering restarts at 1 here, so a
  // number carried over could match a voice that isn't its own.
  auto next = Audio::useNullBackend();
  EXPECT_FALSE(src->isPlaying());
  src->Stop();
  src->Play();
  EXPECT_EQ(next->playingCount("song"), 1);
}

}  // namespace
}  // namespace eng
