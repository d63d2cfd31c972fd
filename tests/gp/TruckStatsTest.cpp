// Each truck, built as the level builds it, driven at full throttle on flat ground: its top
// speed and 0 to 50 km/h time are what the showroom says, and price buys a better truck.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/MemoryPrefs.h"
#include "game/state/SceneVocabulary.h"
#include "scenes/BuildList.h"
#include "scenes/gp/Shapes.h"
#include "scenes/gp/Trucks.h"
#include "scenes/gp/data/TruckData.h"
#include "scenes/gp/data/TruckStats.h"

namespace gptest {
namespace {

using scenes::gp::TruckDef;

constexpr double kStep = 0.02;  // one physics step per frame, as the level runs

struct Measured {
  double topSpeedKmh = 0;
  double zeroTo50Seconds = 0;  // 0 when never reached
};

// A straight, flat strip three kilometres long with the truck at its start, pedal down.
Measured driveOnTheFlat(const TruckDef& def, int index) {
  eng::Runtime rt;
  rt.setService<eng::Prefs>(std::make_shared<eng::MemoryPrefs>());
  eng::Audio::useNullBackend();
  scenes::gp::PlayerTruck truck;
  rt.scenes().setBuildList(
      {{"Flat", [&](eng::Scene& s) {
          auto ground = scenes::gp::rootObject(s, "Ground");
          ground->transform().setPosition({0, -1, 0});
          scenes::gp::solidBox(*ground, {40, 2, 3000});
          truck = scenes::gp::buildPlayerTruck(s, def, index);
          truck.root->transform().setPosition({0, def.rideHeight() + 0.05f, -1450});
          truck.root->SetActive(true);
        }}});
  rt.scenes().loadNow(0);
  rt.runFrames(100, kStep);  // settle on the springs
  Measured m;
  double t = 0, lastSpeed = 0;
  for (int i = 0; i < 60 * 50; ++i) {
    truck.controller->SetInputs(1, 0, 0);
    rt.frame(kStep);
    t += kStep;
    const double kmh = truck.controller->speed();
    if (m.zeroTo50Seconds == 0 && kmh >= 50) m.zeroTo50Seconds = t;
    lastSpeed = kmh;
  }
  m.topSpeedKmh = lastSpeed;
  return m;
}

class TruckDrive : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    eng::Log::setEcho(false);
    trucks =
        scenes::gp::loadTruckData(scenes::assetPath("trucks/trucks.json"), "trucks/trucks.json")
            .trucks;
    for (size_t i = 0; i < trucks.size(); ++i)
      measured.push_back(driveOnTheFlat(trucks[i], static_cast<int>(i)));
  }
  static inline std::vector<TruckDef> trucks;
  static inline std::vector<Measured> measured;
};

TEST_F(TruckDrive, TopSpeedAndZeroToFiftyAreWhatTheShowroomShows) {
  ASSERT_EQ(trucks.size(), static_cast<size_t>(game::lengths::trucks));
  for (size_t i = 0; i < trucks.size(); ++i) {
    const auto shown = scenes::gp::truckStats(trucks[i].tuning);
    const Measured& m = measured[i];
    std::printf("truck %zu %-15s top %.1f km/h (shown %.1f), 0-50 %.2f s (shown %.2f)\n", i,
                trucks[i].name.c_str(), m.topSpeedKmh, shown.topSpeedKmh, m.zeroTo50Seconds,
                shown.zeroTo50Seconds);
    EXPECT_NEAR(m.topSpeedKmh, shown.topSpeedKmh, 0.05 * shown.topSpeedKmh) << trucks[i].name;
    ASSERT_GT(m.zeroTo50Seconds, 0) << trucks[i].name << " never reached 50 km/h";
    EXPECT_NEAR(m.zeroTo50Seconds, shown.zeroTo50Seconds, 0.05 * shown.zeroTo50Seconds)
        << trucks[i].name;
  }
}

TEST_F(TruckDrive, EachDearerTruckIsBetterAtSomethingAPlayerFeels) {
  for (size_t i = 1; i < trucks.size(); ++i) {
    const auto cheaper = scenes::gp::truckStats(trucks[i - 1].tuning);
    const auto dearer = scenes::gp::truckStats(trucks[i].tuning);
    EXPECT_GT(trucks[i].price, trucks[i - 1].price) << trucks[i].name;
    // Measurably: by more than the drive test's own tolerance.
    const bool faster = measured[i].topSpeedKmh > 1.05 * measured[i - 1].topSpeedKmh;
    const bool quicker = measured[i].zeroTo50Seconds < 0.95 * measured[i - 1].zeroTo50Seconds;
    const bool carries = dearer.loadTonnes > 1.05f * cheaper.loadTonnes;
    EXPECT_TRUE(faster || quicker || carries)
        << trucks[i].name << " is no better than " << trucks[i - 1].name;
  }
}

}  // namespace
}  // namespace gptest
