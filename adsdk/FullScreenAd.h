#pragma once
// What interstitial, rewarded and app-open ads share: an ad that was loaded, can be shown
// once, and reports its time on screen through events. The events come from the SDK's
// update pump, never from inside show(). Destroying the ad takes every handler off; an ad
// already on screen stays there until it is closed, silently.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "adsdk/AdTypes.h"
#include "adsdk/Event.h"

namespace adsdk {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  AdKind kind() const { return birth_.kind; }
  const std::string& unitId() const { return birth_.unit; }
  const ResponseInfo& responseInfo() const { return birth_.info; }
  bool canShow() const { return !shown_ && !destroyed_; }
  bool isDestroyed() const { return destroyed_; }
  void destroy();

  Event<> onOpened;                      // presented / opening
  Event<> onClosed;                      // dismissed / closed
  Event<const AdError&> onFailedToShow;  // failed to present / show
  Event<> onImpression;                  // impression recorded
  Event<const AdValue&> onPaid;          // paid: currency and value in micros

 protected:
  struct Birth {
    AdKind kind = AdKind::None;
    std::string unit;
    ResponseInfo info;
    std::uint64_t generation = 0;
  };
  explicit FullScreenAd(Birth birth) : birth_(std::move(birth)) {}
  void present(std::function<void(const Reward&)> onReward);

 private:
  friend class Sandbox;
  Birth birth_;
  bool shown_ = false;
  bool destroyed_ = false;
};

template <class Ad>
using LoadCallback =
    std::function<void(std::shared_ptr<Ad> ad, const std::optional<LoadAdError>& error)>;

}  // namespace adsdk
