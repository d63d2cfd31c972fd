#pragma once
// A banner view: made on one ad unit with a size and an anchor, then loaded. It is visible
// from the start, so it appears as soon as its ad has loaded, unless hidden first. A
// destroyed view (or one whose last reference is gone) raises no further events.

#include <cstdint>
#include <memory>
#include <string>

#include "adsdk/AdLayout.h"
#include "adsdk/AdRequest.h"
#include "adsdk/AdTypes.h"
#include "adsdk/Event.h"

namespace adsdk {

class BannerView : public std::enable_shared_from_this<BannerView> {
  struct Passkey {};

 public:
  static std::shared_ptr<BannerView> create(std::string unitId, AdSize size, AdPosition position);
  // Top-left corner at (xDp, yDp) from the screen's top-left.
  static std::shared_ptr<BannerView> create(std::string unitId, AdSize size, int xDp, int yDp);

  BannerView(Passkey, std::string unitId, AdSize size, AdPosition position, int xDp, int yDp,
             std::uint64_t generation);
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  // Each load asks the network anew; a newer load on the same view supersedes an older one
  // still on its way. A view that already shows an ad keeps it when a reload fails.
  void load(const AdRequest& request);
  void show();
  void hide();
  void destroy();

  const std::string& unitId() const { return unit_; }
  const AdSize& size() const { return size_; }
  AdPosition position() const { return position_; }
  bool isLoaded() const { return loaded_; }
  bool isDestroyed() const { return destroyed_; }
  // On screen: loaded, not hidden, not destroyed.
  bool isVisible() const { return loaded_ && wantVisible_ && !destroyed_; }
  // Where the view sits on the current screen, in pixels, visible or not.
  Rect rect() const;
  const ResponseInfo& responseInfo() const { return response_; }

  Event<> onLoaded;
  Event<const LoadAdError&> onFailedToLoad;
  Event<> onImpression;
  Event<const AdValue&> onPaid;

 private:
  friend class Sandbox;
  std::string unit_;
  AdSize size_;
  AdPosition position_;
  int xDp_ = 0;
  int yDp_ = 0;
  std::uint64_t generation_ = 0;
  std::uint64_t loadToken_ = 0;  // the load whose answer still counts
  bool loaded_ = false;
  bool wantVisible_ = true;
  bool destroyed_ = false;
  bool impressionDue_ = false;  // the loaded ad has not been seen yet
  ResponseInfo response_;
};

}  // namespace adsdk
