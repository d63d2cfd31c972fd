#include "app/host/QualityProfile.h"

namespace app {

// Medium and low draw at the surface's full size: stretching a smaller view onto it is a
// filtered pass over every pixel, which under a software renderer cost more than the pixels
// it saved (the render scale stays a knob for a device where the stretch is cheap). What they
// trade instead is the shadow maps: the extra pass over the casters and a lookup at every lit
// pixel, the largest cost of the 3D view after its plain shading.
RenderQuality renderQualityFor(game::GraphicsQuality level) {
  RenderQuality q;  // high
  switch (level) {
    case game::GraphicsQuality::High:
      break;
    case game::GraphicsQuality::Medium:
      q.msaaSamples = 0;
      q.shadows = false;
      q.drawDistance = 400.0f;
      break;
    case game::GraphicsQuality::Low:
      q.msaaSamples = 0;
      q.shadows = false;
      q.drawDistance = 220.0f;
      q.skyPass = false;
      break;
  }
  return q;
}

}  // namespace app
