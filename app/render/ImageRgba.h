#pragma once
// An 8-bit RGBA image in memory.

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace app {

struct ImageRgba {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // rows top to bottom, 4 bytes per pixel

  // Checked: a bad coordinate throws instead of reading past the image.
  const uint8_t* at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("pixel outside image");
    return &pixels.at((static_cast<size_t>(y) * width + x) * 4);
  }
};

}  // namespace app
