#pragma once
// The sandbox ad network SDK in one include. The app pumps Sandbox::instance().update(dt)
// every frame with real seconds, installs a LifecycleSink, draws visibleBanners() and the
// fullScreen() overlay, and wires the overlay's close button to close().

#include "adsdk/AdLayout.h"
#include "adsdk/AdRequest.h"
#include "adsdk/AdTypes.h"
#include "adsdk/AppOpenAd.h"
#include "adsdk/BannerView.h"
#include "adsdk/InterstitialAd.h"
#include "adsdk/MobileAds.h"
#include "adsdk/RewardedAd.h"
#include "adsdk/Sandbox.h"
