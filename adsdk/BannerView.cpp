/*
 * Forwards banner calls to the sandbox, which applies the rules and changes the view's private
 * state as a friend. create stamps each view with the current generation and registers it. After a
 * sandbox reset the stamp no longer matches, and load, show, hide and destroy do nothing.
 */
#include "adsdk/BannerView.h"

#include "adsdk/Sandbox.h"

namespace adsdk {

BannerView::BannerView(Passkey, std::string unitId, AdSize size, AdPosition position, int xDp,
                       int yDp, std::uint64_t generation)
    : unit_(std::move(unitId)),
      size_(size),
      position_(position),
      xDp_(xDp),
      yDp_(yDp),
      generation_(generation) {}

std::shared_ptr<BannerView> BannerView::create(std::string unitId, AdSize size,
                                               AdPosition position) {
  Sandbox& sandbox = Sandbox::instance();
  auto view = std::make_shared<BannerView>(Passkey{}, std::move(unitId), size, position, 0, 0,
                                           sandbox.generation());
  // The sandbox holds the view weakly, so the caller must keep the returned pointer.
  sandbox.registerBanner(view);
  return view;
}

std::shared_ptr<BannerView> BannerView::create(std::string unitId, AdSize size, int xDp, int yDp) {
  Sandbox& sandbox = Sandbox::instance();
  auto view = std::make_shared<BannerView>(Passkey{}, std::move(unitId), size, AdPosition::Custom,
                                           xDp, yDp, sandbox.generation());
  sandbox.registerBanner(view);
  return view;
}

void BannerView::load(const AdRequest& request) {
  // shared_from_this needs a view owned by a shared_ptr, which create provides.
  Sandbox::instance().loadBanner(shared_from_this(), request);
}
void BannerView::show() { Sandbox::instance().showBanner(*this); }
void BannerView::hide() { Sandbox::instance().hideBanner(*this); }
void BannerView::destroy() { Sandbox::instance().destroyBanner(*this); }

Rect BannerView::rect() const {
  // Worked out on each call, so a changed screen moves the banner without a reload.
  return placeBanner(size_, position_, Sandbox::instance().screen(), xDp_, yDp_);
}

}  // namespace adsdk
