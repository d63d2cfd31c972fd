// Typed notices and timed toggles: one 16-bit unit per step, the hold and the clear, and
// what overlapping calls do to each other.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"
#include "engine/core/Time.h"
#include "game/hud/Utf16Units.h"
#include "game/sound/ClipNames.h"

namespace hudtest {
namespace {

constexpr double kFrame = 0.01;

// Every distinct text the notice shows over n frames, starting with the current one.
std::vector<std::string> watch(eng::Runtime& rt, const TextPtr& text, int frames) {
  std::vector<std::string> seen{text->text};
  for (int i = 0; i < frames; ++i) {
    rt.frame(kFrame);
    if (seen.back() != text->text) seen.push_back(text->text);
  }
  return seen;
}

TEST_F(HudTest, NoticeTypesOneUtf16UnitPerStepThenHoldsAndClears) {
  startLevel(1, 0);
  // "A", e with acute (one unit), and a tractor emoji (two units: a surrogate pair).
  s.hud->AlertNotifyFunc("A\xC3\xA9\xF0\x9F\x9A\x9C");
  EXPECT_TRUE(s.notifyImg->activeSelf());
  EXPECT_TRUE(s.typing->isPlaying());
  EXPECT_EQ(audio->playCount(game::clips::kNotify), 1);

  const auto seen = watch(rt, s.notifyTxt, 30);  // 0.3 s: all four units typed
  const std::vector<std::string> expected{
      "A",
      "A\xC3\xA9",
      "A\xC3\xA9\xED\xA0\xBD",  // the first half of the pair, kept on its own
      "A\xC3\xA9\xF0\x9F\x9A\x9C",
  };
  EXPECT_EQ(seen, expected);
  EXPECT_FALSE(s.typing->isPlaying());

  rt.runFor(2.2);
  EXPECT_EQ(s.notifyTxt->text, "A\xC3\xA9\xF0\x9F\x9A\x9C");
  EXPECT_TRUE(s.notifyImg->activeSelf());
  rt.runFor(0.4);
  EXPECT_EQ(s.notifyTxt->text, "");
  EXPECT_FALSE(s.notifyImg->activeSelf());
}

TEST_F(HudTest, EmptyNoticeShowsChimesAndClearsAfterTheHold) {
  startLevel(1, 0);
  s.hud->AlertNotifyFunc("");
  EXPECT_TRUE(s.notifyImg->activeSelf());
  EXPECT_FALSE(s.typing->isPlaying());
  EXPECT_EQ(audio->playCount(game::clips::kNotify), 1);
  rt.runFor(2.45);
  EXPECT_TRUE(s.notifyImg->activeSelf());
  rt.runFor(0.1);
  EXPECT_FALSE(s.notifyImg->activeSelf());
}

TEST_F(HudTest, OverlappingNoticesInterleaveAndTheFirstToEndClearsForBoth) {
  startLevel(1, 0);
  s.hud->AlertNotifyFunc("ab");
  rt.frame(0.02);
  s.hud->AlertNotifyFunc(std::string(60, 'x'));  // types until about 3.0 s
  rt.frame(0.02);
  rt.frame(0.02);
  rt.frame(0.02);  // 0.08 s: a, x, b, x
  EXPECT_EQ(s.notifyTxt->text, "axbx");

  rt.runFor(2.6);  // 2.68 s: the short notice has held and cleared
  EXPECT_FALSE(s.notifyImg->activeSelf());
  const std::string afterClear = s.notifyTxt->text;
  EXPECT_LT(afterClear.size(), 10u);
  EXPECT_EQ(afterClear.find_first_not_of('x'), std::string::npos);
  rt.runFor(0.2);
  EXPECT_GT(s.notifyTxt->text.size(), afterClear.size());  // the long one goes on typing
}

TEST_F(HudTest, NoticeStandsStillWhilePaused) {
  startLevel(1, 0);
  s.hud->AlertNotifyFunc("hello");
  rt.frame(0.06);
  rt.frame(0.0);
  const std::string before = s.notifyTxt->text;
  ASSERT_EQ(before, "he");
  s.hud->Pause_Button();
  for (int i = 0; i < 100; ++i) rt.frame(kFrame);
  EXPECT_EQ(s.notifyTxt->text, before);
}

TEST_F(HudTest, OverlappingTogglesHideAtTheFirstEndAndAgainAtTheSecond) {
  startLevel(1, 0);
  s.hud->ObjectOnOffFunc(s.blackImage, 3.0f);
  rt.runFor(0.5);
  s.hud->ObjectOnOffFunc(s.blackImage, 2.0f);
  EXPECT_TRUE(s.blackImage->activeSelf());
  rt.runFor(2.05);  // 2.55 s: the second ends first
  EXPECT_FALSE(s.blackImage->activeSelf());
  s.blackImage->SetActive(true);
  rt.runFor(0.5);  // 3.05 s: the first ends and hides it again
  EXPECT_FALSE(s.blackImage->activeSelf());
}

TEST(Utf16Units, SplitsIntoUnitsAndKeepsBrokenBytesVisible) {
  EXPECT_EQ(game::hud::toUtf16Units("A\xC3\xA9\xF0\x9F\x9A\x9C"),
            (std::u16string{u'A', u'\u00E9', 0xD83D, 0xDE9C}));
  // A stray continuation byte and a cut-off sequence each become one replacement unit.
  EXPECT_EQ(game::hud::toUtf16Units("a\x80z\xE2\x82"),
            (std::u16string{u'a', 0xFFFD, u'z', 0xFFFD, 0xFFFD}));
  // A low half with no high half before it is kept as it is.
  std::string text = "ok";
  game::hud::appendUtf16Unit(text, 0xDE9C);
  EXPECT_EQ(text, "ok\xED\xBA\x9C");
}

}  // namespace
}  // namespace hudtest
