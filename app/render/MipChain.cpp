/*
 * Builds each mip level on the CPU from the one above it and hands the levels to GL in order,
 * largest first.
 */
#include "app/render/MipChain.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace app {

ImageRgba halfSize(const ImageRgba& image) {
  ImageRgba out;
  out.width = std::max(image.width / 2, 1);
  out.height = std::max(image.height / 2, 1);
  out.pixels.resize(static_cast<size_t>(out.width) * out.height * 4);
  // The clamp matters for a side of 1: there 2x + 1 is 1, and texel 0 is read again.
  auto at = [&](int x, int y, int c) {
    x = std::min(x, image.width - 1);
    y = std::min(y, image.height - 1);
    return static_cast<int>(image.pixels[(static_cast<size_t>(y) * image.width + x) * 4 + c]);
  };
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      for (int c = 0; c < 4; ++c) {
        const int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                        at(2 * x + 1, 2 * y + 1, c);
        // Adding 2 rounds to nearest: a sum of 5 gives 1, a sum of 6 gives 2.
        out.pixels[(static_cast<size_t>(y) * out.width + x) * 4 + c] =
            static_cast<uint8_t>((sum + 2) / 4);
      }
  return out;
}

void uploadWithMipmaps(const ImageRgba& base) {
  ImageRgba level = base;
  for (GLint i = 0;; ++i) {
    glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, level.width, level.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, level.pixels.data());
    // Tested after the upload, so the 1 x 1 level is sent too: 4 x 1, 2 x 1, 1 x 1.
    if (level.width == 1 && level.height == 1) break;
    level = halfSize(level);
  }
}

}  // namespace app
