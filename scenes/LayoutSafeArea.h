#pragma once
// The banners as a screen's safe area. The top banner (a standard banner at the top right,
// where the menus and the level anchor it) and the rectangle banner (300 x 250 dp at the
// bottom left, over panels) are treated like a notch: no control and no text a player must
// read goes under either, whether or not that screen shows it at the moment, since the
// rectangle outlives scene changes. Screens lay their parts out in two zones that keep clear
// of both on every phone and tablet shape:
//
//   Header   the top-left corner, left of the top banner and above the rectangle;
//   Content  the rest of the screen right of the rectangle and below the top banner.
//
// Each zone is a rect that follows the window (and the ad network's idea of the screen), so
// its children are placed from its anchors as from any other parent.

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIRectArea.h"
#include "engine/ui/Widgets.h"

namespace adsdk {
struct ScreenMetrics;
}

namespace scenes::layout {

// A banner slot the game may fill, in canvas units.
struct AdSlot {
  std::string name;
  eng::UIRectArea rect;
};
// The game's banner slots on a canvas of the reference resolution over that screen.
std::vector<AdSlot> adSlots(const adsdk::ScreenMetrics& screen, glm::vec2 referenceResolution);
// As above on the screen the ad network lays banners out on now.
std::vector<AdSlot> adSlots(glm::vec2 referenceResolution = {1920.0f, 1080.0f});

enum class Zone { Header, Content };

// Canvas units kept between a zone and a banner or the screen's edge.
inline constexpr float kSafeMargin = 24.0f;

// The zone's rect on a canvas over that screen.
eng::UIRectArea safeZone(Zone zone, const adsdk::ScreenMetrics& screen,
                         glm::vec2 referenceResolution = {1920.0f, 1080.0f});

// The one corner kept for a button the platform lays over the game (the browser page's
// full-screen button, web/shell/index.html, which places itself by the same rule): a square
// of kPlatformButtonDp at the header zone's bottom-left corner. Like a banner, no control
// and no text goes there on any screen.
inline constexpr float kPlatformButtonDp = 40.0f;
eng::UIRectArea platformButtonSlot(const adsdk::ScreenMetrics& screen,
                                   glm::vec2 referenceResolution = {1920.0f, 1080.0f});

// Keeps its object's rect on a zone of the canvas. Its parent must span the canvas.
class SafeArea : public eng::Behaviour {
 public:
  unsigned frameHooks() const override { return kUpdate; }
  Zone zone = Zone::Content;
  // Places the rect for the screen as it is now; runs every frame, as the window may change.
  void apply();
  void OnEnable() override { apply(); }
  void Update() override { apply(); }

 private:
  // The anchors last worked out, and for which screen and zone: the screen seldom changes.
  eng::Ref<eng::RectTransform> rect_;
  bool placed_ = false;
  int placedWidth_ = 0, placedHeight_ = 0;
  float placedDensity_ = 0.0f;
  Zone placedZone_ = Zone::Content;
  glm::vec2 anchorMin_{0.0f}, anchorMax_{1.0f};
};

// A zone rect on `parent`, which spans the canvas (the canvas itself or a full-screen layer).
std::shared_ptr<eng::GameObject> safeArea(eng::GameObject& parent, const std::string& name,
                                          Zone zone);

}  // namespace scenes::layout
