#pragma once
// The simulated ad network behind the SDK classes, and the app's handle on it.
//
// Contents
//   1. Time: everything the network does happens in update(realDt), which the app calls once
//      a frame with real seconds, also while the game is paused or an ad is up. Answers are
//      due "after" seconds past their request and arrive at the first update at or past that
//      time; work created during an update waits for the next one, so nothing is raised
//      inside the call that asked for it.
//   2. Outcomes: each load takes the next outcome of its unit's list (SandboxSettings).
//   3. Full-screen ads, in this order:
//        show()            -> [next update] Presented: app paused, app loses focus,
//                             opened, impression, paid
//        close request     -> [next update] reward earned (rewarded, if granted), closed,
//                             app resumed, app gains focus
//      Only one full-screen ad is up at a time; showing another meanwhile, or the same ad
//      twice, raises "failed to show" instead. The app draws the overlay from fullScreen().
//   4. Rewards: the overlay's close button (close()) grants the reward only after the 5 s
//      countdown has run; a scripted close (closeFullScreen) and autoClose follow the
//      settings' "reward" unless told otherwise.
//   5. Banners: visible views and their pixel rects for the app to draw.
//   6. The journal of every request, show and event.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "adsdk/AdLayout.h"
#include "adsdk/AdRequest.h"
#include "adsdk/AdTypes.h"
#include "adsdk/Journal.h"
#include "adsdk/SandboxSettings.h"

namespace adsdk {

class BannerView;
class FullScreenAd;

// Where the SDK tells the app it is paused or resumed and loses or gains focus, as the
// phone's operating system would while a full-screen ad is up.
struct LifecycleSink {
  std::function<void(bool paused)> onPause;
  std::function<void(bool focused)> onFocus;
};

struct FullScreenInfo {
  AdKind kind = AdKind::None;
  std::string unit;
  double secondsShown = 0;
  double rewardCountdown = 0;  // rewarded: seconds left before closing earns the reward
};

struct BannerInfo {
  std::string unit;
  AdSize size;
  Rect rect;
};

enum class BannerState { None, Shown, Hidden };
// "none", "shown", "hidden"
const char* toString(BannerState state);

class Sandbox {
 public:
  static constexpr double kRewardCountdown = 5.0;
  // What headless runs (autoplay) use when the settings give no autoClose.
  static constexpr double kHeadlessAutoClose = 2.0;

  static Sandbox& instance();

  void update(double realDt);
  double now() const { return now_; }
  // Forgets everything: settings, pending answers, the ad on screen, banners, the journal,
  // the sink. Ad objects made before no longer do anything.
  void reset();

  // New settings restart every unit's list from its first outcome.
  void configure(SandboxSettings settings);
  void loadSettingsFile(const std::string& path) { configure(SandboxSettings::fromFile(path)); }
  const SandboxSettings& settings() const { return settings_; }
  // Used when the settings have no autoClose: kHeadlessAutoClose for headless runs, none
  // (stay until closed) in the window and in scenarios.
  void setDefaultAutoClose(std::optional<double> seconds) { defaultAutoClose_ = seconds; }
  std::optional<double> autoClose() const;

  void setLifecycleSink(LifecycleSink sink) { sink_ = std::move(sink); }
  void setScreen(const ScreenMetrics& screen) { screen_ = screen; }
  const ScreenMetrics& screen() const { return screen_; }

  // The full-screen ad on screen, if any.
  std::optional<FullScreenInfo> fullScreen() const;
  // The overlay's close button.
  void close();
  // A scripted close; reward (rewarded ads) defaults to the settings' "reward".
  void closeFullScreen(std::optional<bool> reward = std::nullopt);

  std::vector<BannerInfo> visibleBanners() const;
  // Over the unit's live views: shown if one is on screen, hidden if one is loaded but
  // hidden, none otherwise (no view, or still loading).
  BannerState bannerState(const std::string& unit) const;

  const Journal& journal() const { return journal_; }
  Journal& journal() { return journal_; }

 private:
  friend class BannerView;
  friend class FullScreenAd;
  friend class MobileAds;
  friend class InterstitialAd;
  friend class RewardedAd;
  friend class AppOpenAd;

  Sandbox() = default;

  struct LoadResult {
    bool filled = false;
    ResponseInfo info;
    LoadAdError error;
    std::uint64_t generation = 0;
  };
  struct Task {
    double due = 0;
    std::uint64_t seq = 0;
    std::function<void()> run;
  };
  struct Presentation {
    std::uint64_t id = 0;
    AdKind kind = AdKind::None;
    std::string unit;
    std::weak_ptr<FullScreenAd> ad;
    std::function<void(const Reward&)> onReward;
    bool up = false;  // presented (false: waiting for the next update)
    double shown = 0;
    std::optional<bool> closeWithReward;  // a close was asked for
  };

  std::uint64_t generation() const { return generation_; }
  void schedule(double after, std::function<void()> run);
  void record(Action action, AdKind kind, const std::string& unit, std::string detail = {},
              std::map<std::string, std::string> extras = {});
  Outcome nextOutcome(const std::string& unit);
  ResponseInfo respond(const std::string& unit, bool filled);
  // The answer a load on unit will get, and after how many seconds.
  LoadResult decide(const std::string& unit, double& after);

  void initialize(std::function<void(const InitializationStatus&)> onComplete);
  void setRequestConfiguration(const RequestConfiguration& configuration);

  void loadFullScreen(AdKind kind, const std::string& unit, const AdRequest& request,
                      std::string detail, std::function<void(const LoadResult&)> deliver);
  void showFullScreen(const std::shared_ptr<FullScreenAd>& ad,
                      std::function<void(const Reward&)> onReward);
  void destroyFullScreen(FullScreenAd& ad);
  void failToShow(const std::shared_ptr<FullScreenAd>& ad, ErrorCode code, std::string message);
  void present(std::uint64_t presentationId);
  void finishClose(bool grantReward);

  void registerBanner(const std::shared_ptr<BannerView>& view);
  void loadBanner(const std::shared_ptr<BannerView>& view, const AdRequest& request);
  void answerBanner(const std::shared_ptr<BannerView>& view, const LoadResult& result);
  void showBanner(BannerView& view);
  void hideBanner(BannerView& view);
  void destroyBanner(BannerView& view);
  void bannerMaybeAppeared(BannerView& view, bool wasVisible);
  void bannerImpression(const std::shared_ptr<BannerView>& view);

  void tellPause(bool paused, const Presentation& p);
  void tellFocus(bool focused, const Presentation& p);

  std::uint64_t generation_ = 1;
  double now_ = 0;
  bool updating_ = false;
  std::uint64_t nextSeq_ = 1;
  std::uint64_t nextPresentation_ = 1;
  std::uint64_t nextResponse_ = 1;
  std::vector<Task> tasks_;
  SandboxSettings settings_;
  std::map<std::string, size_t> cursors_;
  std::optional<double> defaultAutoClose_;
  LifecycleSink sink_;
  ScreenMetrics screen_;
  RequestConfiguration configuration_;
  bool iosPause_ = false;
  std::optional<Presentation> presentation_;
  std::vector<std::weak_ptr<BannerView>> banners_;
  Journal journal_;
};

}  // namespace adsdk
