/*
 * Paints the chevron from distances alone: each texel takes its distance to the nearer of two line
 * segments that meet at (0.72, 0.5), and that one number gives both its alpha and its grey level.
 * Sizes below 8 are raised to 8.
 */
#include "app/render/ArrowTexture.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

// Clamping t to the segment makes the distance beyond an end the distance to the end point, which
// rounds the tips. The two ends must differ, or this divides by zero.
float segmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  float vx = bx - ax, vy = by - ay;
  float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
  float dx = px - (ax + t * vx), dy = py - (ay + t * vy);
  return std::sqrt(dx * dx + dy * dy);
}

float smooth(float edge0, float edge1, float x) {
  float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

ImageRgba makeArrowTexture(int size) {
  ImageRgba img;
  img.width = img.height = std::max(size, 8);
  img.pixels.resize(static_cast<size_t>(img.width) * img.height * 4);
  const float aa = 1.5f / img.width;  // one and a half texels of soft edge
  const float halfWidth = 0.125f;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      float u = (x + 0.5f) / img.width, v = (y + 0.5f) / img.height;
      float d = std::min(segmentDistance(u, v, 0.33f, 0.14f, 0.72f, 0.5f),
                         segmentDistance(u, v, 0.33f, 0.86f, 0.72f, 0.5f));
      // At size 128 aa is about 0.012, so alpha falls from 1 at distance 0.113 to 0 at 0.137.
      float coverage = 1.0f - smooth(halfWidth - aa, halfWidth + aa, d);
      // A darker rim keeps the chevron readable on pale ground.
      float rim = smooth(halfWidth * 0.55f, halfWidth * 0.8f, d);
      float shade = 1.0f - 0.4f * rim;
      uint8_t* p = &img.pixels[(static_cast<size_t>(y) * img.width + x) * 4];
      auto byte = [](float f) {
        return static_cast<uint8_t>(std::lround(std::clamp(f, 0.f, 1.f) * 255));
      };
      p[0] = p[1] = p[2] = byte(shade);
      p[3] = byte(coverage);
    }
  }
  return img;
}

}  // namespace app
