#pragma once
// What one graphics quality level costs in pixels: the knobs the renderer and the frame
// presenter turn. The defaults are the full look.

#include <glm/vec2.hpp>

namespace app {

// How a light that asks for soft shadows is filtered.
enum class SoftShadowFilter {
  NineTaps,  // 3 x 3 bilinear compares: an edge about four texels wide
  Bilinear,  // one bilinear compare: a narrower soft edge
  Nearest,   // drawn as hard shadows
};

struct RenderQuality {
  int msaaSamples = 4;  // of the 3D view and the UI drawn over it; 0 or 1: none
  // Shadow maps at all: without, a light casts none, and neither the shadow pass nor the
  // lookup at every lit pixel is paid.
  bool shadows = true;
  SoftShadowFilter softShadows = SoftShadowFilter::NineTaps;
  int shadowMapSize = 2048;
  // Caps how far from the camera shadows are drawn (they fade out before it); the map then
  // covers less ground, so a smaller map keeps the texel size. 0: the light's own distance.
  float shadowDistance = 0.0f;
  float renderScale = 1.0f;  // of the 3D view, scaled up to the surface; the UI stays sharp
  // Caps the 3D view's pixels: a phone's dense screen has two or three times a laptop's for
  // the same picture, and its GPU pays for each. Above the cap the view is drawn smaller and
  // stretched (the UI stays sharp). 0: no cap.
  int maxViewPixels = 0;
  float drawDistance = 0.0f;  // caps the camera's far clip plane (the fog follows); 0: no cap
  bool skyPass = true;        // the sky gradient and sun; without it the sky is the fog colour
};

// The share of the surface's width and height the 3D view is drawn at.
float viewScale(const RenderQuality& q, glm::ivec2 surface);

}  // namespace app
