#pragma once
// A small game for the ad side: a runtime with an in-memory store, the sandbox network
// pumped every frame with real seconds, its full-screen ads pausing the app and taking its
// focus as on a phone, and two scenes that each carry the ad objects.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "adsdk/AdSdk.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/MemoryPrefs.h"
#include "game/ads/AdObjects.h"
#include "game/ads/AdSettings.h"

class AdsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setEcho(false);
    eng::Log::clear();
    sandbox().reset();
    game::ads::resetProcessState();
    game::AdSettingsData::install(settings());
    rt = std::make_unique<eng::Runtime>();
    rt->setService<eng::Prefs>(prefs);
    rt->device().setMemoryMB(4096);
    rt->addFrameHook(eng::Runtime::Phase::Early,
                     [this] { sandbox().update(rt->time().unscaledDeltaTime); });
    sandbox().setLifecycleSink(
        {[this](bool p) { rt->applicationPause(p); }, [this](bool f) { rt->applicationFocus(f); }});
    auto withAds = [this](const char* name) {
      return [this, name](eng::Scene& s) {
        game::ads::createAdObjects(s);
        if (extraBuild) extraBuild(s, name);
      };
    };
    rt->scenes().setBuildList({{"Splash", withAds("Splash")}, {"MainMenu", withAds("MainMenu")}});
  }

  void TearDown() override {
    rt.reset();
    sandbox().reset();
    game::ads::resetProcessState();
  }

  // What the installed ad settings are; tests override to change them.
  virtual game::AdSettings settings() { return game::AdSettings::defaults(); }

  static adsdk::Sandbox& sandbox() { return adsdk::Sandbox::instance(); }
  static void network(std::string_view json) {
    sandbox().configure(adsdk::SandboxSettings::fromText(json, "test.json"));
  }
  const adsdk::Journal& journal() const { return sandbox().journal(); }

  void start() {
    rt->scenes().loadNow(0);
    rt->frame(kDt);
  }
  // Frames of kDt real seconds, as many as make up the given time.
  void run(double seconds) {
    const long n = std::lround(seconds / kDt);
    for (long i = 0; i < n; ++i) rt->frame(kDt);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt->frame(kDt);
  }
  // The player closes the full-screen ad and the game gets its focus back.
  void closeAd(bool reward = true) {
    sandbox().closeFullScreen(reward);
    frames(1);
  }
  std::string onScreen() const {
    auto f = sandbox().fullScreen();
    return f ? f->unit : "none";
  }

  static constexpr double kDt = 0.05;
  std::shared_ptr<eng::MemoryPrefs> prefs = std::make_shared<eng::MemoryPrefs>();
  std::unique_ptr<eng::Runtime> rt;
  std::function<void(eng::Scene&, const char*)> extraBuild;
};
