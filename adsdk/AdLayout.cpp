/*
 * Turns a banner's size and anchor into a pixel rectangle for one screen. placeBanner asks
 * AdSize::resolve for a size in dp, converts it to pixels with the same screen's density, then
 * picks the corner from the anchor. Nothing is stored, so the result follows the screen metrics
 * passed in.
 */
#include "adsdk/AdLayout.h"

#include <algorithm>
#include <cmath>

namespace adsdk {
namespace {

int toDp(int px, float density) {
  // The floor of 0.01 keeps a zero density from dividing by zero. 1080 px at density 3 gives 360
  // dp.
  return static_cast<int>(std::lround(px / std::max(density, 0.01f)));
}
int toPx(int dp, float density) { return static_cast<int>(std::lround(dp * density)); }

}  // namespace

AdSize::Dp AdSize::resolve(const ScreenMetrics& screen) const {
  const int screenW = toDp(screen.widthPx, screen.density);
  const int screenH = toDp(screen.heightPx, screen.density);
  switch (type_) {
    case Type::Smart:
      // Short screens get a slim strip, tall ones (tablets) a thick one.
      return {screenW, screenH <= 400 ? 32 : (screenH <= 720 ? 50 : 90)};
    case Type::AnchoredAdaptive: {
      int w = screenW;
      // Current keeps the screen's width; the other two take its short or long side, whichever way
      // it is held now.
      if (orientation_ == Orientation::Portrait) w = std::min(screenW, screenH);
      if (orientation_ == Orientation::Landscape) w = std::max(screenW, screenH);
      // About a sixth of an inch per inch of width, never thinner than a standard banner
      // nor thicker than a tablet one.
      const int h = std::clamp(static_cast<int>(std::lround(w / 6.4)), 50, 90);
      // A width of 360 gives a height of 56 (360 / 6.4 = 56.25).
      return {w, h};
    }
    case Type::Standard:
    case Type::MediumRectangle:
    case Type::Custom:
      break;
  }
  return {width_, height_};
}

Rect placeBanner(const AdSize& size, AdPosition position, const ScreenMetrics& screen,
                 int customXDp, int customYDp) {
  const AdSize::Dp dp = size.resolve(screen);
  const int w = toPx(dp.width, screen.density);
  const int h = toPx(dp.height, screen.density);
  const int right = screen.widthPx - w;
  const int bottom = screen.heightPx - h;
  // A banner wider than the screen makes right negative, so it hangs over both edges.
  const int centreX = right / 2;
  switch (position) {
    case AdPosition::Top:
      return {centreX, 0, w, h};
    case AdPosition::Bottom:
      return {centreX, bottom, w, h};
    case AdPosition::TopLeft:
      return {0, 0, w, h};
    case AdPosition::TopRight:
      return {right, 0, w, h};
    case AdPosition::BottomLeft:
      return {0, bottom, w, h};
    case AdPosition::BottomRight:
      return {right, bottom, w, h};
    case AdPosition::Center:
      return {centreX, bottom / 2, w, h};
    case AdPosition::Custom:
      return {toPx(customXDp, screen.density), toPx(customYDp, screen.density), w, h};
  }
  return {0, 0, w, h};
}

}  // namespace adsdk
