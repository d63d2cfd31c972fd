// The graphics quality: the first-start pick from the device, the stored level, and a stored
// value that is not ours.

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "game/state/GraphicsQuality.h"
#include "game/state/PrefsKeys.h"

namespace {

using game::GraphicsQuality;

// Checks how a graphics level is picked, stored and named. The table calls the pick directly with
// memory, phone flag and screen size. The tests after it go through a prefs store, where a valid
// stored level wins over the pick and a number outside the levels is overwritten by it. The last
// test covers the names and the cycling order.
struct DeviceCase {
  int memoryMB;
  bool mobile;
  glm::ivec2 screen;
  GraphicsQuality pick;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// DeviceCase; without it a failing row is printed as raw bytes.
void PrintTo(const DeviceCase& c, std::ostream* os) {
  *os << c.memoryMB << "MB_" << (c.mobile ? "phone_" : "computer_") << c.screen.x << "x"
      << c.screen.y;
}

class FirstStartPick : public testing::TestWithParam<DeviceCase> {};

TEST_P(FirstStartPick, FollowsMemoryPhoneAndScreen) {
  const DeviceCase& c = GetParam();
  EXPECT_EQ(game::qualityForDevice(c.memoryMB, c.mobile, c.screen), c.pick)
      << c.memoryMB << " MB, mobile " << c.mobile << ", " << c.screen.x << "x" << c.screen.y;
}

// Screen size can outweigh memory: the 16384 MB computer drops from High to Medium at 3840x2160,
// and the 8192 MB tablet gets Low while a 3072 MB phone with a smaller screen gets Medium.
INSTANTIATE_TEST_SUITE_P(
    Devices, FirstStartPick,
    testing::Values(DeviceCase{2048, true, {1600, 720}, GraphicsQuality::Low},
                    DeviceCase{3072, true, {2400, 1080}, GraphicsQuality::Medium},
                    DeviceCase{8192, true, {2800, 1752}, GraphicsQuality::Low},  // large tablet
                    DeviceCase{1024, false, {1280, 720}, GraphicsQuality::Low},
                    DeviceCase{3072, false, {1920, 1080}, GraphicsQuality::Medium},
                    DeviceCase{16384, false, {1920, 1080}, GraphicsQuality::High},
                    DeviceCase{16384, false, {2560, 1440}, GraphicsQuality::High},
                    DeviceCase{16384, false, {3840, 2160}, GraphicsQuality::Medium},
                    DeviceCase{16384, false, {0, 0}, GraphicsQuality::High}));  // size unknown

TEST(GraphicsQuality, FirstStartStoresThePickAndLaterStartsKeepTheStoredLevel) {
  eng::MemoryPrefs prefs;
  eng::Device phone;
  phone.setMobile(true);
  phone.setMemoryMB(2048);
  EXPECT_EQ(game::graphicsQuality(prefs, phone, {1600, 720}), GraphicsQuality::Low);
  // Reading the level also writes the pick back, as 1 for Low; High is stored as 3.
  EXPECT_EQ(prefs.getInt(game::keys::farmtruckGraphicsQuality), 1);
  game::setGraphicsQuality(prefs, GraphicsQuality::High);
  EXPECT_EQ(game::graphicsQuality(prefs, phone, {1600, 720}), GraphicsQuality::High);
  EXPECT_EQ(prefs.getInt(game::keys::farmtruckGraphicsQuality), 3);
}

TEST(GraphicsQuality, AStoredValueNotOursIsReplacedByTheDevicePickWithAnErrorLine) {
  // 0 and 4 lie just outside the stored range of 1 to 3. The log is cleared on each pass, so the
  // error line must come from this value and not from the one before.
  for (int stray : {0, 4, -1}) {
    eng::Log::clear();
    eng::MemoryPrefs prefs;
    prefs.setInt(game::keys::farmtruckGraphicsQuality, stray);
    eng::Device phone;
    phone.setMobile(true);
    phone.setMemoryMB(4096);
    EXPECT_EQ(game::graphicsQuality(prefs, phone, {2400, 1080}), GraphicsQuality::Medium) << stray;
    EXPECT_EQ(prefs.getInt(game::keys::farmtruckGraphicsQuality), 2) << stray;
    EXPECT_TRUE(eng::Log::contains("holds no graphics quality")) << stray;
  }
  eng::MemoryPrefs prefs;
  prefs.setString(game::keys::farmtruckGraphicsQuality, "high");
  eng::Device desktop;
  desktop.setMemoryMB(16384);
  EXPECT_EQ(game::graphicsQuality(prefs, desktop, {1920, 1080}), GraphicsQuality::High);
}

TEST(GraphicsQuality, NamesRoundTripAndTheButtonCyclesThroughAllThree) {
  GraphicsQuality q = GraphicsQuality::Low;
  // Three steps lead from Low through Medium and High back to Low, so each name is parsed once.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(game::parseQuality(game::qualityName(q)), q);
    q = game::nextQuality(q);
  }
  EXPECT_EQ(q, GraphicsQuality::Low);
  EXPECT_EQ(game::nextQuality(GraphicsQuality::Low), GraphicsQuality::Medium);
  EXPECT_FALSE(game::parseQuality("ultra"));
  // Names match by exact case, so "High" is refused just like an unknown word.
  EXPECT_FALSE(game::parseQuality("High"));
}

}  // namespace
