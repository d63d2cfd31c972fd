#include "scenes/LayoutSafeArea.h"

#include <glm/common.hpp>

#include "adsdk/AdLayout.h"
#include "adsdk/Sandbox.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Widgets.h"

namespace scenes::layout {

namespace {

eng::UIRectArea toCanvas(const adsdk::Rect& px, const eng::CanvasScaler& scaler) {
  return {
      scaler.toCanvas({static_cast<float>(px.x), static_cast<float>(px.y)}),
      scaler.toCanvas({static_cast<float>(px.x + px.width), static_cast<float>(px.y + px.height)})};
}

eng::CanvasScaler scalerFor(const adsdk::ScreenMetrics& screen, glm::vec2 reference) {
  return {reference, {static_cast<float>(screen.widthPx), static_cast<float>(screen.heightPx)}};
}

}  // namespace

std::vector<AdSlot> adSlots(const adsdk::ScreenMetrics& screen, glm::vec2 referenceResolution) {
  const eng::CanvasScaler scaler = scalerFor(screen, referenceResolution);
  // The sizes and anchors the ad side asks for: the menus' and the level's top banner, and
  // the rectangle the panels show.
  const auto top = adsdk::placeBanner(adsdk::AdSize::banner(), adsdk::AdPosition::TopRight, screen);
  const auto rectangle =
      adsdk::placeBanner(adsdk::AdSize::mediumRectangle(), adsdk::AdPosition::BottomLeft, screen);
  return {{"top banner", toCanvas(top, scaler)}, {"rectangle banner", toCanvas(rectangle, scaler)}};
}

std::vector<AdSlot> adSlots(glm::vec2 referenceResolution) {
  return adSlots(adsdk::Sandbox::instance().screen(), referenceResolution);
}

eng::UIRectArea safeZone(Zone zone, const adsdk::ScreenMetrics& screen,
                         glm::vec2 referenceResolution) {
  const glm::vec2 canvas = scalerFor(screen, referenceResolution).canvasSize();
  const auto slots = adSlots(screen, referenceResolution);
  const eng::UIRectArea& top = slots[0].rect;
  const eng::UIRectArea& rectangle = slots[1].rect;
  const float m = kSafeMargin;
  eng::UIRectArea r;
  if (zone == Zone::Header) {
    r.min = {m, m};
    r.max = {top.min.x - m, rectangle.min.y - m};
  } else {
    r.min = {rectangle.max.x + m, top.max.y + m};
    r.max = canvas - glm::vec2(m);
  }
  // A screen too small for the banners still gets a rect, if an empty one.
  r.max = glm::max(r.max, r.min);
  return r;
}

eng::UIRectArea platformButtonSlot(const adsdk::ScreenMetrics& screen,
                                   glm::vec2 referenceResolution) {
  const eng::CanvasScaler scaler = scalerFor(screen, referenceResolution);
  const float side = kPlatformButtonDp * screen.density / scaler.scale();
  const eng::UIRectArea header = safeZone(Zone::Header, screen, referenceResolution);
  return {{header.min.x, header.max.y - side}, {header.min.x + side, header.max.y}};
}

void SafeArea::apply() {
  auto rt = rect_.lock();
  if (!rt) {
    rt = gameObject().GetComponent<eng::RectTransform>();
    rect_ = rt;
  }
  if (!rt) return;
  // The zone as fractions of the canvas the network lays banners out on, set as anchors: the
  // same fractions of the window the UI is drawn on, which the parent spans.
  const auto& screen = adsdk::Sandbox::instance().screen();
  if (!placed_ || screen.widthPx != placedWidth_ || screen.heightPx != placedHeight_ ||
      screen.density != placedDensity_ || zone != placedZone_) {
    const glm::vec2 canvas = scalerFor(screen, {1920.0f, 1080.0f}).canvasSize();
    const eng::UIRectArea z = safeZone(zone, screen);
    anchorMin_ = z.min / canvas;
    anchorMax_ = z.max / canvas;
    placed_ = true;
    placedWidth_ = screen.widthPx;
    placedHeight_ = screen.heightPx;
    placedDensity_ = screen.density;
    placedZone_ = zone;
  }
  rt->setAnchors(anchorMin_, anchorMax_);
  rt->sizeDelta = {0.0f, 0.0f};
  rt->anchoredPosition = {0.0f, 0.0f};
}

std::shared_ptr<eng::GameObject> safeArea(eng::GameObject& parent, const std::string& name,
                                          Zone zone) {
  auto go = parent.CreateChild(name);
  go->AddComponent<eng::RectTransform>();
  go->AddComponent<SafeArea>()->zone = zone;
  return go;
}

}  // namespace scenes::layout
