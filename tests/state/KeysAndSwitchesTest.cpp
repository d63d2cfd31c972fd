// Key families are plain concatenation; switches and ownership count only at exactly 1.

#include <gtest/gtest.h>

#include "engine/prefs/MemoryPrefs.h"
#include "game/state/PrefsKeys.h"
#include "game/state/Switches.h"

namespace {

// Pins the text of the indexed prefs keys, then runs one stored number through the sound, music
// and truck ownership readers.
TEST(KeyFamilies, ConcatenatePrefixDecimalIndexAndSuffix) {
  EXPECT_EQ(game::keys::vehicleLockKey(0), "vehicle0lock");
  EXPECT_EQ(game::keys::vehicleLockKey(12), "vehicle12lock");
  EXPECT_EQ(game::keys::videosWatchedKey(3), "Total_Videos_Watched3");
  EXPECT_EQ(game::keys::videosWatchedKey(10), "Total_Videos_Watched10");
}

struct SwitchCase {
  bool present;
  int stored;
  bool on;
};

class StoredSwitch : public testing::TestWithParam<SwitchCase> {};

TEST_P(StoredSwitch, IsOffOnlyAtExactlyOne) {
  const SwitchCase& c = GetParam();
  eng::MemoryPrefs prefs;
  // Without a stored value the readers fall back to their defaults: sound and music on, truck not
  // owned.
  if (c.present) {
    prefs.setInt(game::keys::SoundState, c.stored);
    prefs.setInt(game::keys::MusicState, c.stored);
    prefs.setInt(game::keys::vehicleLockKey(2), c.stored);
  }
  EXPECT_EQ(game::soundOn(prefs), c.on);
  EXPECT_EQ(game::musicOn(prefs), c.on);
  EXPECT_EQ(game::truckOwned(prefs, 2), !c.on);  // owned only at 1, like "off"
  // Only the key of truck 2 was written, so truck 1 stays unowned even in the row that stores 1.
  EXPECT_FALSE(game::truckOwned(prefs, 1));
}

// 2 and -1 are there because a plain non-zero test would read them as off.
INSTANTIATE_TEST_SUITE_P(Values, StoredSwitch,
                         testing::Values(SwitchCase{false, 0, true}, SwitchCase{true, 0, true},
                                         SwitchCase{true, 1, false}, SwitchCase{true, 2, true},
                                         SwitchCase{true, -1, true}));

}  // namespace
