#pragma once
// The ad side as the menu tests see it: every call is written down by name, the answers
// (video ready, banner on screen, app-open ad held, ad just clicked) are set by the test,
// and a requested rewarded video finishes when the test says so.

#include <algorithm>
#include <string>
#include <vector>

#include "game/menus/MenuAds.h"

namespace test {

class RecordingAds : public game::MenuAds {
 public:
  std::vector<std::string> calls;
  bool videoReady = false;
  bool bannerOnScreen = false;
  bool appOpenHeld = false;
  bool adJustClicked = false;
  bool modeSelectio = false;
  bool splashInter = true;

  int count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
  // Ends the rewarded video in flight, as its network would.
  void finishVideo(bool completed) {
    auto one = std::move(pending_);
    auto two = std::move(pendingWithAdvertiser_);
    pending_ = nullptr;
    pendingWithAdvertiser_ = nullptr;
    if (one) one(completed);
    if (two) two(completed, "Admob");
  }

  void ShowBanner() override { calls.push_back("ShowBanner"); }
  void HideBanner() override { calls.push_back("HideBanner"); }
  bool isBannerOnScreen() override { return bannerOnScreen; }
  bool IsRewardVideoAvailable() override { return videoReady; }
  void ShowRewardedVideo(CompleteMethod done) override {
    calls.push_back("ShowRewardedVideo");
    pending_ = std::move(done);
  }
  void ShowRewardedVideo(CompleteMethodWithAdvertiser done) override {
    calls.push_back("ShowRewardedVideo(advertiser callback)");
    pendingWithAdvertiser_ = std::move(done);
  }
  void ShowRewardedVideo(game::MenuVideoNetwork, CompleteMethod done) override {
    calls.push_back("ShowRewardedVideo(VideoAds)");
    pending_ = std::move(done);
  }
  void Show_Interstitial(bool mrec) override {
    calls.push_back(mrec ? "Show_Interstitial(true)" : "Show_Interstitial(false)");
  }
  void LoadingPanelWithMREC3S() override { calls.push_back("LoadingPanelWithMREC3S"); }
  void TapToContinueFunc() override { calls.push_back("TapToContinueFunc"); }
  bool otherADClick() override { return adJustClicked; }
  bool modeSelectioAD() override { return modeSelectio; }
  void setModeSelectioAD(bool value) override { modeSelectio = value; }
  void setSplashInterAD(bool value) override { splashInter = value; }
  void ShowBannerMRECT() override { calls.push_back("ShowBannerMRECT"); }
  void HideBannerMRECT() override { calls.push_back("HideBannerMRECT"); }
  void hideBannerAdView() override { calls.push_back("hideBannerAdView"); }
  bool IsOpenAppAdAvailable() override { return appOpenHeld; }
  void ShowOpenAppAdIfAvailable() override { calls.push_back("ShowOpenAppAdIfAvailable"); }

 private:
  CompleteMethod pending_;
  CompleteMethodWithAdvertiser pendingWithAdvertiser_;
};

}  // namespace test
