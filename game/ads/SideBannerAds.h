#pragma once
// The rectangle banner: a 300 x 250 medium rectangle at the bottom left, on the pause,
// result, settings, exit and not-enough-coins panels. It talks to the ad SDK directly and
// loads from three units in falling order, high, medium and "all", stepping down one tier
// after a failure (once per tier automatically). A hidden view is kept and shown again.
//
// The one created last takes the role (Instance) and survives scene changes.

#include <memory>
#include <string>

#include "adsdk/BannerView.h"
#include "adsdk/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/ads/AdTypes.h"

namespace game {

class SideBannerAds : public eng::Behaviour {
 public:
  static inline eng::Ref<SideBannerAds> Instance;

  // The current SDK view, or none; the splash and loading screens hide it directly.
  std::shared_ptr<adsdk::BannerView> bannerAdView;
  BannerPosition position = BannerPosition::TopLeftRect;
  BannerType bannerType = BannerType::Banner;
  std::string bannerIdHigh;
  std::string bannerIdMedium;
  std::string bannerIdAll;
  bool highFail = false;
  bool medFail = false;
  bool failoneTime = false;
  bool failsecondtime = false;

  void ShowBannerMRECT();
  void HideBannerMRECT();

  void Awake() override;
  void OnDestroy() override;
  void reflect(eng::Reflector& r) override;

 private:
  enum class Tier { High, Medium, All };
  void loadTier(Tier tier);
  void failed(Tier tier, const adsdk::LoadAdError& error);
  void dropView();
  const std::string& unit(Tier tier) const;

  adsdk::Event<>::Id loadedId_ = 0;
  adsdk::Event<const adsdk::LoadAdError&>::Id failedId_ = 0;
};

}  // namespace game
