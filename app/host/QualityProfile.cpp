#include "app/host/QualityProfile.h"

namespace app {

// Medium and low draw at the surface's full size up to a laptop's pixel count: stretching a
// smaller view onto the surface is a filtered pass over every pixel, which under a software
// renderer costs more than the pixels it saves, while a phone's dense screen would have its GPU
// shade two or three times the pixels of the same picture. Low trades the shadow maps (the
// pass over the casters and a lookup at every lit pixel, the largest cost of the 3D view after
// its plain shading) and the sky; medium keeps soft shadows near the camera.
RenderQuality renderQualityFor(game::GraphicsQuality level) {
  RenderQuality q;  // high
  switch (level) {
    case game::GraphicsQuality::High:
      break;
    case game::GraphicsQuality::Medium:
      q.msaaSamples = 0;
      q.softShadows = SoftShadowFilter::Bilinear;
      q.shadowMapSize = 1024;
      q.shadowDistance = 50.0f;
      q.maxViewPixels = 1920 * 1080;
      q.drawDistance = 400.0f;
      break;
    case game::GraphicsQuality::Low:
      q.msaaSamples = 0;
      q.shadows = false;
      q.maxViewPixels = 1280 * 720;
      q.drawDistance = 220.0f;
      q.skyPass = false;
      break;
  }
  return q;
}

}  // namespace app
