#pragma once
// The guide arrow: while the route's shown marker is off screen, an arrow at the screen's
// edge turns towards it (0 degrees = straight ahead of the camera, clockwise positive) with
// the distance in metres beneath. It reads the route; it never changes it.

#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Widgets.h"
#include "game/hud/RouteGuide.h"
#include "game/hud/VectorShapes.h"

namespace game {

class EdgeArrow : public eng::Behaviour {
 public:
  eng::Ref<eng::Canvas> canvas;
  eng::Ref<eng::GameObject> pointer;  // a child, shown while guiding: the arrow and its distance
  eng::Ref<VectorShapes> arrow;
  eng::Ref<eng::Text> distanceText;
  // The pointer's centre runs on the ellipse inscribed in this frame, given by how far in it
  // lies from the sides (left, top, right, bottom) of this object's rect, the part of the
  // screen the banners leave free: the ellipse keeps it out of the corners, where the
  // controls and the small map are, off the notice strip, and left of the camera and horn
  // buttons (540 from the right) with its ring.
  glm::vec4 inset{100.0f, 180.0f, 625.0f, 520.0f};
  // The frame in canvas units, as it is now.
  eng::UIRectArea frame() const;

  // What it shows, for tests and tools.
  bool guiding() const { return guiding_; }
  float bearing() const { return bearing_; }    // degrees
  float distance() const { return distance_; }  // metres

  void Start() override;
  void LateUpdate() override;
  // Shows the pointer turned to `bearingDeg` on the frame's ellipse with `metres` beneath.
  void point(float bearingDeg, float metres);

 private:
  void hide();
  bool guiding_ = false;
  float bearing_ = 0.0f, distance_ = 0.0f;
  bool reported_ = false;   // a missing pointer is told once, not every frame
  guide::RouteView route_;  // its storage kept from frame to frame
};

}  // namespace game
