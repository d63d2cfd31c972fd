#pragma once
// A scene with a screen that follows the return-from-background rule, the ads loaded.

#include "AdsFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdShowInterstitial.h"
#include "game/ads/AppOpenAds.h"

// What every menu screen and the HUD do when the application comes back.
class ResumeRule : public eng::Behaviour {
 public:
  void OnApplicationPause(bool paused) override {
    if (!paused && !game::AdShowInterstitial::otherADClick) {
      if (auto holder = game::AppOpenAds::instance.lock()) holder->ShowOpenAppAdIfAvailable();
    }
  }
};

class ReturnFromBackground : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    extraBuild = [](eng::Scene& s, const char*) {
      s.CreateObject("Screen")->AddComponent<ResumeRule>();
    };
    network(R"({"default": {"fill": true, "after": 0.1}})");
    start();
    run(2.0);  // app-open loaded a second after start
    ASSERT_TRUE(game::AppOpenAds::instance->IsOpenAppAdAvailable());
  }
  void leaveAndComeBack() {
    rt->applicationPause(true);
    rt->applicationFocus(false);
    rt->applicationPause(false);
    rt->applicationFocus(true);
    frames(2);
  }
};
