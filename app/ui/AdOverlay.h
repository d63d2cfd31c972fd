#pragma once
// The sandbox network's test ads as the player meets them in the window: the full-screen
// overlay of an interstitial, rewarded or app-open ad with its close button (a rewarded ad
// counts down to its reward first), and the banners and the rectangle where the game
// anchored them. Ads sit above the game's UI and take the presses that land on them.

#include <glm/vec2.hpp>

#include "app/platform/PlatformEvents.h"
#include "app/ui/CanvasPainter.h"

namespace app::ui {

struct Box {
  glm::vec2 min{0.0f}, max{0.0f};
  bool contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y;
  }
};

class AdOverlay {
 public:
  explicit AdOverlay(FontSource fonts) : fonts_(std::move(fonts)) {}

  // Sorts this frame's pointer between the ads and the game: a press that begins on the
  // full-screen ad or on a banner stays with the ad until it lifts (lifting on the close
  // button closes the ad), and while a full-screen ad is up nothing reaches the game.
  // True when the game may see the pointer.
  bool routePointer(const PointerState& pointer, glm::vec2 display);

  // The phone's back button (Esc): closes the full-screen ad, as its close button would.
  // True when it did, and the game must not see the key.
  bool back();
  // A full-screen ad holds the device: the game gets no keys, sticks or pointer.
  static bool holdsDevices();

  void draw(ImDrawList* dl, glm::vec2 display);
  // A full-screen ad is up: draw() then paints every pixel opaque, so what lies under it
  // need not be drawn.
  static bool coversScreen();

  // Where the full-screen ad's close button is, in pixels of the display.
  static Box closeButton(glm::vec2 display);

 private:
  enum class Capture { None, FullScreen, Banner };
  void drawFullScreen(ImDrawList* dl, glm::vec2 display, float s);
  void drawBanners(ImDrawList* dl, float s);

  FontSource fonts_;
  Capture capture_ = Capture::None;
  bool pressOnClose_ = false;
};

}  // namespace app::ui
