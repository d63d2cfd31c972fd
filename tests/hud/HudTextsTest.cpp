/*
 * Checks the two time formats of the HUD, elapsed time and countdown, against fixed strings.
 */
#include <gtest/gtest.h>

#include "game/hud/HudTexts.h"

namespace {

TEST(HudTexts, ElapsedTimeIsMinutesAndSecondsUnpadded) {
  struct Case {
    float seconds;
    const char* text;
  };
  // Fractions are dropped and minutes don't roll into hours: 3725.2 is 62 * 60 + 5, giving "62:5".
  for (const Case& c : {Case{125.7f, "2:5"}, Case{59.9f, "0:59"}, Case{0.0f, "0:0"},
                        Case{600.0f, "10:0"}, Case{3725.2f, "62:5"}}) {
    EXPECT_EQ(game::hud::elapsedTimeText(c.seconds), c.text) << c.seconds;
  }
}

TEST(HudTexts, CountdownPadsBothPartsToTwoDigits) {
  EXPECT_EQ(game::hud::countdownText(18, 58), "18 : 58");
  EXPECT_EQ(game::hud::countdownText(9, 5), "09 : 05");
  EXPECT_EQ(game::hud::countdownText(0, 0), "00 : 00");
}

}  // namespace
