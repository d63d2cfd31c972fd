#include "app/host/QualityProfile.h"

namespace app {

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
      q.renderScale = 0.85f;
      q.drawDistance = 400.0f;
      break;
    case game::GraphicsQuality::Low:
      q.msaaSamples = 0;
      q.softShadows = SoftShadowFilter::Bilinear;  // nearest texels look blocky at this size
      q.shadowMapSize = 512;
      q.shadowDistance = 35.0f;  // half the usual reach with half the texels each way
      q.renderScale = 0.5f;
      q.drawDistance = 220.0f;
      q.skyPass = false;
      break;
  }
  return q;
}

}  // namespace app
